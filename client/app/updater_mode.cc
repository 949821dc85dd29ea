/*
 * Runs one dialog as a whole process and turns its outcome into the exit code. run() prepares the
 * display, the application and the standard input, then leaves the choice to exec(): the
 * update-server editor, or the update dialog with an optional proxy. The proxy is complete,
 * password included, before the update dialog is built, so bad proxy data ends the process without
 * showing anything.
 */
#include "client/app/updater_mode.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/net/proxy_settings.h"
#include "client/app/display_check.h"
#include "client/start/start_command.h"
#include "client/start/updater_input.h"
#include "client/settings/system_settings.h"
#include "client/ui/settings/update_server_dialog.h"
#include "common/ui/update_dialog.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

// static
int UpdaterMode::run(const StartCommand& command, int& argc, char* argv[])
{
    // Root shows its dialog on the user's X display, which the client opened to it.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Has to come before GuiApplication: Qt aborts the process when its platform plugin cannot
    // connect to a display, and no message or exit code of ours would follow.
    if (!DisplayCheck::isAvailable(argc, argv))
    {
        LOG(LS_WARNING) << "No display available";
        std::fprintf(stderr, "%s\n", DisplayCheck::message());
        return 1;
    }
    GuiApplication application(argc, argv);
    application.setLocale(command.locale);

    QFile input;
    // Not fatal, because the input is read only for a proxy with a user name.
    if (!input.open(stdin, QIODevice::ReadOnly))
        LOG(LS_WARNING) << "Unable to open the standard input";
    const SystemSettings settings;
    return exec(command, &input, settings);
}

// static
int UpdaterMode::exec(const StartCommand& command, QIODevice* input, const SystemSettings& settings)
{
    if (command.update_server)
    {
        UpdateServerDialog dialog(nullptr, QFileInfo(settings.filePath()).absolutePath());
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }

    ProxySettings proxy;
    if (command.has_proxy)
    {
        std::optional<ProxySettings> decoded =
            ProxySettings::proxyFromArgument(command.proxy_argument);
        // 2 keeps unusable input apart from 1, which stands for a dialog that was not accepted.
        if (!decoded)
        {
            LOG(LS_ERROR) << "Invalid proxy argument";
            return 2;
        }
        proxy = std::move(*decoded);
        // Without a user name the input is left alone, so the updater does not wait for a line
        // that nobody sends.
        if (!proxy.user_name.isEmpty())
        {
            std::optional<SecureString> password = UpdaterInput::readPassword(input);
            if (!password)
            {
                LOG(LS_ERROR) << "Proxy password is too long";
                return 2;
            }
            proxy.password = std::move(*password);
        }
    }

    UpdateDialog dialog(settings.updateServer(), settings.updatePublicKey(), command.channel,
                        QStringLiteral("client"), proxy, QVersionNumber(),
                        UpdateDialog::CHECK_AND_INSTALL);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
