#include "client/app/client_mode.h"

#include "base/logging.h"
#include "base/version_constants.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSysInfo>

// static
int ClientMode::run(int& argc, char* argv[])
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
    return 0;
}
