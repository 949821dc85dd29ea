#ifndef BASE_VERSION_CONSTANTS_H
#define BASE_VERSION_CONSTANTS_H

#include <QString>
#include <QVersionNumber>

// This client's version, compared with the versions of hosts, routers and offered updates.
extern const QVersionNumber kCurrentVersion;
// Hosts older than this are refused by the handshake.
extern const QVersionNumber kMinimumSupportedVersion;
// Hosts from this version on take part in the UDP switch handshake.
extern const QVersionNumber kVersion_3_0_34;
// Routers from this version on offer the access log.
extern const QVersionNumber kVersion_3_2_0;
// Hosts from this version on receive the client's receive-rate reports.
extern const QVersionNumber kVersion_3_3_0;

// The build number baked in at configure time.
int buildNumber();
// "3.6.1.<build>": the application version, logged at start and reported by the MCP server.
QString productVersionString();
// The source branch and the full commit id the binary was built from (empty when unknown).
QString gitBranch();
QString gitCommit();

// Addresses the program shows, set for the build.
QString homePageUrl();
QString sourceRepositoryUrl();
QString donationUrl();
QString knownIssuesUrl();
QString licenseUrl();
QString licenseTranslationsUrl();

#endif // BASE_VERSION_CONSTANTS_H
