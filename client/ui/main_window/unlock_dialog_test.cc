/*
 * Drives UnlockDialog through its real widgets, found by object name, and checks the outcome in
 * the databases on disk. The fixture moves the data folder and the user settings into a temporary
 * folder and resets the process-wide state, the selected database and the data key. makeDatabase()
 * prepares a database and then lets go of it, so that the dialog has to open it itself. A click
 * that opens a message box does not return until the box is answered, so such clicks go through
 * clickOkAndAnswer() or a timer.
 */
#include "client/ui/main_window/unlock_dialog.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "base/crypto/random.h"
#include "base/gui/gui_application.h"
#include "base/gui/single_instance_guard.h"
#include "client/settings/user_settings.h"
#include "client/storage/credential_store.h"
#include "client/storage/master_password.h"
#include "client/storage/settings_store.h"
#include "client/ui/main_window/app_lock.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"
#include "tests/support/trash_sandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

namespace
{

// A fixed machine identity for OSCrypt, so that a remembered key does not depend on the computer
// running the tests.
QByteArray fixedHardwareId()
{
    return QByteArrayLiteral("unlock-dialog-test-machine");
}

// A private data folder and user settings, so that each test starts without any address book.
class UnlockDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The folders must be moved before a database is selected, or the tests would work on the
        // user's own address books. Deselecting drops what earlier code in the process left open.
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("config")));
        OSCrypt::setHardwareIdSourceForTesting(&fixedHardwareId);
        Database::select(QString());
    }

    void TearDown() override
    {
        // Closes the database while its folder still exists: dir_ is removed only when the fixture
        // is destroyed. A variable that was unset comes back empty, which the XDG rules treat as
        // unset.
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
        OSCrypt::setHardwareIdSourceForTesting(nullptr);
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    // Makes an address book the way the dialog would, and leaves none selected.
    static QString makeDatabase(const QString& name, const QString& password,
                                bool auto_unlock = false)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Database::select(id);
        EXPECT_TRUE(Database::instance().isValid());
        // An empty password leaves a database without a master password, an empty name one without
        // a name; both are states the dialog handles in a way of its own.
        if (!password.isEmpty())
        {
            MasterPassword master_password(Database::instance());
            EXPECT_EQ(master_password.setNew(SecureString(password)), MasterPassword::Result::DONE);
            if (auto_unlock)
            {
                EXPECT_TRUE(master_password.setAutoUnlockEnabled(true));
            }
        }
        if (!name.isEmpty())
        {
            EXPECT_TRUE(SettingsStore(Database::instance()).setName(name));
        }
        // A selection or key left behind would let a test pass although the dialog never opened or
        // unlocked anything.
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
        return id;
    }

    template <typename T>
    static T* child(QDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        // Not ASSERT, because gtest's fatal checks only work in functions that return nothing.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Shown without its modality, so that only the message boxes it opens count as the modal
    // window the helpers wait for.
    static void showPlain(QDialog& dialog)
    {
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
    }

    static QString description(QDialog& dialog)
    {
        return child<QLabel>(dialog, "label_description")->text();
    }

    static bool shown(QDialog& dialog, const char* name)
    {
        // isHidden() rather than isVisible(): children of a dialog that was never shown are not
        // visible, yet only rows the dialog put away are hidden.
        return !child<QWidget>(dialog, name)->isHidden();
    }

    static void clickOk(QDialog& dialog)
    {
        // Used alone, this is for clicks that open no message box: with one open, it would not
        // return.
        QTest::mouseClick(
            child<QDialogButtonBox>(dialog, "button_box")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    }

    // Presses OK and answers the message box it opens with |answer|; gives the box's text.
    static QString clickOkAndAnswer(QDialog& dialog,
                                    QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        QString text;
        // The click stays inside the box's own event loop, so the box has to be read and answered
        // by the second function while the first is still running.
        test::withModal(
            [&]()
            {
                clickOk(dialog);
                return 0;
            },
            [&](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                text = box->text();
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            });
        return text;
    }

    QTemporaryDir dir_;
    QByteArray old_data_home_;
};

}  // namespace

