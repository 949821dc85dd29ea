#ifndef CLIENT_UI_SETTINGS_UPDATE_SERVER_DIALOG_H
#define CLIENT_UI_SETTINGS_UPDATE_SERVER_DIALOG_H

#include <QDialog>

#include <memory>

class QAbstractButton;
class Ui_UpdateServerDialog;

// Edits the machine's update server and the key that verifies its files. Writing them needs
// administrative rights: the dialog runs in an elevated copy of the program, or in a client that
// already runs privileged. Accepted only after the values were checked and written.
//
// GUI thread only.
class UpdateServerDialog : public QDialog
{
    Q_OBJECT

public:
    // |settings_directory| empty: the system-wide settings; tests give a folder of their own.
    explicit UpdateServerDialog(QWidget* parent = nullptr,
                                const QString& settings_directory = QString());
    ~UpdateServerDialog() override;

private Q_SLOTS:
    void onButtonBoxClicked(QAbstractButton* button);

private:
    std::unique_ptr<Ui_UpdateServerDialog> ui_;
    const QString settings_directory_;

    Q_DISABLE_COPY(UpdateServerDialog)
};

#endif  // CLIENT_UI_SETTINGS_UPDATE_SERVER_DIALOG_H
