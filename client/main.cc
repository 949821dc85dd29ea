// The client's entry point.

#include "base/logging.h"
#include "base/version_constants.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSysInfo>

int main(int argc, char* argv[])
{
    const bool logging_started = initLogging();

    int result = 0;
    {
        QCoreApplication application(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Fyrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Client"));
        QCoreApplication::setApplicationVersion(productVersionString());

        LOG(LS_INFO) << "Version:" << productVersionString() << "(branch:" << gitBranch()
                     << "commit:" << gitCommit() << ")";
        LOG(LS_INFO) << "OS:" << QSysInfo::prettyProductName();
        LOG(LS_INFO) << "Qt version:" << QLibraryInfo::version().toString();
        LOG(LS_INFO) << "Command line:" << QCoreApplication::arguments();
    }

    if (logging_started)
        shutdownLogging();
    return result;
}
