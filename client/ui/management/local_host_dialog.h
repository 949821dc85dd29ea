#ifndef CLIENT_UI_MANAGEMENT_LOCAL_HOST_DIALOG_H
#define CLIENT_UI_MANAGEMENT_LOCAL_HOST_DIALOG_H

#include <QDialog>

#include <memory>

namespace Ui
{
class LocalHostDialog;
}

class QAbstractButton;

// Adds a host to a local group (id -1, in a proposed group) or edits one: group, name, address
// or host ID, profile, credentials (typed, or a credential of the vault) and comment. It reads
// and writes the address book itself, starts a synchronisation after a save, and, while editing,
// reloads the host when synchronisation changes its record. A host whose sealed data cannot be
// read opens with what is readable so that the user can enter the rest again. It loads from the
// event loop once running; a failed load rejects it.
//
// GUI thread only; owned by the caller, which runs it with exec(). The router controller must
// exist while it does.
class LocalHostDialog : public QDialog
{
    Q_OBJECT

public:
    LocalHostDialog(qint64 host_id, qint64 group_id, QWidget* parent);
    ~LocalHostDialog() override;

    // The new host's id after a successful add.
    qint64 hostId() const { return host_id_; }

private Q_SLOTS:
    void onLoadData();
    void onSavedCredentialsToggled(bool checked);
    void onButtonBoxClicked(QAbstractButton* button);
    void onLocalHostsChanged();

private:
    void onAddressEdited(const QString& text);
    void onCredentialsReloaded();
    bool loadGroups();
    bool loadHost();
    void warn(const QString& text);

    std::unique_ptr<Ui::LocalHostDialog> ui;
    qint64 host_id_;
    qint64 group_id_;
    qint64 modify_time_ = 0;
    const bool adding_;

    Q_DISABLE_COPY(LocalHostDialog)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_HOST_DIALOG_H