TEST_F(UnlockDialogTest, WithoutDatabaseOnlyTheCreateViewIsOffered)
{
    // The form is never shown, so the constructor alone must have picked the view, the title and
    // the prefilled name.
    UnlockDialog dialog(UnlockDialog::STARTUP);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Database"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_name")->text(), QStringLiteral("Database #1"));
    EXPECT_TRUE(shown(dialog, "edit_confirm"));
    EXPECT_FALSE(shown(dialog, "combo_database"));
    EXPECT_EQ(description(dialog),
              QStringLiteral("Enter the name and the master password of the new database."));

    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Only create() makes a file, so backing out of a first start leaves nothing on disk.
    EXPECT_TRUE(Database::list().isEmpty());
}

TEST_F(UnlockDialogTest, CreatesADatabaseWithTrimmedNameAfterTheChecks)
{
    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    auto* name = child<QLineEdit>(dialog, "edit_name");
    auto* password = child<PasswordEdit>(dialog, "edit_password");
    auto* confirm = child<PasswordEdit>(dialog, "edit_confirm");

    // create() trims this to an empty name and stops at its first check, before it looks at the
    // passwords.
    name->setText(QStringLiteral("   "));
    EXPECT_EQ(clickOkAndAnswer(dialog), QStringLiteral("Name cannot be empty."));

    name->setText(QStringLiteral("  My book  "));
    password->setText(QStringLiteral("Abcdefg1"));
    confirm->setText(QStringLiteral("Abcdefg2"));
    EXPECT_EQ(clickOkAndAnswer(dialog), QStringLiteral("Passwords do not match."));
    EXPECT_EQ(dialog.focusWidget(), confirm);

    // This password is strong enough to raise no question, so the plain click returns.
    confirm->setText(QStringLiteral("Abcdefg1"));
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const QList<Database::Info> databases = Database::list();
    ASSERT_EQ(databases.size(), 1);
    EXPECT_EQ(databases.front().name, QStringLiteral("My book"));
    EXPECT_TRUE(databases.front().hasMasterPassword);
    EXPECT_EQ(Database::selectedId(), databases.front().id);
}

TEST_F(UnlockDialogTest, WeakPasswordNeedsTheUsersConsent)
{
    struct Case
    {
        QString password;
        QMessageBox::StandardButton answer;
        QString text_start;
        bool accepted;
    };
    // Five characters are refused outright. Six are enough to be asked about, where Yes goes back
    // to the form and No keeps the weak password; the accepting case stands last, because a
    // database left on disk would open the next dialog in the unlock view.
    const Case cases[] = {
        {QStringLiteral("abcde"), QMessageBox::Ok,
         QStringLiteral("The password can not be shorter than 6 characters."), false},
        {QStringLiteral("abcdef"), QMessageBox::Yes, QStringLiteral("<b>Password you entered"),
         false},
        {QStringLiteral("abcdefgh1"), QMessageBox::No, QStringLiteral("<b>Password you entered"),
         true},
    };
    for (const Case& c : cases)
    {
        Database::select(QString());
        UnlockDialog dialog(UnlockDialog::STARTUP);
        showPlain(dialog);
        child<PasswordEdit>(dialog, "edit_password")->setText(c.password);
        child<PasswordEdit>(dialog, "edit_confirm")->setText(c.password);
        EXPECT_TRUE(clickOkAndAnswer(dialog, c.answer).startsWith(c.text_start))
            << c.password.toStdString();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.password.toStdString();
        // Checks run before the database is made, so a refused password must leave no file.
        EXPECT_EQ(Database::list().size(), c.accepted ? 1 : 0) << c.password.toStdString();
    }
}

TEST_F(UnlockDialogTest, WrongPasswordStaysSelectedAndTheRightOneUnlocks)
{
    const QString first = makeDatabase(QStringLiteral("First"), QStringLiteral("Secret123"));
    makeDatabase(QStringLiteral("Second"), QStringLiteral("Other1234"));
    // With nothing selected, this decides which row the dialog starts on, whatever the order of
    // the list.
    UserSettings().setLastDatabase(first);

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    auto* combo = child<QComboBox>(dialog, "combo_database");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("First"));
    EXPECT_EQ(description(dialog),
              QStringLiteral("Enter the master password to unlock the database."));

    auto* password = child<PasswordEdit>(dialog, "edit_password");
    password->setText(QStringLiteral("wrong"));
    EXPECT_EQ(clickOkAndAnswer(dialog), QStringLiteral("Invalid master password."));
    EXPECT_EQ(password->selectedText(), QStringLiteral("wrong"));

    // Choosing the other database empties the field; coming back keeps it empty.
    const int first_index = combo->currentIndex();
    // With two rows, 1 - first_index is the other one whichever comes first: 0 gives 1 and 1 gives
    // 0. The change signal clears the field.
    combo->setCurrentIndex(1 - first_index);
    EXPECT_TRUE(password->text().isEmpty());
    combo->setCurrentIndex(first_index);

    password->setText(QStringLiteral("Secret123"));
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Database::selectedId(), first);
    // An accepted dialog promises an installed data key, not just a selected database.
    EXPECT_FALSE(MasterPassword::currentKey().isEmpty());
}

