/*
 * Tells elevated rights from the real and effective user ids.
 */
#include "base/process_util.h"

#include <unistd.h>

// static
bool ProcessUtil::isPrivileged()
{
    return getuid() == 0 || getuid() != geteuid();
}
