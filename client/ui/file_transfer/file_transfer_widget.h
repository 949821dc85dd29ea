#ifndef CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WIDGET_H
#define CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WIDGET_H

#include "client/file_transfer/file_transfer.h"
#include "client/ui/file_transfer/file_error_box.h"

#include <QWidget>

#include <memory>

class FilePathLabel;
class Ui_FileTransferWidget;

// Shows a running copy and asks the user about its errors. It never calls the engine, which
// lives on the file worker's thread: answers leave as sig_action and sig_stop, and the window
// connects both ways with queued connections.
//
// GUI thread only; a child of its FileTransferWindow.
class FileTransferWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit FileTransferWidget(QWidget* parent = nullptr);
    ~FileTransferWidget() override;

    void reset();
    void requestStop();
    int totalProgress() const;
    int currentProgress() const;
    QString errorText() const;
    // Answers the open error box: Skip when |abort| is false and Skip is offered, else Abort.
    bool closeError(bool abort);
    static QString errorToMessage(const FileTransfer::Error& error);

public Q_SLOTS:
    void start();
    void stop();
    void setCurrentItem(const QString& source_path, const QString& target_path);
    void setCurrentProgress(int total, int current);
    void setCurrentSpeed(long long speed);
    void errorOccurred(const FileTransfer::Error& error);

Q_SIGNALS:
    void sig_action(FileTransfer::Error::Type error_type, FileTransfer::Error::Action action);
    void sig_stop();
    void sig_finished();

private:
    std::unique_ptr<Ui_FileTransferWidget> ui_;
    FilePathLabel* source_;  // Children of their labels.
    FilePathLabel* target_;
    bool first_update_ = true;
    bool stop_requested_ = false;
    bool finished_ = false;
    FileErrorBox error_box_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WIDGET_H