TEST_F(UnlockDialogTest, RememberedKeyOpensAtStartButNotAfterALock)
{
    // With auto_unlock the key is remembered on this computer, so the dialog can open this
    // database without asking.
    const QString id =
        makeDatabase(QStringLiteral("Auto"), QStringLiteral("Secret123"), /*auto_unlock=*/true);
    makeDatabase(QStringLiteral("Other"), QStringLiteral("Other1234"));
    UserSettings().setLastDatabase(id);

    {
        UnlockDialog dialog(UnlockDialog::STARTUP);
        EXPECT_FALSE(shown(dialog, "edit_password"));
        EXPECT_EQ(
            description(dialog),
            QStringLiteral("The master password of this database is remembered on this computer."));
        // The password row is hidden, so OK goes to autoUnlock() and no text is needed.
        clickOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }

    // The database stays selected in the process: the lock form asks for its password.
    UnlockDialog dialog(UnlockDialog::LOCK);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Unlock"));
    EXPECT_TRUE(shown(dialog, "edit_password"));
    EXPECT_FALSE(child<QComboBox>(dialog, "combo_database")->isEnabled());
    EXPECT_FALSE(shown(dialog, "button_create"));
    EXPECT_EQ(child<QComboBox>(dialog, "combo_database")->currentText(), QStringLiteral("Auto"));
}

