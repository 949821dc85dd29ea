/*
 * Drives the backup and restore commands from start to end against the fixture's own address book,
 * with nobody at the screen. A repeating timer inside the fixture answers the modal windows while
 * the command under test blocks, and the file dialogs are replaced by a function that returns a
 * prepared path. Tests that need a particular moment hold the service's thread on an atomic flag
 * until the GUI thread has seen or done something, so order does not rest on timing. Outcomes are
 * judged by the texts of the boxes, the host names left in the book and the files on disk.
 */
#include "client/ui/management/backup_commands.h"

#include "base/crypto/data_cryptor.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/master_password.h"
#include "client/storage/router_store.h"
#include "client/storage/unlock_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/file_dialog.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/password_edit.h"
#include "messages/storage.pb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// What the user saw of one command: the texts of the message boxes in order, and how often the
// master password was asked for.
struct Dialogue
{
    QStringList boxes;
    int prompts = 0;
};

// Holds what the scripted user will do: the path to choose, the password to type and what to do
// with the progress dialog. A test sets these before it starts a command, because they are read
// only when the matching window appears.
class BackupCommandsTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the lines below already need its database and the key it
        // installed.
        ClientUiTest::SetUp();
        // A master password without the cost of deriving it, for the key the fixture installed.
        DataCryptor cryptor(DataCryptor::instance().key());
        const std::optional<QByteArray> verifier = cryptor.encrypt(QByteArray(32, 'v'));
        ASSERT_TRUE(verifier);
        ASSERT_TRUE(UnlockStore(db()).setMasterPassword(QByteArray(32, 's'), *verifier, 1));

        // One function serves both dialogs. It reads chosen_path_ when the dialog is asked for, so
        // a path set just before the command is the one used; an empty path counts as a cancelled
        // dialog.
        auto answer =
            [this](QWidget*, const QString&, const QString&, const QString& filter, QString*)
        {
            EXPECT_EQ(filter, u"Fyrel Backup (*.fyrel-backup);;All files (*)"_s);
            return chosen_path_;
        };
        FileDialog::setOpenDialogForTesting(answer);
        FileDialog::setSaveDialogForTesting(answer);
        // Every command shows its progress, however small the book.
        BackupCommands::setProgressDelayForTesting(std::chrono::milliseconds(0));
    }

    void TearDown() override
    {
        // The delay, the start hook and the dialog replacements are set through static functions
        // and would outlive this test. Hooks often capture a test's local variables by reference,
        // so one left behind would refer to objects that are gone.
        BackupCommands::setProgressDelayForTesting(BackupCommands::kProgressDelay);
        BackupCommands::setServiceStartForTesting({});
        FileDialog::setOpenDialogForTesting({});
        FileDialog::setSaveDialogForTesting({});
        ClientUiTest::TearDown();
    }

    // Waits on the service's thread until |done| holds; false after a bound that only a hang
    // reaches.
    static bool waitOnService(const std::function<bool()>& done)
    {
        // A steady clock keeps the bound independent of changes to the system time. On timeout the
        // caller's EXPECT_TRUE fails and the service's thread goes on to its end, so the test
        // reports an error where it would otherwise hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Takes the first push button found in the dialog, with no check of its name or text, so it
    // relies on Cancel being the only one there.
    static QPushButton* cancelButton(QProgressDialog* dialog)
    {
        return dialog->findChild<QPushButton*>();
    }

    // The file need not exist, and the name may contain folders that do not exist either; the
    // failing export makes use of that.
    QString path(const QString& name) const { return data_dir_->filePath(name); }

    // Runs |action| and answers its modal windows: message boxes with the next of |answers| (Ok
    // once they are used up), the password prompt with |password_| (cancelled when it is empty).
    Dialogue run(const std::function<void()>& action,
                 std::deque<QMessageBox::StandardButton> answers = {})
    {
        // The action blocks in the event loops of its own dialogs, and the timer fires inside
        // those loops. That is how a window gets its answer although this function is still
        // waiting for the action to return.
        Dialogue dialogue;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(
            &poll, &QTimer::timeout,
            [&]()
            {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* progress = qobject_cast<QProgressDialog*>(modal))
                {
                    // The dialog can be the active modal window before its delay has passed, hence
                    // the check that it is visible. It is not marked as answered, so the callback
                    // sees it again at later polls and can follow its changes.
                    if (on_progress_ && progress->isVisible())
                        on_progress_(progress);
                    return;
                }
                // A box already answered may still be the active modal window at the next tick.
                // Without the mark it would be recorded twice and use up an answer meant for the
                // box after it.
                if (!modal || !modal->isVisible() || modal->property("answered").toBool())
                    return;
                // Marked before the click, since the click may let events run, and the timer with
                // them.
                modal->setProperty("answered", true);
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                {
                    dialogue.boxes.append(box->text());
                    QMessageBox::StandardButton button = QMessageBox::Ok;
                    if (!answers.empty())
                    {
                        button = answers.front();
                        answers.pop_front();
                    }
                    // NoButton stands for dismissing the box without a choice. Any other answer
                    // must name a button the box really has, as button() returns null for one it
                    // lacks.
                    if (button == QMessageBox::NoButton)
                        box->reject();
                    else
                        box->button(button)->click();
                    return;
                }
                if (auto* prompt = qobject_cast<CredentialsDialog*>(modal))
                {
                    // Counted before the prompt is answered, so a cancelled prompt counts too.
                    ++dialogue.prompts;
                    if (password_.isEmpty())
                    {
                        prompt->reject();
                        return;
                    }
                    prompt->findChild<PasswordEdit*>(u"edit_password"_s)->setText(password_);
                    prompt->accept();
                }
            });
        // Started before the action, because nothing after the action runs until its last dialog
        // has closed.
        poll.start();
        action();
        return dialogue;
    }

    // No answers are passed, so whatever box the export shows is closed with Ok.
    Dialogue exportTo(const QString& file)
    {
        chosen_path_ = file;
        return run([]() { BackupCommands::exportBook(nullptr); });
    }

    // Restores |file|; |restored| tells whether the book was replaced.
    Dialogue restoreFrom(const QString& file, std::deque<QMessageBox::StandardButton> answers,
                         bool* restored, QString* report = nullptr)
    {
        // Set before the command starts, since the file dialog is the first thing it opens.
        chosen_path_ = file;
        QString text;
        Dialogue dialogue =
            run([&]() { *restored = BackupCommands::importBook(nullptr, &text); }, answers);
        // Handed over whether or not the restore succeeded; only a true |restored| gives the text
        // its meaning.
        if (report)
            *report = text;
        return dialogue;
    }

    // The id is read from the record after the store has added it. A group id of 0, the default,
    // leaves the host outside the groups a test creates.
    qint64 addHost(const QString& name, qint64 group_id = 0)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = u"10.0.0.1"_s;
        host.group_id = group_id;
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    // Sorted, so that comparisons do not depend on the order in which the store returns the hosts.
    QStringList hostNames()
    {
        QList<LocalHostConfig> hosts;
        LocalHostStore(db()).all(LocalHostStore::Scope::LIVE, &hosts);
        QStringList names;
        for (const LocalHostConfig& host : hosts) names.append(host.name);
        names.sort();
        return names;
    }

    // Empty makes the file dialog look cancelled.
    QString chosen_path_;
    // Typed into the master password prompt; a test that expects a prompt sets or clears it first.
    QString password_;
    // Looks at the progress dialog at every poll while it shows.
    std::function<void(QProgressDialog*)> on_progress_;
};

