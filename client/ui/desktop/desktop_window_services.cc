// The desktop window's smaller services: the host's screens, power actions, recording, the
// clipboard channels and the statistics. Kept apart from the picture and input code
// (desktop_window_picture.cc, desktop_window_input.cc).

#include "client/ui/desktop/desktop_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/config/profile_config.h"
#include "client/media/audio_worker.h"
#include "client/media/video_worker.h"
#include "client/session/session_state.h"
#include "client/ui/desktop/desktop_clipboard.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/statistics_dialog.h"

void DesktopWindow::setUpServices()
{
    clipboard_channels_ =
        new DesktopClipboard([this]() { return config_.clipboard(); }, &Clipboard::create, this);
    commands_ = new DesktopSessionCommands(this);

    const auto send = [this](quint8 channel_id, const QByteArray& buffer)
    {
        sendMessage(channel_id, buffer);
    };
    connect(clipboard_channels_, &DesktopClipboard::sig_sendMessage, this, send);
    connect(commands_, &DesktopSessionCommands::sig_sendMessage, this, send);
    connect(commands_, &DesktopSessionCommands::sig_screenListChanged, tool_bar_,
            &DesktopToolBar::setScreenList);
    connect(tool_bar_, &DesktopToolBar::sig_powerControl, commands_,
            &DesktopSessionCommands::onPowerAction);
    connect(tool_bar_, &DesktopToolBar::sig_recordingStateChanged, this,
            &DesktopWindow::onRecordingStateChanged);
    connect(tool_bar_, &DesktopToolBar::sig_startStatistics, this,
            &DesktopWindow::onMetricsRequest);
    setUpTools();
}

void DesktopWindow::registerServiceChannels()
{
    commands_->setSessionState(sessionState());
    commands_->setVideoWorker(video_worker_);
    if (NetworkWorker* network_worker = networkWorker())
    {
        // Screen lists are small. A clipboard may carry an image or a file's chunks, several
        // MiB each: the marks leave room for a few of those.
        DesktopSessionCommands* commands = commands_;
        DesktopClipboard* clipboard = clipboard_channels_;
        network_worker->subscribe(proto::peer::CHANNEL_ID_2, 4 << 20, 2 << 20, commands,
                                  [commands](const QByteArray& buffer)
                                  { commands->onScreenMessage(buffer); });
        network_worker->subscribe(6, 16 << 20, 8 << 20, clipboard,
                                  [clipboard](const QByteArray& buffer)
                                  { clipboard->onClipboardMessage(buffer); });
        network_worker->subscribe(10, 16 << 20, 8 << 20, clipboard,
                                  [clipboard](const QByteArray& buffer)
                                  { clipboard->onFileMessage(buffer); });
    }
    clipboard_channels_->onRegisterWorkers();
    registerToolsChannel();
}

QString DesktopWindow::hostDisplayName() const
{
    std::shared_ptr<SessionState> state = sessionState();
    if (!state)
        return QString();
    const QString name = state->hostConfig().name;
    return name.isEmpty() ? state->hostAddress() : name;
}

void DesktopWindow::onRecordingStateChanged(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QString folder = enable ? recordingPath(config_) : QString();
    QString computer_name;
    if (std::shared_ptr<SessionState> state = sessionState())
        computer_name = state->hostConfig().name;
    commands_->onRecordingChanged(enable, folder, computer_name);
}

void DesktopWindow::onMetricsRequest()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!statistics_dialog_)
    {
        LOG(LS_INFO) << "Statistics dialog not created yet";
        StatisticsDialog* dialog = new StatisticsDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(dialog->windowTitle() + QStringLiteral(" - ") + hostDisplayName());
        connect(dialog, &StatisticsDialog::sig_metricsRequired, this,
                &DesktopWindow::onMetricsRequest);
        if (NetworkWorker* network_worker = networkWorker())
        {
            connect(network_worker, &NetworkWorker::sig_metrics, dialog,
                    &StatisticsDialog::onNetworkMetrics);
        }
        if (video_worker_)
        {
            connect(video_worker_.data(), &VideoWorker::sig_metrics, dialog,
                    &StatisticsDialog::onVideoMetrics);
        }
        if (audio_worker_)
        {
            connect(audio_worker_.data(), &AudioWorker::sig_metrics, dialog,
                    &StatisticsDialog::onAudioMetrics);
        }
        statistics_dialog_ = dialog;
        dialog->show();
        dialog->activateWindow();
    }

    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - session_start_time_);
    statistics_dialog_->setDuration(elapsed.count());
    statistics_dialog_->setClipboardMetrics(clipboard_channels_->eventsRead(),
                                            clipboard_channels_->eventsSent());
    statistics_dialog_->setMouseMetrics(mouseEventsSent(), mouseEventsDropped());
    statistics_dialog_->setKeyMetrics(keyEventsSent());
    statistics_dialog_->setTextMetrics(textEventsSent());
}