TEST_F(UnlockDialogTest, SingleDatabaseWithoutPasswordAsksForItsFirstPassword)
{
    const QString id = makeDatabase(QStringLiteral("Plain"), QString());
    makeDatabase(QString(), QString());
    // With two such databases the unlock view comes first; leave only one.
    const QList<Database::Info> all = Database::list();
    for (const Database::Info& info : all)
    {
        if (info.id != id)
        {
            ASSERT_TRUE(Database::remove(info.id));
        }
    }

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    // A lone database without a password skips the unlock view. Its name is already filled in,
    // which sends the focus to the password.
    EXPECT_TRUE(shown(dialog, "edit_confirm"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_name")->text(), QStringLiteral("Plain"));
    EXPECT_EQ(dialog.focusWidget(), child<PasswordEdit>(dialog, "edit_password"));

    child<PasswordEdit>(dialog, "edit_password")->setText(QStringLiteral("Secret123"));
    child<PasswordEdit>(dialog, "edit_confirm")->setText(QStringLiteral("Secret123"));
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QList<Database::Info> databases = Database::list();
    ASSERT_EQ(databases.size(), 1);
    // The same id shows that create() gave the password to the existing database instead of making
    // a second one.
    EXPECT_EQ(databases.front().id, id);
    EXPECT_EQ(databases.front().name, QStringLiteral("Plain"));
    EXPECT_TRUE(databases.front().hasMasterPassword);
}

TEST_F(UnlockDialogTest, RenameAcceptsOwnCaseChangeAndRefusesAnotherName)
{
    const QString id = makeDatabase(QStringLiteral("Work"), QStringLiteral("Secret123"));
    makeDatabase(QStringLiteral("Home"), QStringLiteral("Secret123"));
    UserSettings().setLastDatabase(id);

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    QTest::mouseClick(child<QToolButton>(dialog, "button_rename"), Qt::LeftButton);
    auto* name = child<QLineEdit>(dialog, "edit_name");
    EXPECT_TRUE(shown(dialog, "edit_name"));
    EXPECT_FALSE(shown(dialog, "edit_confirm"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("Work"));

    // Names are compared without regard to case, so this clashes with "Home".
    name->setText(QStringLiteral("home"));
    EXPECT_EQ(clickOkAndAnswer(dialog),
              QStringLiteral("A database with this name already exists."));

    // Escape in the rename view steps back instead of closing.
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(shown(dialog, "edit_name"));

    QTest::mouseClick(child<QToolButton>(dialog, "button_rename"), Qt::LeftButton);
    // Trimmed to "WORK", which differs from the old name only in case; the database's own entry
    // does not count as a clash, so no box appears.
    name->setText(QStringLiteral(" WORK "));
    clickOk(dialog);
    EXPECT_FALSE(shown(dialog, "edit_name"));
    EXPECT_EQ(child<QComboBox>(dialog, "combo_database")->currentText(), QStringLiteral("WORK"));
}

namespace
{

// Another process of the program holding a database: a single-instance guard of our own on a
// thread of its own, so that it can answer while this thread waits for its answer.
class OtherProcess
{
public:
    OtherProcess()
    {
        // Made on its thread, so that its timers belong there.
        context_->moveToThread(&thread_);
        // The context and the guard, its child, are deleted on the thread they belong to, as it
        // ends.
        QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
        thread_.start();
        const QString lock_dir = GuiApplication::instance()->lockDirectory();
        // Qt wants a child made on its parent's thread, so the guard is built over there while the
        // constructor waits for the pointer.
        guard_ =
            test::runOn(context_,
                        [this, lock_dir]()
                        {
                            return new SingleInstanceGuard(
                                lock_dir, SingleInstanceGuard::defaultInstancePrefix(), context_);
                        });
        // receiver_ belongs to the test's thread, so the signal is queued to it and messages_
        // needs no lock. A message therefore shows up only once the test runs its event loop.
        QObject::connect(guard_, &SingleInstanceGuard::sig_messageReceived, &receiver_,
                         [this](const QByteArray& message) { messages_.append(message); });
    }

    ~OtherProcess()
    {
        // A QThread must not be destroyed while it runs, and the guard has to be gone before the
        // members it reports to.
        thread_.quit();
        thread_.wait();
    }

    // Takes the database's lock, or gives it up with an empty id.
    void hold(const QString& id)
    {
        // The guard must be used on its own thread. runOn() comes back when the call is done, so a
        // test can count on the lock afterwards.
        test::runOn(guard_,
                    [this, id]()
                    {
                        guard_->setInstanceKey(id);
                        if (!id.isEmpty())
                        {
                            EXPECT_FALSE(guard_->isRunning());
                        }
                    });
    }

    const QList<QByteArray>& messages() const { return messages_; }

private:
    QThread thread_;
    QObject* context_ = new QObject();      // Deleted when |thread_| ends.
    SingleInstanceGuard* guard_ = nullptr;  // A child of |context_|.
    QObject receiver_;
    QList<QByteArray> messages_;
};

}  // namespace

// A database another process holds is shown as open and cannot be renamed or deleted; OK asks
// that process for its window and ends this start. Once it lets go, OK selects the database
// and offers its password.
TEST_F(UnlockDialogTest, DatabaseHeldElsewhereIsActivatedNotOpened)
{
    const QString id = makeDatabase(QStringLiteral("Work"), QStringLiteral("Secret123"));
    OtherProcess other;
    // Held before the dialog is built, since reload() notes the open databases once.
    other.hold(id);

    {
        UnlockDialog dialog(UnlockDialog::STARTUP);
        showPlain(dialog);
        EXPECT_EQ(child<QComboBox>(dialog, "combo_database")->currentText(),
                  QStringLiteral("Work (open)"));
        EXPECT_FALSE(child<QToolButton>(dialog, "button_rename")->isEnabled());
        EXPECT_FALSE(child<QToolButton>(dialog, "button_delete")->isEnabled());
        EXPECT_FALSE(shown(dialog, "edit_password"));
        EXPECT_EQ(description(dialog), QStringLiteral("The database is already open."));

        clickOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(test::waitFor([&]() { return !other.messages().isEmpty(); }));
        ASSERT_EQ(other.messages().size(), 1);
        EXPECT_EQ(other.messages().front(), QByteArrayLiteral("activate_window"));
        EXPECT_FALSE(Database::instance().isValid());
        // unlock() gave this process the database's key in order to reach the other one; take it
        // back for the second dialog.
        GuiApplication::instance()->setInstanceKey(QString());
    }

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    // Let go after the list was filled, so the row still says open while the database is free. OK
    // must notice this, select the database and reread the list, but not accept, as no password
    // was given.
    other.hold(QString());
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(child<QComboBox>(dialog, "combo_database")->currentText(), QStringLiteral("Work"));
    EXPECT_TRUE(shown(dialog, "edit_password"));
    EXPECT_TRUE(child<QToolButton>(dialog, "button_delete")->isEnabled());
    EXPECT_EQ(Database::instance().guid(), id);
}

// Without a usable trash (a file stands where its folder belongs) a delete asks whether to
// delete for good: No keeps the database, Yes removes its file and its settings.
TEST_F(UnlockDialogTest, DeleteWithoutATrashAsksToDeleteForGood)
{
    const QString id = makeDatabase(QStringLiteral("Old"), QStringLiteral("Secret123"));
    {
        QFile trash(dir_.filePath(QStringLiteral("data/Trash")));
        ASSERT_TRUE(trash.open(QFile::WriteOnly));
    }
    const QString file = Database::directoryPath() + QLatin1Char('/') + id + QStringLiteral(".db3");
    ASSERT_TRUE(QFile::exists(file));
    const test::TrashSandbox sandbox;
    ASSERT_TRUE(sandbox.covers(file));

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    // No comes first because Yes leaves nothing to ask about. The same dialog serves both rounds:
    // a refused delete must leave it ready for another.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
    {
        // Both questions come one after the other from the one click on the delete button.
        QStringList questions;
        // The timer looks for a box every 10 ms, as a single click leads to two boxes in turn and
        // returns only after the second.
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout,
                         [&]()
                         {
                             auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             // A tick may find a box that is already answered but not yet gone;
                             // the property keeps it from being counted twice.
                             if (!box || !box->isVisible() || box->property("answered").toBool())
                                 return;
                             box->setProperty("answered", true);
                             questions.append(box->text());
                             // The user waited for the countdown of the first question.
                             QAbstractButton* button =
                                 box->button(questions.size() == 1 ? QMessageBox::Yes : answer);
                             // The first question is always confirmed, or the second would never
                             // come; enabling the button skips its countdown of ten seconds.
                             button->setEnabled(true);
                             QTest::mouseClick(button, Qt::LeftButton);
                         });
        answering.start(10);
        QTest::mouseClick(child<QToolButton>(dialog, "button_delete"), Qt::LeftButton);
        answering.stop();
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions.front().contains(QStringLiteral("\"Old\"")))
            << questions.front().toStdString();
        const QString second_question = questions.back();
        EXPECT_EQ(second_question, QStringLiteral("Unable to move the database to the trash. "
                                                  "Delete it permanently?"));
        EXPECT_EQ(QFile::exists(file), answer == QMessageBox::No);
    }
    // The last database is gone, so reload() falls back to the create view with its default name.
    EXPECT_TRUE(shown(dialog, "edit_confirm"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_name")->text(), QStringLiteral("Database #1"));
}

// A first password that cannot be set (the database holds sealed records no key here opens)
// is reported, and the database stays as it was: not deleted, still without a password.
TEST_F(UnlockDialogTest, FirstPasswordThatCannotBeSetKeepsTheDatabase)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Database::select(id);
    ASSERT_TRUE(Database::instance().isValid());
    // This key is kept nowhere: once it is wiped, nothing can open the record sealed with it.
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    CredentialConfig credential;
    credential.name = QStringLiteral("sealed");
    credential.username = QStringLiteral("user");
    credential.password = SecureString(QStringLiteral("secret"));
    ASSERT_TRUE(CredentialStore(Database::instance()).add(credential));
    DataCryptor::instance().setKey(SecureByteArray());
    ASSERT_TRUE(SettingsStore(Database::instance()).setName(QStringLiteral("Kept")));
    Database::select(QString());
    const QString file = Database::directoryPath() + QLatin1Char('/') + id + QStringLiteral(".db3");

    UnlockDialog dialog(UnlockDialog::STARTUP);
    showPlain(dialog);
    ASSERT_TRUE(shown(dialog, "edit_confirm"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_name")->text(), QStringLiteral("Kept"));
    child<PasswordEdit>(dialog, "edit_password")->setText(QStringLiteral("Secret123"));
    child<PasswordEdit>(dialog, "edit_confirm")->setText(QStringLiteral("Secret123"));
    // setNew() fails after the checks passed, so the message is the same as for a new database
    // that cannot be made.
    EXPECT_EQ(clickOkAndAnswer(dialog), QStringLiteral("Unable to create the database."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(shown(dialog, "edit_confirm"));

    // create() removes only a database it made itself; new_password_id_ marks this one as older.
    ASSERT_TRUE(QFile::exists(file));
    // Selected again by its id, so what is checked is the state of the database and not the
    // dialog's view.
    Database::select(id);
    EXPECT_FALSE(MasterPassword(Database::instance()).isSet());
    EXPECT_EQ(SettingsStore(Database::instance()).name(), QStringLiteral("Kept"));
}
