// The desktop window's control channel: the host's capabilities and configuration, the user
// sessions to switch to and the credentials the host asks for. Kept apart from the picture
// (desktop_window_picture.cc) and the input (desktop_window_input.cc).

#include "client/ui/desktop/desktop_window.h"

#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/config/host_config.h"
#include "client/session/session_state.h"
#include "client/storage/database.h"
#include "client/storage/profile_store.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/desktop/desktop_capabilities.h"
#include "client/ui/desktop/desktop_clipboard.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "messages/desktop_control.h"

#include <QPixmap>
#include <QTimer>

void DesktopWindow::onControlMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    proto::control::HostToClient message;
    if (!parseFromBytes(buffer, &message))
    {
        LOG(LS_ERROR) << "Unable to parse control message";
        return;
    }

    if (message.has_capabilities())
    {
        readCapabilities(message.capabilities());
    }
    else if (message.has_session_list())
    {
        LOG(LS_INFO) << "Received:" << message.session_list();
        tool_bar_->setSessionList(message.session_list());
    }
    else if (message.has_credentials_request())
    {
        readCredentialsRequest(message.credentials_request());
    }
    else
    {
        LOG(LS_ERROR) << "Unhandled service message from host";
    }
}

void DesktopWindow::readCapabilities(const proto::control::Capabilities& capabilities)
{
    LOG(LS_INFO) << "Received:" << capabilities;

    const DesktopCapabilities read = DesktopCapabilities::read(capabilities);
    if (read.file_clipboard)
        host_file_clipboard_ = *read.file_clipboard;
    clipboard_channels_->setHostFileClipboard(host_file_clipboard_);

    onCapabilitiesChanged(capabilities);
    sendConfig(config_);
}

void DesktopWindow::onCapabilitiesChanged(const proto::control::Capabilities& capabilities)
{
    const DesktopCapabilities read = DesktopCapabilities::read(capabilities);

    auto apply = [](const std::optional<bool>& value, auto&& setter)
    {
        if (value)
            setter(*value);
    };
    DesktopToolBar* bar = tool_bar_;
    apply(read.ctrl_alt_del, [bar](bool v) { bar->enableCtrlAltDelFeature(v); });
    apply(read.reboot_in_safe_mode, [bar](bool v) { bar->enableRebootInSafeMode(v); });
    apply(read.paste_as_keystrokes, [bar](bool v) { bar->enablePasteAsKeystrokesFeature(v); });
    apply(read.power_control, [bar](bool v) { bar->enablePowerControl(v); });
    apply(read.screen_select, [bar](bool v) { bar->enableScreenSelect(v); });
    apply(read.task_manager, [bar](bool v) { bar->enableTaskManager(v); });
    apply(read.text_chat, [bar](bool v) { bar->enableTextChat(v); });
    apply(read.terminal, [bar](bool v) { bar->enableTerminal(v); });
    apply(read.system_info, [bar](bool v) { bar->enableSystemInfo(v); });

    tool_bar_->setHostOs(read.host_os);
    desktop_widget_->setHostOs(read.host_os);
    tool_bar_->enableWaitForHost(read.wait_for_host);
}

void DesktopWindow::sendCapabilities()
{
    proto::control::ClientToHost message;
    *message.mutable_capabilities() = DesktopCapabilities::clientCapabilities();
    sendControlMessage(message);
}

void DesktopWindow::sendConfig(const proto::control::Config& config)
{
    LOG(LS_INFO) << "Send:" << config;
    proto::control::ClientToHost message;
    *message.mutable_config() = config;
    sendControlMessage(message);
    sendSessionListRequest();
}

void DesktopWindow::sendSessionListRequest()
{
    proto::control::ClientToHost message;
    message.mutable_sessions_request()->set_dummy(1);
    sendControlMessage(message);
}

void DesktopWindow::onDesktopConfigChanged(const proto::control::Config& config)
{
    config_ = config;
    Q_EMIT sig_cursorConfig(config_.cursor_shape(), config_.cursor_position());
    sendConfig(config_);
}

void DesktopWindow::onSwitchSession(quint32 session_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::control::ClientToHost message;
    message.mutable_switch_session()->set_session_id(session_id);
    LOG(LS_INFO) << "Send:" << message;
    sendControlMessage(message);
}

void DesktopWindow::readCredentialsRequest(const proto::control::CredentialsRequest& request)
{
    LOG(LS_INFO) << "Credentials requested by host (screen_type:" << request.screen_type()
                 << "reason:" << request.reason() << ")";

    QString text;
    switch (request.reason())
    {
        case proto::control::CredentialsRequest::REASON_INVALID_CREDENTIALS:
            text = tr("Invalid user name or password.");
            break;
        case proto::control::CredentialsRequest::REASON_PASSWORD_EXPIRED:
            text = tr("The password has expired.");
            break;
        case proto::control::CredentialsRequest::REASON_ACCOUNT_LOCKED:
            text = tr("The account is locked out.");
            break;
        case proto::control::CredentialsRequest::REASON_ACCOUNT_DISABLED:
            text = tr("The account is disabled.");
            break;
        default:
            break;
    }
    credential_panel_->popup(osCredentialId(), text);
}

void DesktopWindow::onSendCredentials(const QString& user_name, const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::control::ClientToHost message;
    proto::control::Credentials* credentials = message.mutable_credentials();
    credentials->set_username(user_name.toStdString());
    SecureByteArray password_utf8 = password.toUtf8();
    credentials->set_password(password_utf8.constData(), static_cast<size_t>(password_utf8.size()));
    sendControlMessage(message);
    // The copies inside the message are wiped before it frees them.
    memZero(credentials->mutable_username());
    memZero(credentials->mutable_password());
}

void DesktopWindow::applySettings()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Apply client settings";
    const bool was_preferred_size_disabled = config_.disable_preferred_size();

    std::shared_ptr<SessionState> state = sessionState();
    if (!state)
        return;
    const ProfileConfig profile =
        ProfileStore(Database::instance()).hostProfile(state->hostConfig());
    state->setProfile(profile);

    onDesktopConfigChanged(profile.desktop);

    desktop_widget_->enableRemoteCursorPosition(config_.cursor_position());
    if (!config_.cursor_shape())
        desktop_widget_->setCursorShape(QPixmap(), QPoint(0, 0));

    desktop_widget_->enableKeyCombinations(!config_.disable_key_combinations());
    tool_bar_->setSendKeyCombinations(!config_.disable_key_combinations());

    if (config_.disable_preferred_size())
    {
        resize_timer_->stop();
    }
    else if (was_preferred_size_disabled && remote_screen_size_.width() > 0 &&
             remote_screen_size_.height() > 0)
    {
        onResizeTimer();
    }
}

McpController::SignInResult DesktopWindow::mcpSignIn()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (credential_panel_->isHidden())
        return McpController::SignInResult::NOT_REQUESTED;
    return credential_panel_->signIn() ? McpController::SignInResult::STARTED
                                       : McpController::SignInResult::NOT_SELECTED;
}

void DesktopWindow::sendControlMessage(const proto::control::ClientToHost& message)
{
    sendMessage(kControlChannel, serialize(message));
}