// Saves a book of two hosts, changes it and restores it, checking both reports word for word.
TEST_F(BackupCommandsTest, ExportThenRestoreReplacesTheWholeBook)
{
    // The dialog's usual delay: a book this small is done before it would show.
    BackupCommands::setProgressDelayForTesting(BackupCommands::kProgressDelay);
    LocalGroupConfig group;
    group.name = u"Office"_s;
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    addHost(u"alpha"_s, group.id);
    addHost(u"beta"_s);

    // A name typed without the extension is used as typed.
    const QString file = path(u"book"_s);
    Dialogue exported = exportTo(file);
    ASSERT_EQ(exported.boxes.size(), 1);
    // The test adds no profile itself: the one counted here was in the book from the start.
    EXPECT_EQ(exported.boxes[0],
              u"Export completed successfully.\n"
              "Router hosts exported: 0\n"
              "Local groups exported: 1\n"
              "Local hosts exported: 2\n"
              "Credentials exported: 0\n"
              "Profiles exported: 1"_s);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + u".fyrel-backup"_s));

    // Added after the export, so the file does not know it. A restore that merged would keep
    // gamma; one that replaces must drop it.
    addHost(u"gamma"_s);
    bool restored = false;
    QString report;
    Dialogue dialogue = restoreFrom(file, {QMessageBox::Yes}, &restored, &report);
    EXPECT_TRUE(restored);
    // The backup was written under the key still in use, so it opens without asking for a
    // password.
    EXPECT_EQ(dialogue.prompts, 0);
    // The question only: the report is the caller's to show once the tab is rebuilt.
    EXPECT_EQ(dialogue.boxes,
              QStringList{u"Everything stored now is deleted and replaced with what the backup "
                          "holds. Continue?"_s});
    EXPECT_EQ(report,
              u"Import completed successfully.\n"
              "Router hosts imported: 0\n"
              "Local groups imported: 1\n"
              "Local hosts imported: 2\n"
              "Credentials imported: 0\n"
              "Profiles imported: 1"_s);
    EXPECT_EQ(hostNames(), (QStringList{u"alpha"_s, u"beta"_s}));
}

