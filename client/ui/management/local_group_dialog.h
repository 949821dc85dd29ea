#ifndef CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DIALOG_H
#define CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DIALOG_H

#include <QDialog>

#include <memory>

namespace Ui
{
class LocalGroupDialog;
}

class QAbstractButton;

// Adds a local group (id -1, below a proposed parent) or edits one: name, comment and parent.
// It reads and writes the address book itself, starts a synchronisation after a save, and, while
// editing, reloads the group when synchronisation changes its record. It loads from the event
// loop once running, never in the constructor; a failed load rejects it.
//
// GUI thread only; owned by the caller, which runs it with exec(). The router controller must
// exist while it does.
class LocalGroupDialog : public QDialog
{
    Q_OBJECT

public:
    LocalGroupDialog(qint64 group_id, qint64 parent_id, QWidget* parent);
    ~LocalGroupDialog() override;

    qint64 groupId() const { return group_id_; }

private Q_SLOTS:
    void onLoadData();
    void onButtonBoxClicked(QAbstractButton* button);
    void onLocalGroupsChanged();

private:
    void warn(const QString& text);

    std::unique_ptr<Ui::LocalGroupDialog> ui;
    qint64 group_id_;
    qint64 parent_id_;
    qint64 modify_time_ = 0;

    Q_DISABLE_COPY(LocalGroupDialog)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DIALOG_H
