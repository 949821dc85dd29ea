#include "client/ui/file_dialog.h"

#include "base/logging.h"
#include "client/settings/user_settings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace
{

FileDialog::DialogFunction& openFunction()
{
    static FileDialog::DialogFunction function;
    return function;
}

FileDialog::DialogFunction& saveFunction()
{
    static FileDialog::DialogFunction function;
    return function;
}

QString showOpenDialog(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter, QString* selected_filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, selected_filter);
}

QString showSaveDialog(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter, QString* selected_filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selected_filter);
}

}  // namespace

// static
QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                                    QString* selected_filter)
{
    const DialogFunction& function =
        openFunction() ? openFunction() : DialogFunction(showOpenDialog);
    return doShow(function, parent, caption, filter, selected_filter);
}

// static
QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                    QString* selected_filter)
{
    const DialogFunction& function =
        saveFunction() ? saveFunction() : DialogFunction(showSaveDialog);
    return doShow(function, parent, caption, filter, selected_filter);
}

// static
QString FileDialog::startDirectory(const QString& last_directory)
{
    if (!last_directory.isEmpty() && QFileInfo(last_directory).isDir())
        return last_directory;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

// static
void FileDialog::setOpenDialogForTesting(DialogFunction function)
{
    openFunction() = std::move(function);
}

// static
void FileDialog::setSaveDialogForTesting(DialogFunction function)
{
    saveFunction() = std::move(function);
}

// static
QString FileDialog::doShow(const DialogFunction& function, QWidget* parent, const QString& caption,
                           const QString& filter, QString* selected_filter)
{
    DCHECK(QThread::currentThread() == QCoreApplication::instance()->thread());

    // The settings object must not stay open across the modal dialog: another feature may write
    // the same file meanwhile.
    const QString directory = startDirectory(UserSettings().lastDirectory());

    const QString path = function(parent, caption, directory, filter, selected_filter);
    if (path.isEmpty())
        return path;

    UserSettings().setLastDirectory(QFileInfo(path).absolutePath());
    return path;
}