TEST_F(BackupCommandsTest, OnlyAYesRestoresAndTheRoutersSyncAsksTheLongerQuestion)
{
    addHost(u"alpha"_s);
    ASSERT_EQ(exportTo(path(u"a.fyrel-backup"_s)).boxes.size(), 1);
    addHost(u"beta"_s);

    // Starts as true, so the first false can only come from the command.
    bool restored = true;
    // NoButton closes the question without choosing, which must count as a No. The book holds beta
    // and the backup does not, so beta's survival shows that nothing was replaced.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::NoButton})
    {
        restoreFrom(path(u"a.fyrel-backup"_s), {answer}, &restored);
        EXPECT_FALSE(restored);
        EXPECT_EQ(hostNames(), (QStringList{u"alpha"_s, u"beta"_s}));
    }

    // Cancelling the file dialog asks nothing.
    EXPECT_TRUE(restoreFrom(QString(), {}, &restored).boxes.isEmpty());
    EXPECT_FALSE(restored);

    RouterConfig router;
    router.address = u"router.example:8060"_s;
    router.username = u"user"_s;
    router.password = SecureString(u"pass"_s);
    // A stored router alone does not change the question; only its synchronisation does.
    router.sync_enabled = false;
    ASSERT_TRUE(RouterStore(db()).save(router));
    const QString short_question = BackupCommands::restoreQuestion(false);
    // Answered with No, so the router saved above is still in the book for the second half.
    EXPECT_EQ(restoreFrom(path(u"a.fyrel-backup"_s), {QMessageBox::No}, &restored).boxes,
              QStringList{short_question});

    router.sync_enabled = true;
    ASSERT_TRUE(RouterStore(db()).save(router));
    const QStringList boxes =
        restoreFrom(path(u"a.fyrel-backup"_s), {QMessageBox::No}, &restored).boxes;
    ASSERT_EQ(boxes.size(), 1);
    // Compared with the short text as well as searched for a phrase, so a change that makes both
    // questions the same is noticed.
    EXPECT_NE(boxes[0], short_question);
    EXPECT_TRUE(boxes[0].contains(u"other devices of the account"_s));
}

