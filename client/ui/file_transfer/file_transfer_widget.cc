/*
 * Shows one copy at a time, with a bar for the whole task and one for the current item, and turns
 * the user's choices into signals. After reset() the bars have no range; the first
 * setCurrentItem() gives them one, and setCurrentProgress() then moves them. An error opens a box
 * whose answer leaves as sig_action together with the error's type. A stop request leaves as
 * sig_stop, and the task is over when stop() is called and emits sig_finished.
 */
#include "client/ui/file_transfer/file_transfer_widget.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_error_text.h"
#include "client/ui/file_transfer/file_error_box.h"
#include "client/ui/file_transfer/file_path_label.h"
#include "common/text/formatter.h"

#include <QPointer>

#include "ui_file_transfer_widget.h"

FileTransferWidget::FileTransferWidget(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui_FileTransferWidget>()),
      error_box_(FileTransfer::Error::ACTION_SKIP, FileTransfer::Error::ACTION_ABORT)
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    // The paths shown here are file names from either side; as plain text, any HTML tags in them
    // are displayed literally.
    for (QLabel* label : {ui_->label_task, ui_->label_source, ui_->label_target, ui_->label_speed})
        label->setTextFormat(Qt::PlainText);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, which suits a
    // list of unknown length.
    ui_->progress_total->setRange(0, 0);
    ui_->progress_current->setRange(0, 0);
    connect(ui_->button_cancel, &QPushButton::clicked, this, &FileTransferWidget::requestStop);
    source_ = new FilePathLabel(ui_->label_source);
    target_ = new FilePathLabel(ui_->label_target);
}

// Kept out of the header, where Ui_FileTransferWidget is an incomplete type that unique_ptr could
// not delete.
FileTransferWidget::~FileTransferWidget() = default;

void FileTransferWidget::reset()
{
    DCHECK_ON_OBJECT_THREAD(this);

    finished_ = false;
    stop_requested_ = false;
    first_update_ = true;
    ui_->button_cancel->setEnabled(true);
    ui_->label_task->setText(tr("Creating a list of files to copy..."));
    source_->setText(QStringLiteral("..."));
    target_->setText(QStringLiteral("..."));
    ui_->label_speed->setText(QStringLiteral("..."));
    for (QProgressBar* bar : {ui_->progress_total, ui_->progress_current})
    {
        // The range goes first: a bar left at 100 is outside 0..0 and is rewound by setRange(),
        // and setValue(0) then makes totalProgress() and currentProgress() read 0.
        bar->setRange(0, 0);
        bar->setValue(0);
    }
}

void FileTransferWidget::requestStop()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Closing the window after a click on Cancel asks again; the flags let one request through per
    // task.
    if (finished_ || stop_requested_)
        return;
    stop_requested_ = true;
    ui_->label_task->setText(tr("Cancel transfer of files."));
    ui_->button_cancel->setEnabled(false);
    Q_EMIT sig_stop();
}

int FileTransferWidget::totalProgress() const
{
    return ui_->progress_total->value();
}

int FileTransferWidget::currentProgress() const
{
    return ui_->progress_current->value();
}

QString FileTransferWidget::errorText() const
{
    return error_box_.text();
}

bool FileTransferWidget::closeError(bool abort)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return error_box_.close(abort);
}

void FileTransferWidget::start()
{
    // The list of files is being built; nothing more to show yet.
}

void FileTransferWidget::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // From here on requestStop() does nothing, until reset() opens the next task.
    finished_ = true;
    Q_EMIT sig_finished();
}

void FileTransferWidget::setCurrentItem(const QString& source_path, const QString& target_path)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // The first item marks the end of the listing. The bars switch from busy to 0..100 here, so
    // the percentages that follow have a scale.
    if (first_update_)
    {
        first_update_ = false;
        ui_->label_task->setText(tr("Copying items."));
        ui_->progress_total->setRange(0, 100);
        ui_->progress_current->setRange(0, 100);
    }
    source_->setPath(source_path);
    target_->setPath(target_path);
}

void FileTransferWidget::setCurrentProgress(int total, int current)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->progress_total->setValue(total);
    ui_->progress_current->setValue(current);
}

void FileTransferWidget::setCurrentSpeed(long long speed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->label_speed->setText(Formatter::transferSpeedToString(speed));
}

void FileTransferWidget::errorOccurred(const FileTransfer::Error& error)
{
    DCHECK_ON_OBJECT_THREAD(this);

    using Error = FileTransfer::Error;
    // Copied for the callback, because |error| is a reference and the answer may come after this
    // call has returned.
    const Error::Type type = error.type();
    QPointer<FileTransferWidget> self(this);
    error_box_.open(this, errorToMessage(error),
                    {
                        {Error::ACTION_SKIP, tr("Skip")},
                        {Error::ACTION_SKIP_ALL, tr("Skip All")},
                        {Error::ACTION_REPLACE, tr("Replace")},
                        {Error::ACTION_REPLACE_ALL, tr("Replace All")},
                        {Error::ACTION_ABORT, tr("Abort")},
                    },
                    error.availableActions(),
                    [self, type](int action)
                    {
                        // The type goes back with the action, so the receiver knows which kind of
                        // error the answer is for.
                        if (self)
                            Q_EMIT self->sig_action(type, static_cast<Error::Action>(action));
                    });
}

// static
QString FileTransferWidget::errorToMessage(const FileTransfer::Error& error)
{
    // A file refused for want of room says so: the code's own text ("Disk full") names neither
    // the file nor the disk.
    if (error.code() == proto::file_transfer::ERROR_CODE_DISK_FULL &&
        (error.type() == FileTransfer::Error::TYPE_WRITE_FILE ||
         error.type() == FileTransfer::Error::TYPE_CREATE_FILE))
    {
        return tr("Not enough free space on the disk for \"%1\"").arg(error.path());
    }

    const QString code = fileErrorToString(error.code());
    switch (error.type())
    {
        case FileTransfer::Error::TYPE_QUEUE:
            // A queue error names no file. With a limit the result has two lines, the general
            // sentence and then the limit's text; without one it is the sentence alone.
            if (error.limit() != FileWalk::Limit::NONE)
            {
                return QStringLiteral("%1\n%2").arg(
                    tr("An error occurred while building the file queue for copying"),
                    fileWalkLimitToString(error.limit()));
            }
            return tr("An error occurred while building the file queue for copying");
        case FileTransfer::Error::TYPE_CREATE_DIRECTORY:
            // Both values go into one arg() call, which fills the places in a single pass. With
            // chained calls a path such as "a%2.txt" would have its own %2 replaced by the error
            // text.
            return tr("Failed to create directory \"%1\": %2").arg(error.path(), code);
        case FileTransfer::Error::TYPE_CREATE_FILE:
        // An existing file shares the wording of a failed creation; the code's text tells the two
        // apart.
        case FileTransfer::Error::TYPE_ALREADY_EXISTS:
            return tr("Failed to create file \"%1\": %2").arg(error.path(), code);
        case FileTransfer::Error::TYPE_OPEN_FILE:
            return tr("Failed to open file \"%1\": %2").arg(error.path(), code);
        case FileTransfer::Error::TYPE_WRITE_FILE:
            return tr("Failed to write file \"%1\": %2").arg(error.path(), code);
        case FileTransfer::Error::TYPE_READ_FILE:
            return tr("Failed to read file \"%1\": %2").arg(error.path(), code);
        default:
            return tr("Unknown error type while copying files");
    }
}
