#include "base/update/elevate_util.h"

#include "base/update/linux_elevate_util.h"

ElevateUtil::ElevateUtil(QObject* parent) : QObject(parent) {}

ElevateUtil::~ElevateUtil() = default;

// static
QPointer<ElevateUtil> ElevateUtil::create(QObject* parent)
{
    return new LinuxElevateUtil(parent);
}

// static
void ElevateUtil::reportExitCode(int /* exit_code */)
{
    // The copy's process exit code reaches the starter by itself.
}