TEST_F(BackupCommandsTest, AnotherInstallationsBackupAsksOnceForItsPassword)
{
    const SecureString other_password(u"Other1Password"_s);
    addHost(u"theirs"_s);
    // The verifier stored by SetUp was not derived from any password, so no prompt could be
    // answered for it. It is removed to let a real password be set before the export.
    ASSERT_TRUE(exec(u"DELETE FROM settings WHERE name LIKE 'master_password_%'"_s));
    ASSERT_EQ(MasterPassword(db()).setNew(other_password), MasterPassword::Result::DONE);
    ASSERT_EQ(exportTo(path(u"other.fyrel-backup"_s)).boxes.size(), 1);

    // Here: another key, and a book of our own.
    DataCryptor::instance().setKey(randomKey());
    ASSERT_TRUE(exec(u"DELETE FROM local_hosts"_s));
    addHost(u"ours"_s);

    bool restored = true;
    // An empty password makes run() cancel the prompt. The one box is then the question:
    // cancelling brings no error message.
    password_.clear();
    Dialogue cancelled = restoreFrom(path(u"other.fyrel-backup"_s), {QMessageBox::Yes}, &restored);
    EXPECT_EQ(cancelled.prompts, 1);
    EXPECT_EQ(cancelled.boxes.size(), 1);
    EXPECT_FALSE(restored);

    password_ = u"Wrong1Password"_s;
    Dialogue wrong = restoreFrom(path(u"other.fyrel-backup"_s), {QMessageBox::Yes}, &restored);
    // One prompt only: a wrong password ends the command with a message and is not asked for
    // again.
    EXPECT_EQ(wrong.prompts, 1);
    ASSERT_EQ(wrong.boxes.size(), 2);
    EXPECT_EQ(wrong.boxes[1], u"Unable to decrypt the file with the specified password."_s);
    EXPECT_FALSE(restored);
    EXPECT_EQ(hostNames(), QStringList{u"ours"_s});

    // Theirs replacing ours shows that the content was read with the password typed here, although
    // this installation's key is a different one.
    password_ = other_password.toString();
    Dialogue right = restoreFrom(path(u"other.fyrel-backup"_s), {QMessageBox::Yes}, &restored);
    EXPECT_EQ(right.prompts, 1);
    EXPECT_TRUE(restored);
    EXPECT_EQ(hostNames(), QStringList{u"theirs"_s});
}

TEST_F(BackupCommandsTest, BadFilesGiveTheirMessageAndChangeNothing)
{
    addHost(u"alpha"_s);
    ASSERT_EQ(exportTo(path(u"good"_s)).boxes.size(), 1);
    // The good file is parsed into its outer message, so that variants can be made which differ
    // from a valid backup in one respect.
    QFile good_file(path(u"good"_s));
    ASSERT_TRUE(good_file.open(QFile::ReadOnly));
    proto::storage::BackupFile envelope;
    const QByteArray good = good_file.readAll();
    ASSERT_TRUE(envelope.ParseFromArray(good.constData(), static_cast<int>(good.size())));
    // One above the version just written, whatever that is, so the case holds when the format
    // moves on.
    envelope.set_version(envelope.version() + 1);

    // The file is closed when the local QFile goes out of scope, so the bytes are on disk before a
    // command reads them.
    auto write = [&](const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        return path(name);
    };
    const QString not_backup = write(u"text"_s, "just some text"_ba);
    const QString newer =
        write(u"newer"_s, QByteArray::fromStdString(envelope.SerializeAsString()));

    // Sealed content without any record (only a field this program does not know).
    envelope.set_version(envelope.version() - 1);
    // Sealed with the key in use: the content opens without a prompt, and the result cannot be
    // mistaken for a wrong password.
    const std::optional<QByteArray> nothing =
        DataCryptor(DataCryptor::instance().key()).encrypt(QByteArray("\x78\x01", 2));
    ASSERT_TRUE(nothing);
    envelope.set_data(nothing->toStdString());
    const QString empty =
        write(u"empty"_s, QByteArray::fromStdString(envelope.SerializeAsString()));

    // The book now holds only beta while the good backup holds alpha, so a restore that touched
    // the book would show in the names.
    ASSERT_TRUE(exec(u"DELETE FROM local_hosts"_s));
    addHost(u"beta"_s);

    const struct
    {
        QString file;
        QString message;
    } cases[] = {
        {not_backup, u"The file is not a valid backup."_s},
        {newer, u"Unsupported file format version."_s},
        {path(u"missing"_s), u"Unable to read the file."_s},
        {empty, u"The backup carries no data, so nothing was changed."_s},
    };
    for (const auto& c : cases)
    {
        bool restored = true;
        const Dialogue dialogue = restoreFrom(c.file, {QMessageBox::Yes}, &restored);
        EXPECT_FALSE(restored) << c.file.toStdString();
        // The question comes first and the message second, even for the missing file: the file is
        // not judged until the user has said Yes.
        ASSERT_EQ(dialogue.boxes.size(), 2) << c.file.toStdString();
        EXPECT_EQ(dialogue.boxes[1], c.message);
        EXPECT_EQ(dialogue.prompts, 0);
        EXPECT_EQ(hostNames(), QStringList{u"beta"_s});
    }

    // Writing where no file can be.
    EXPECT_EQ(exportTo(path(u"no/such/folder/x"_s)).boxes,
              QStringList{u"Unable to write the file."_s});
}

