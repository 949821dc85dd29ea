/*
 * Fills a Problem from constants; detected stays false, and only the anchor after knownIssuesUrl()
 * is local.
 */
#include "common/ui/diagnostics.h"

#include "base/version_constants.h"

// static
Diagnostics::Problem Diagnostics::checkZenbleed()
{
    return Problem{QStringLiteral("Processor microcode without the Zenbleed fix (CVE-2023-20593)"),
                   knownIssuesUrl() + QStringLiteral("#zenbleed"), false};
}
