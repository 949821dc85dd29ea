#ifndef CLIENT_UI_DESKTOP_STATISTICS_DIALOG_H
#define CLIENT_UI_DESKTOP_STATISTICS_DIALOG_H

#include "client/media/audio_worker.h"
#include "client/media/video_worker.h"
#include "client/session/network_worker.h"

#include <QDialog>

#include <chrono>
#include <memory>

class QTimer;
namespace Ui
{
class StatisticsDialog;
}

// The desktop session's statistics: a table of fixed rows showing the connection, the video and
// audio streams, the operator's input, the clipboard and the remote cursor. It computes nothing:
// once a second it asks its owner for fresh figures, and the session's workers deliver theirs
// into its slots; it only formats each figure into its row.
//
// GUI thread; a child of the desktop window, deleted when closed. Worker metrics arrive through
// queued connections.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRefreshInterval{1000};

    explicit StatisticsDialog(QWidget* parent);
    ~StatisticsDialog() override;

    void setDuration(qint64 seconds);
    void setMouseMetrics(int sent, int dropped);
    void setKeyMetrics(int sent);
    void setTextMetrics(int sent);
    void setClipboardMetrics(int read, int sent);
    void setValue(int row, const QString& text);

    // The text of a row's value, for tests.
    QString value(int row) const;

public Q_SLOTS:
    void onNetworkMetrics(const NetworkWorker::Metrics& metrics);
    void onVideoMetrics(const VideoWorker::Metrics& metrics);
    void onAudioMetrics(const AudioWorker::Metrics& metrics);

Q_SIGNALS:
    void sig_metricsRequired();

private:
    // Widens the window so that the widest figure each row can show fits whole.
    void fitWidestValues();

    std::unique_ptr<Ui::StatisticsDialog> ui_;
    QTimer* update_timer_;  // A child.

    Q_DISABLE_COPY(StatisticsDialog)
};

#endif  // CLIENT_UI_DESKTOP_STATISTICS_DIALOG_H