// The user cancels while the file is read: the dialog stays, saying so, until the service has
// stopped; then nothing is said and nothing has changed, neither the book nor an older file.
TEST_F(BackupCommandsTest, CancelledRestoreAndBackupChangeNothing)
{
    addHost(u"alpha"_s);
    ASSERT_EQ(exportTo(path(u"a.fyrel-backup"_s)).boxes.size(), 1);
    addHost(u"beta"_s);
    QFile older(path(u"older"_s));
    ASSERT_TRUE(older.open(QFile::WriteOnly));
    older.write("an older backup");
    older.close();

    // Set on the GUI thread and read on the service's thread, hence atomic.
    std::atomic_bool cancelling_shown = false;
    // Holds the service before it starts until the dialog has shown that it is cancelling. The
    // cancel therefore arrives before any writing, however fast the machine is.
    BackupCommands::setServiceStartForTesting(
        [&](Backup::Progress*)
        { EXPECT_TRUE(waitOnService([&]() { return cancelling_shown.load(); })); });
    // The first poll clicks Cancel; a later one finds the changed label and releases the service
    // by setting the flag. Cancel must be disabled by then, so it cannot be pressed twice.
    auto cancelOnce = [&](QProgressDialog* dialog)
    {
        if (dialog->labelText() == u"Cancelling..."_s)
        {
            EXPECT_FALSE(cancelButton(dialog)->isEnabled());
            cancelling_shown = true;
        }
        else if (!cancelling_shown)
        {
            cancelButton(dialog)->click();
        }
    };

    on_progress_ = cancelOnce;
    bool restored = true;
    // The question is the only box: a cancel the user asked for is not reported back.
    EXPECT_EQ(restoreFrom(path(u"a.fyrel-backup"_s), {QMessageBox::Yes}, &restored).boxes,
              QStringList{BackupCommands::restoreQuestion(false)});
    EXPECT_FALSE(restored);
    EXPECT_TRUE(cancelling_shown);
    EXPECT_EQ(hostNames(), (QStringList{u"alpha"_s, u"beta"_s}));

    for (const QString& target : {path(u"older"_s), path(u"new"_s)})
    {
        // Reset for each target, as the start hook waits on the same flag; left true, it would let
        // the export run before Cancel was clicked.
        cancelling_shown = false;
        EXPECT_TRUE(exportTo(target).boxes.isEmpty());
        EXPECT_TRUE(cancelling_shown);
    }
    // Cancelling must leave no partial file under the new name, and the older file must keep its
    // exact bytes.
    EXPECT_FALSE(QFile::exists(path(u"new"_s)));
    ASSERT_TRUE(older.open(QFile::ReadOnly));
    EXPECT_EQ(older.readAll(), "an older backup");
}

