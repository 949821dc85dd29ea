/*
 * Shows one removal at a time and turns the user's choices into signals. A task begins with
 * reset(); progress and errors then come in through the slots, and the answers go out as
 * sig_action and sig_stop. Asking to stop does not end the task here: the widget counts as
 * finished when stop() is called, and sig_finished follows from that. The flags keep this order
 * from one reset() to the next.
 */
#include "client/ui/file_transfer/file_remove_widget.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_error_text.h"
#include "client/ui/file_transfer/file_error_box.h"
#include "client/ui/file_transfer/file_path_label.h"

#include <QPointer>

#include "ui_file_remove_widget.h"

FileRemoveWidget::FileRemoveWidget(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui_FileRemoveWidget>()),
      error_box_(FileRemover::ACTION_SKIP, FileRemover::ACTION_ABORT)
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    // Item names come from a file system, and QLabel guesses the format by default: a name that
    // holds HTML tags would be rendered as rich text.
    ui_->label_task->setTextFormat(Qt::PlainText);
    ui_->label_current_item->setTextFormat(Qt::PlainText);
    connect(ui_->button_cancel, &QPushButton::clicked, this, &FileRemoveWidget::requestStop);
    current_item_ = new FilePathLabel(ui_->label_current_item);
}

// Defined here because unique_ptr needs the complete Ui_FileRemoveWidget to delete it, and the
// header only declares that class.
FileRemoveWidget::~FileRemoveWidget() = default;

void FileRemoveWidget::reset()
{
    DCHECK_ON_OBJECT_THREAD(this);

    finished_ = false;
    stop_requested_ = false;
    first_update_ = true;
    ui_->button_cancel->setEnabled(true);
    ui_->label_task->setText(tr("Creating a list of files to delete..."));
    current_item_->setText(QStringLiteral("..."));
    ui_->progress->setValue(0);
}

void FileRemoveWidget::requestStop()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // The button and the closing window can both ask; one sig_stop at most leaves between two
    // calls of reset().
    if (finished_ || stop_requested_)
        return;
    stop_requested_ = true;
    ui_->label_task->setText(tr("Cancel removal of files."));
    ui_->button_cancel->setEnabled(false);
    Q_EMIT sig_stop();
}

int FileRemoveWidget::progress() const
{
    return ui_->progress->value();
}

QString FileRemoveWidget::errorText() const
{
    return error_box_.text();
}

bool FileRemoveWidget::closeError(bool abort)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return error_box_.close(abort);
}

void FileRemoveWidget::start()
{
    // The list of what is to be deleted is being built; nothing more to show yet.
}

void FileRemoveWidget::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // A second stop() before the next reset() is ignored, so the window does not end the same task
    // twice.
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT sig_finished();
}

void FileRemoveWidget::setCurrentProgress(const QString& name, int percentage)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (first_update_)
    {
        first_update_ = false;
        ui_->label_task->setText(tr("Deleting items."));
    }
    current_item_->setPath(name);
    ui_->progress->setValue(percentage);
}

void FileRemoveWidget::errorOccurred(const QString& path,
                                     proto::file_transfer::ErrorCode error_code,
                                     unsigned int available_actions, FileWalk::Limit limit)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // An empty path means that the listing failed, not the removal of one item. A walk limit then
    // takes the place of the error code's text; with a path the limit is not used.
    const QString message =
        path.isEmpty()
            ? tr("An error occurred while retrieving the list of files: %1")
                  .arg(limit != FileWalk::Limit::NONE ? fileWalkLimitToString(limit)
                                                      : fileErrorToString(error_code))
            : tr("Failed to delete \"%1\": %2.").arg(path, fileErrorToString(error_code));

    // The answer comes through a callback, which does nothing once the widget is gone.
    QPointer<FileRemoveWidget> self(this);
    error_box_.open(this, message,
                    {
                        {FileRemover::ACTION_SKIP, tr("Skip")},
                        {FileRemover::ACTION_SKIP_ALL, tr("Skip All")},
                        {FileRemover::ACTION_ABORT, tr("Abort")},
                    },
                    available_actions,
                    [self](int action)
                    {
                        if (self)
                            Q_EMIT self->sig_action(static_cast<FileRemover::Action>(action));
                    });
}
