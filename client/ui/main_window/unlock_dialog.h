#ifndef CLIENT_UI_MAIN_WINDOW_UNLOCK_DIALOG_H
#define CLIENT_UI_MAIN_WINDOW_UNLOCK_DIALOG_H

#include "client/storage/database.h"

#include <QDialog>
#include <QList>
#include <QSet>

#include <memory>

class Ui_UnlockDialog;

// Chooses a local address book and opens it with its master password; at start it also creates,
// renames and deletes address books. Accepted means a database is selected and its data key
// installed. GUI thread only; modal, run and deleted by AppLock::unlock.
class UnlockDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        STARTUP = 0,
        LOCK = 1
    };
    Q_ENUM(Mode)

    UnlockDialog(Mode mode, QWidget* parent = nullptr);
    ~UnlockDialog() override;

public Q_SLOTS:
    void reject() override;

private Q_SLOTS:
    void onDatabaseChanged();
    void onCreate();
    void onRename();
    void onDelete();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void unlock();
    void create();
    void rename();
    void setPasswordVisible(bool visible);
    void setCreating(bool creating);
    bool isCreating() const;
    bool isRenaming() const;
    void requestNewPassword(const Database::Info& info);
    bool isNameAccepted(const QString& name, const QString& excluded_id);
    const Database::Info* currentDatabase() const;
    void fitHeightLater();
    static bool isHeldElsewhere(const QString& id);

    std::unique_ptr<Ui_UnlockDialog> ui_;
    const Mode mode_;
    QList<Database::Info> databases_;
    QSet<QString> open_ids_;
    QString new_password_id_;
};

#endif  // CLIENT_UI_MAIN_WINDOW_UNLOCK_DIALOG_H