// The dialog counts the records of the stage; the window goes on answering meanwhile (the test's
// own timer drives every step here). Once the writing has begun, Cancel is off and neither Escape
// nor closing the window stops the service or the dialog.
TEST_F(BackupCommandsTest, ProgressCountsRecordsAndCannotStopTheWriting)
{
    // A handshake between the threads. The GUI side sets 1 once it has seen the checking text and
    // 2 once it has tried to stop the writing; the service waits for each value before it goes on.
    std::atomic_int step = 0;
    on_progress_ = [&](QProgressDialog* dialog)
    {
        EXPECT_EQ(dialog->windowTitle(), u"Restore from Backup"_s);
        if (step == 0 && dialog->labelText() == u"Checking the backup: 4 of 10 records"_s)
        {
            EXPECT_TRUE(cancelButton(dialog)->isEnabled());
            // The bar runs over a fixed 1000 steps and not over the records: 4 of 10 records gives
            // 4 * 1000 / 10 = 400.
            EXPECT_EQ(dialog->maximum(), 1000);
            EXPECT_EQ(dialog->value(), 400);
            step = 1;
        }
        else if (step == 1 && dialog->labelText() == u"Writing the address book..."_s)
        {
            EXPECT_FALSE(cancelButton(dialog)->isEnabled());
            // Escape and closing are the two ways a Qt progress dialog is normally cancelled
            // besides its button, so both are tried.
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
            EXPECT_TRUE(dialog->isVisible());
            step = 2;
        }
    };

    // Both start as the opposite of what is expected, so the checks below fail if the operation
    // never runs.
    bool cancelled = true;
    Backup::Result result = Backup::Result::DATABASE_ERROR;
    run(
        [&]()
        {
            result = BackupCommands::runWithProgress(
                nullptr, u"Restore from Backup"_s, &BackupCommands::importProgressText,
                [&](Database& database, Backup::Progress* progress)
                {
                    EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
                    EXPECT_TRUE(database.isValid());
                    progress->begin(Backup::Progress::Stage::CHECKING, 10);
                    progress->step(4);
                    EXPECT_TRUE(waitOnService([&]() { return step == 1; }));
                    // True tells the service that no cancel came before it; from here on a cancel
                    // must no longer take effect.
                    EXPECT_TRUE(progress->beginWriting());
                    EXPECT_TRUE(waitOnService([&]() { return step == 2; }));
                    cancelled = progress->isCancelled();
                    return Backup::Result::OK;
                });
        });
    EXPECT_EQ(result, Backup::Result::OK);
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(cancelled);
    // The box must be gone once the call has returned, or it would go on covering the window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(widget) && widget->isVisible());
}

// The service's thread has a connection of its own; a restore that fails in the middle of
// writing through it leaves the book as it was and says so.
TEST_F(BackupCommandsTest, RestoreThatFailsWhileWritingChangesNothing)
{
    addHost(u"alpha"_s);
    ASSERT_EQ(exportTo(path(u"a.fyrel-backup"_s)).boxes.size(), 1);
    addHost(u"beta"_s);
    // The trigger aborts the first host the restore inserts, at a point where the writing is
    // already under way. Only a rollback of the whole transaction can then bring back both alpha
    // and beta.
    ASSERT_TRUE(
        exec(u"CREATE TRIGGER fail BEFORE INSERT ON local_hosts "_s
             u"BEGIN SELECT RAISE(ABORT, 'injected'); END"_s));

    bool restored = true;
    const Dialogue dialogue = restoreFrom(path(u"a.fyrel-backup"_s), {QMessageBox::Yes}, &restored);
    // Dropped before the checks, so the book takes new hosts again whatever they find.
    ASSERT_TRUE(exec(u"DROP TRIGGER fail"_s));
    EXPECT_FALSE(restored);
    ASSERT_EQ(dialogue.boxes.size(), 2);
    EXPECT_EQ(dialogue.boxes[1], u"Failed to restore from the backup."_s);
    EXPECT_EQ(hostNames(), (QStringList{u"alpha"_s, u"beta"_s}));
}

