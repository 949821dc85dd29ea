/*
 * Defines the version numbers that other code compares with and wraps values fixed at compile
 * time, the FYREL_ macros, in functions, so that callers do not depend on the macros.
 */
#include "base/version_constants.h"

#include "base/build_info.h"

const QVersionNumber kCurrentVersion(3, 6, 1);
const QVersionNumber kMinimumSupportedVersion(3, 0, 0);
const QVersionNumber kVersion_3_0_34(3, 0, 34);
const QVersionNumber kVersion_3_2_0(3, 2, 0);
const QVersionNumber kVersion_3_3_0(3, 3, 0);

int buildNumber()
{
    return FYREL_BUILD_NUMBER;
}

QString productVersionString()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(kCurrentVersion.majorVersion())
        .arg(kCurrentVersion.minorVersion())
        .arg(kCurrentVersion.microVersion())
        .arg(buildNumber());
}

QString gitBranch()
{
    // QStringLiteral takes a string literal, so the macro has to expand to a quoted one, even if
    // empty.
    return QStringLiteral(FYREL_GIT_BRANCH);
}

QString gitCommit()
{
    return QStringLiteral(FYREL_GIT_COMMIT);
}

QString homePageUrl()
{
    return QStringLiteral(FYREL_HOME_PAGE_URL);
}

QString sourceRepositoryUrl()
{
    return QStringLiteral(FYREL_SOURCE_URL);
}

QString donationUrl()
{
    return QStringLiteral(FYREL_DONATE_URL);
}

QString knownIssuesUrl()
{
    return QStringLiteral(FYREL_KNOWN_ISSUES_URL);
}

QString licenseUrl()
{
    return QStringLiteral(FYREL_LICENSE_URL);
}

QString licenseTranslationsUrl()
{
    return QStringLiteral(FYREL_LICENSE_TRANSLATIONS_URL);
}
