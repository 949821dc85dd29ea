#ifndef CLIENT_UI_FILE_TRANSFER_FILE_REMOVE_WIDGET_H
#define CLIENT_UI_FILE_TRANSFER_FILE_REMOVE_WIDGET_H

#include "client/file_transfer/file_remover.h"
#include "client/ui/file_transfer/file_error_box.h"

#include <QWidget>

#include <memory>

class FilePathLabel;
class Ui_FileRemoveWidget;

// Shows a running removal and asks the user about its errors; the removal's counterpart of
// FileTransferWidget, answering its engine only through sig_action and sig_stop.
//
// GUI thread only; a child of its FileTransferWindow.
class FileRemoveWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit FileRemoveWidget(QWidget* parent = nullptr);
    ~FileRemoveWidget() override;

    void reset();
    void requestStop();
    int progress() const;
    QString errorText() const;
    bool closeError(bool abort);

public Q_SLOTS:
    void start();
    void stop();
    void setCurrentProgress(const QString& name, int percentage);
    // |limit|: the bound of the walk that ended the listing, if one did.
    void errorOccurred(const QString& path, proto::file_transfer::ErrorCode error_code,
                       unsigned int available_actions,
                       FileWalk::Limit limit = FileWalk::Limit::NONE);

Q_SIGNALS:
    void sig_action(FileRemover::Action action);
    void sig_stop();
    void sig_finished();

private:
    std::unique_ptr<Ui_FileRemoveWidget> ui_;
    FilePathLabel* current_item_;  // A child of its label.
    bool first_update_ = true;
    bool stop_requested_ = false;
    bool finished_ = false;
    FileErrorBox error_box_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_REMOVE_WIDGET_H