// The report's counts are written with the locale's separators, as the progress texts are.
TEST_F(BackupCommandsTest, ReportCountsFollowTheLocale)
{
    Backup::Report report;
    report.router = true;
    report.routerHosts = 2500;
    report.localGroups = 12;
    report.localHosts = 1000000;
    report.credentials = 1000001;
    report.profiles = 3;
    // A default-constructed QLocale is a copy of the current default; it is put back at the end
    // because the default is shared by the whole process.
    const QLocale old_default;
    struct Case
    {
        QLocale locale;
        QString imported;
        QString exported;
    };
    // The two locales swap the separator: 2500 reads 2,500 in the first and 2.500 in the second.
    // Small counts such as 12 stay the same.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         u"Import completed successfully.\nRouter imported\nRouter hosts imported: 2,500\n"
         "Local groups imported: 12\nLocal hosts imported: 1,000,000\n"
         "Credentials imported: 1,000,001\nProfiles imported: 3"_s,
         u"Local hosts exported: 1,000,000"_s},
        {QLocale(QLocale::German, QLocale::Germany),
         u"Import completed successfully.\nRouter imported\nRouter hosts imported: 2.500\n"
         "Local groups imported: 12\nLocal hosts imported: 1.000.000\n"
         "Credentials imported: 1.000.001\nProfiles imported: 3"_s,
         u"Local hosts exported: 1.000.000"_s},
    };
    for (const Case& c : cases)
    {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(BackupCommands::importReportText(report), c.imported);
        EXPECT_TRUE(BackupCommands::exportReportText(report).contains(c.exported))
            << BackupCommands::exportReportText(report).toStdString();
        EXPECT_TRUE(
            BackupCommands::importProgressText(Backup::Progress::Stage::CHECKING, 1000001, 1000001)
                .contains(c.exported.section(u": "_s, 1)))
            << "the progress texts and the report write counts alike";
    }
    QLocale::setDefault(old_default);
}

// The restore's box opens as wide as its widest text: the checking text that follows the
// reading one moves neither the box's edge nor its Cancel.
TEST_F(BackupCommandsTest, RestoreBoxKeepsItsWidthFromTheFirstText)
{
    // The service waits at 1 until the box was measured with the reading text, and at 3 until it
    // was measured with the checking text. Without these stops a fast run could pass a stage
    // between two polls.
    std::atomic_int step = 0;
    QList<int> widths;
    QList<int> cancel_x;
    QStringList labels;
    on_progress_ = [&](QProgressDialog* dialog)
    {
        widths.append(dialog->width());
        cancel_x.append(cancelButton(dialog)->geometry().x());
        if (!labels.contains(dialog->labelText()))
            labels.append(dialog->labelText());
        if (step == 0)
            step = 1;
        else if (step == 2 && dialog->labelText().startsWith(u"Checking"_s))
            step = 3;
    };
    run(
        [&]()
        {
            BackupCommands::runWithProgress(
                nullptr, u"Restore from Backup"_s, &BackupCommands::importProgressText,
                [&](Database&, Backup::Progress* progress)
                {
                    progress->begin(Backup::Progress::Stage::READING, 0);
                    EXPECT_TRUE(waitOnService([&]() { return step == 1; }));
                    // A count with many digits makes the checking text much wider than the reading
                    // one, which is what would push the box's edge outwards.
                    progress->begin(Backup::Progress::Stage::CHECKING, 1000001);
                    progress->step(1000001);
                    step = 2;
                    EXPECT_TRUE(waitOnService([&]() { return step == 3; }));
                    return Backup::Result::CANCELLED;
                });
        });
    const QString count = QLocale().toString(1000001);
    // arg() replaces both %1 with the same number, as the stage stands at its last record.
    EXPECT_EQ(labels, (QStringList{u"Reading the file..."_s,
                                   u"Checking the backup: %1 of %1 records"_s.arg(count)}));
    ASSERT_FALSE(widths.isEmpty());
    // All the entries equal the first one, so the width never changed between polls; the next line
    // checks the same for the position of Cancel.
    EXPECT_EQ(widths.count(widths.first()), widths.size());
    EXPECT_EQ(cancel_x.count(cancel_x.first()), cancel_x.size());
    // Labels may have a font of their own, so the text is measured with theirs and the title with
    // the application's.
    const QFontMetrics metrics(QApplication::font("QLabel"));
    EXPECT_GT(widths.first(), metrics.horizontalAdvance(labels.last()));
    EXPECT_GT(widths.first(),
              QFontMetrics(QApplication::font()).horizontalAdvance(u"Restore from Backup"_s));
}

