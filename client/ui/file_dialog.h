#ifndef CLIENT_UI_FILE_DIALOG_H
#define CLIENT_UI_FILE_DIALOG_H

#include <QString>

#include <functional>

class QWidget;

// The open and save file dialogs of the whole program. Each one starts in the folder where the
// user last chose a file (in any feature, in any earlier run) and remembers the folder of the file
// chosen now, in the user setting "last_directory". Never instantiated.
//
// GUI thread only (the dialogs are modal).
class FileDialog
{
public:
    // Returns the chosen existing file, or an empty string when the user cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption,
                                   const QString& filter = QString(),
                                   QString* selected_filter = nullptr);

    // Returns the path chosen for saving (the file need not exist), or an empty string when the
    // user cancelled.
    static QString getSaveFileName(QWidget* parent, const QString& caption,
                                   const QString& filter = QString(),
                                   QString* selected_filter = nullptr);

    // The folder a dialog starts in: |last_directory| when it is not empty and names a folder
    // that exists, otherwise the user's home folder.
    static QString startDirectory(const QString& last_directory);

    // What shows the dialog; by default QFileDialog's static functions. Tests put a function in
    // its place that answers without a window; an empty function restores the default.
    using DialogFunction =
        std::function<QString(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter, QString* selected_filter)>;
    static void setOpenDialogForTesting(DialogFunction function);
    static void setSaveDialogForTesting(DialogFunction function);

private:
    static QString doShow(const DialogFunction& function, QWidget* parent, const QString& caption,
                          const QString& filter, QString* selected_filter);

    FileDialog() = delete;
};

#endif  // CLIENT_UI_FILE_DIALOG_H