// A quit while a backup command's box shows is never lost and never a silent cancel: before
// the writing it cancels (the book and the files stay as they were) and the application quits;
// during the writing the quit waits for it. No box follows either way.
TEST_F(BackupCommandsTest, QuitDuringBackupOrRestoreCancelsBeforeWritingOrWaits)
{
    addHost(u"alpha"_s);
    ASSERT_EQ(exportTo(path(u"a.fyrel-backup"_s)).boxes.size(), 1);
    addHost(u"beta"_s);

    // Set by the service once it is being held; the GUI thread sends the quit only after that, so
    // it cannot come before the service's thread runs.
    std::atomic_bool reached = false;
    std::atomic_bool quit_sent = false;
    QStringList boxes_after_quit;
    on_progress_ = [&](QProgressDialog*)
    {
        if (!quit_sent && reached)
        {
            quit_sent = true;
            QCoreApplication::quit();
        }
    };
    // Holds the service on its thread until the quit was sent.
    auto hold = [&]()
    {
        reached = true;
        EXPECT_TRUE(waitOnService([&]() { return quit_sent.load(); }));
    };
    // A quit needs a running application event loop to end, so the body is started from inside
    // exec() by a zero timer. The exit code tells what ended the loop: 0 for the quit, 99 for the
    // guard.
    auto runApplication = [&](const std::function<void()>& body)
    {
        reached = false;
        quit_sent = false;
        QTimer guard;
        guard.setSingleShot(true);
        // If the quit were lost, exec() would never return; after 20 seconds the guard ends it
        // with a code the callers do not accept.
        QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
        guard.start(20000);
        QTimer::singleShot(0, body);
        const int code = QCoreApplication::exec();
        // A quit event still in the queue would end the next exec() before its body had done its
        // work.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        return code;
    };

    // Before the writing: cancelled, and the application quits.
    BackupCommands::setServiceStartForTesting([&](Backup::Progress*) { hold(); });
    bool restored = true;
    Dialogue dialogue;
    EXPECT_EQ(
        runApplication(
            [&]()
            { dialogue = restoreFrom(path(u"a.fyrel-backup"_s), {QMessageBox::Yes}, &restored); }),
        0);
    EXPECT_TRUE(quit_sent);
    EXPECT_FALSE(restored);
    // Only the question was shown: a restore cancelled by the quit adds no message that would hold
    // up the exit.
    EXPECT_EQ(dialogue.boxes, QStringList{BackupCommands::restoreQuestion(false)});
    EXPECT_EQ(hostNames(), (QStringList{u"alpha"_s, u"beta"_s}));

    EXPECT_EQ(runApplication([&]() { dialogue = exportTo(path(u"new.fyrel-backup"_s)); }), 0);
    EXPECT_TRUE(quit_sent);
    EXPECT_TRUE(dialogue.boxes.isEmpty()) << dialogue.boxes.join(u"|"_s).toStdString();
    EXPECT_FALSE(QFile::exists(path(u"new.fyrel-backup"_s)));
    // Left in place, the hook would hold the service before its writing begins.
    BackupCommands::setServiceStartForTesting({});

    // While writing: the service runs to its end, then the application quits.
    bool cancelled = true;
    bool quitting = false;
    Backup::Result result = Backup::Result::DATABASE_ERROR;
    EXPECT_EQ(runApplication(
                  [&]()
                  {
                      result = BackupCommands::runWithProgress(
                          nullptr, u"Restore from Backup"_s, &BackupCommands::importProgressText,
                          [&](Database&, Backup::Progress* progress)
                          {
                              EXPECT_TRUE(progress->beginWriting());
                              hold();
                              std::this_thread::sleep_for(std::chrono::milliseconds(20));
                              cancelled = progress->isCancelled();
                              return Backup::Result::OK;
                          },
                          &quitting);
                  }),
              0);
    EXPECT_TRUE(quit_sent);
    EXPECT_EQ(result, Backup::Result::OK);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(quitting);
}

}  // namespace
