// The export and import dialogs of the vault, over a real address book and real files; the
// files are also read and written by an independent implementation.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/ui/credentials/credential_export_dialog.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/file_dialog.h"
#include "client/ui/progress_runner.h"
#include "client/ui/sync_ui_test.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "messages/storage.pb.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

using Type = CredentialConfig::Type;

// The Python reference script writes its product entry and its OS entry under these guids, and the
// import test looks both up by them, so they must change together with the script.
constexpr char kPythonProductGuid[] = "6f9619ff-8b86-4d01-b42d-00c04fc964ff";
constexpr char kPythonOsGuid[] = "1b4e28ba-2fa1-41d2-883f-0016d3cca427";

// One message box as it was when answered. The format is kept beside the text because text()
// returns the tags either way; only the format tells whether the user sees them as written or
// rendered.
struct Shown
{
    QString text;
    Qt::TextFormat format;
};

// Shared ground for the tests of both dialogs. File dialogs are replaced by canned answers,
// message boxes are clicked by a timer, and widgets are reached by object name, so renaming one in
// a form breaks the lookups here.
class CredentialFileDialogsTest : public SyncUiTest
{
protected:
    void SetUp() override
    {
        SyncUiTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        // Both file dialog hooks capture this fixture, so TearDown() has to clear them before the
        // object goes away.
        FileDialog::setSaveDialogForTesting(
            [this](QWidget*, const QString&, const QString&, const QString&, QString*)
            {
                ++file_dialogs_;
                return save_answer_;
            });
        FileDialog::setOpenDialogForTesting(
            [this](QWidget*, const QString&, const QString&, const QString&, QString*)
            {
                ++file_dialogs_;
                return open_answer_;
            });
        // Every step shows its box, however short.
        ProgressRunner::setDelayForTesting(std::chrono::milliseconds(0));
    }
    // Puts back all the static hooks, which would otherwise carry over into the next test. The
    // entry hook in particular can refer to local variables of a test body that has already ended,
    // so no import may run between that end and this reset.
    void TearDown() override
    {
        ProgressRunner::setDelayForTesting(ProgressRunner::kDelay);
        ProgressRunner::setOperationStartForTesting({});
        CredentialImportDialog::setEntryStartForTesting({});
        FileDialog::setSaveDialogForTesting({});
        FileDialog::setOpenDialogForTesting({});
        SyncUiTest::TearDown();
    }

    // Only builds a path inside the temporary folder; nothing is created there.
    QString file(const QString& name) const { return files_.filePath(name); }

    // Searches the whole widget tree below |dialog| by type and object name. It returns a value,
    // and gtest's ASSERT macros need a void function, so a failed lookup is recorded with its name
    // and null is returned.
    template <typename T>
    static T* child(QWidget* dialog, const char* name)
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QTreeWidget* tree(QWidget* dialog)
    {
        return child<QTreeWidget>(dialog, "tree_credentials");
    }
    // Flattens the two-level tree into lines that can be compared in one go: a group gives its
    // title, an entry gives two spaces and its columns joined by bars. In the export dialog "Lab"
    // becomes "  Lab|Lab user". An empty last column still leaves its bar, as in "  Broken|".
    static QStringList rows(QWidget* dialog)
    {
        QStringList result;
        QTreeWidget* view = tree(dialog);
        for (int g = 0; g < view->topLevelItemCount(); ++g)
        {
            QTreeWidgetItem* group = view->topLevelItem(g);
            result.append(group->text(0));
            for (int i = 0; i < group->childCount(); ++i)
            {
                QStringList columns;
                // The column count comes from the view because the dialogs differ: the import tree
                // has a third column that says New or Exists.
                for (int c = 0; c < view->columnCount(); ++c)
                    columns.append(group->child(i)->text(c));
                result.append(QStringLiteral("  ") + columns.join(QLatin1Char('|')));
            }
        }
        return result;
    }

    // Runs |action| and answers each message box with the next of |answers| (OK when used up),
    // noting its text and format.
    static std::vector<Shown> answer(const std::function<void()>& action,
                                     std::deque<QMessageBox::StandardButton> answers = {})
    {
        // A message box blocks |action| inside a loop of its own, so the answers have to come from
        // a timer, which that nested loop keeps serving.
        std::vector<Shown> shown;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             // Other modal windows, such as the dialog under test or a progress
                             // box, fail the cast and are left alone.
                             auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             // The mark keeps a later tick from answering the same box again,
                             // which would use up an answer meant for the next one and list the
                             // text twice.
                             if (!box || !box->isVisible() || box->property("answered").toBool())
                                 return;
                             box->setProperty("answered", true);
                             shown.push_back({box->text(), box->textFormat()});
                             QMessageBox::StandardButton button = QMessageBox::Ok;
                             if (!answers.empty())
                             {
                                 button = answers.front();
                                 answers.pop_front();
                             }
                             // button() returns null for a button the box does not have, so each
                             // answer, and the default OK, must be one that the box offers.
                             box->button(button)->click();
                         });
        poll.start();
        // Returns once the last box has been closed, so the list is complete by then. An action
        // that shows no box gives an empty list.
        action();
        return shown;
    }
    static QStringList texts(const std::vector<Shown>& shown)
    {
        QStringList result;
        for (const Shown& s : shown) result.append(s.text);
        return result;
    }

    // The export dialog, loaded.
    std::unique_ptr<CredentialExportDialog> openExport()
    {
        auto dialog = std::make_unique<CredentialExportDialog>(nullptr);
        dialog->show();
        // The vault is read when the loop first turns. Without this turn the tree would still be
        // empty when a test looks at it.
        QCoreApplication::processEvents();
        return dialog;
    }
    static QPushButton* saveButton(QWidget* dialog)
    {
        // Asks for the standard button rather than a label, so the wording on it does not matter.
        return child<QDialogButtonBox>(dialog, "button_box")->button(QDialogButtonBox::Save);
    }
    static void setPassword(QWidget* dialog, const QString& password)
    {
        // Sets the password directly, while openImport() types it key by key.
        child<PasswordEdit>(dialog, "edit_password")->setPassword(SecureString(password));
    }

    // The import dialog with |path| opened under |password|; gives the messages shown.
    QStringList openImport(CredentialImportDialog* dialog, const QString& path,
                           const QString& password)
    {
        // A path that differs from the current one also empties the tree, so the rows of an
        // earlier file are gone before the new one is opened.
        child<QLineEdit>(dialog, "edit_file")->setText(path);
        auto* edit = child<PasswordEdit>(dialog, "edit_password");
        edit->setFocus();
        // With everything selected the typed keys replace the old password. Without it, a second
        // call in the same dialog would add the new password to the previous one.
        edit->selectAll();
        QTest::keyClicks(edit, password);
        // Each box is answered with OK. An empty result means the file opened without a message,
        // which the tests take as success.
        return texts(answer([&]() { child<QPushButton>(dialog, "button_open")->click(); }));
    }
    // Goes by the visible label, so it finds the button only while the text is exactly "Import".
    static QPushButton* importButton(QWidget* dialog)
    {
        for (QAbstractButton* button : child<QDialogButtonBox>(dialog, "button_box")->buttons())
        {
            if (button->text() == QStringLiteral("Import"))
                return static_cast<QPushButton*>(button);
        }
        return nullptr;
    }

    // Reads an exported file with the Python reference script, so a mistake shared by this
    // program's writer and reader would still show. The result has one line per entry with its
    // fields separated by tabs.
    QStringList pythonRead(const QString& path, const QString& password)
    {
        QProcess reader;
        reader.start(
            test::python3(),
            {test::sourceDir() + QStringLiteral("/tests/reference/credentials_reference.py"),
             test::binaryDir(), QStringLiteral("read"), path, password});
        // Allows the script 30 seconds. If it fails, its error output goes into the test's
        // message.
        EXPECT_TRUE(reader.waitForFinished(30000));
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        // Skipping empty parts drops the piece after the final line break, so the size of the list
        // is the number of entries.
        return QString::fromUtf8(reader.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // gtest builds a new fixture for each test, so every test has its own folder, removed with the
    // fixture.
    QTemporaryDir files_;
    // What the next save dialog returns. An empty string counts as a cancelled dialog.
    QString save_answer_;
    QString open_answer_;
    // Counts open and save dialogs together. A test that expects 0 shows that the password check
    // stopped the export before a file was asked for.
    int file_dialogs_ = 0;
};

// A group appears only when it has entries, so an empty vault gives no top-level items at all, and
// Save has nothing to enable it.
TEST_F(CredentialFileDialogsTest, ExportOfAnEmptyVault)
{
    auto dialog = openExport();
    EXPECT_EQ(tree(dialog.get())->topLevelItemCount(), 0);
    EXPECT_FALSE(saveButton(dialog.get())->isEnabled());
    child<QDialogButtonBox>(dialog.get(), "button_box")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// Takes a single dialog from its first display to the written file. The steps build on each other:
// the password checks need the entries that "check all" leaves checked, as Save is disabled
// without any.
TEST_F(CredentialFileDialogsTest, ExportGroupsChecksAndPasswords)
{
    test::addCredential(QStringLiteral("Office"));
    test::addCredential(QStringLiteral("Lab"));
    const qint64 broken = test::addCredential(QStringLiteral("Broken"), Type::OS);
    // Two bytes in place of the stored data make the entry damaged, while its row, name and type
    // remain. That is why it is still listed in its group, but with an empty user name.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'0011' WHERE id=%1").arg(broken)));

    auto dialog = openExport();
    // "Office" was added before "Lab" but is listed after it, so the rows are not in the order of
    // adding.
    EXPECT_EQ(rows(dialog.get()),
              (QStringList{QStringLiteral("Fyrel Credentials"), QStringLiteral("  Lab|Lab user"),
                           QStringLiteral("  Office|Office user"), QStringLiteral("OS Credentials"),
                           QStringLiteral("  Broken|")}));
    QTreeWidgetItem* product = tree(dialog.get())->topLevelItem(0);
    QTreeWidgetItem* os = tree(dialog.get())->topLevelItem(1);
    // An invalid check state means that no box is drawn, which is different from an unchecked one.
    // The group has no box either, since its only entry is damaged.
    EXPECT_FALSE(os->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(os->child(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(os->child(0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(saveButton(dialog.get())->isEnabled());

    // By hand: one entry makes the group partial, both make it checked, and the group
    // passes its state down.
    product->child(0)->setCheckState(0, Qt::Checked);
    // One of the two entries is checked, so the group is partial, and a single entry is enough for
    // Save.
    EXPECT_EQ(product->checkState(0), Qt::PartiallyChecked);
    EXPECT_TRUE(saveButton(dialog.get())->isEnabled());
    product->child(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(product->checkState(0), Qt::Checked);
    // Set on the group, the state goes down to both entries, and with nothing left checked Save is
    // disabled again.
    product->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(product->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(saveButton(dialog.get())->isEnabled());

    child<QPushButton>(dialog.get(), "button_check_all")->click();
    EXPECT_EQ(product->child(1)->checkState(0), Qt::Checked);
    // Setting any check state on a tree item gives it a box, so "check all" has to pass over the
    // damaged entry and its group instead of setting them too.
    EXPECT_FALSE(os->data(0, Qt::CheckStateRole).isValid());

    // Five characters are refused outright, without asking for a file.
    setPassword(dialog.get(), QStringLiteral("abcde"));
    EXPECT_EQ(texts(answer([&]() { saveButton(dialog.get())->click(); })),
              QStringList{QStringLiteral("The password can not be shorter than 6 characters.")});
    EXPECT_EQ(file_dialogs_, 0);

    // Weak ones bring the question: Yes goes back to the field, No goes on to the file.
    const QString question = QStringLiteral(
        "<b>Password you entered does not meet the security requirements!</b><br/>The password "
        "must contain lowercase and uppercase characters, numbers and should not be shorter than "
        "8 characters.<br/>Do you want to enter a different password?");
    // Each password lacks something different: "abcdef" has only six characters and no capital or
    // digit, "abcdefg1" has no capital, "ABCDEFG1" no lowercase letter, and "Abcdefgh" no digit.
    // All have at least six characters, so they get past the outright refusal.
    for (const QString& weak : {QStringLiteral("abcdef"), QStringLiteral("abcdefg1"),
                                QStringLiteral("ABCDEFG1"), QStringLiteral("Abcdefgh")})
    {
        SCOPED_TRACE(weak.toStdString());
        setPassword(dialog.get(), weak);
        EXPECT_EQ(texts(answer([&]() { saveButton(dialog.get())->click(); }, {QMessageBox::Yes})),
                  QStringList{question});
        EXPECT_EQ(file_dialogs_, 0);
    }
    // No, then the file dialog cancelled: still open; a second Save asks again.
    setPassword(dialog.get(), QStringLiteral("abcdef"));
    // Empty, so the save dialog counts as cancelled in both rounds.
    save_answer_.clear();
    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        EXPECT_EQ(texts(answer([&]() { saveButton(dialog.get())->click(); }, {QMessageBox::No})),
                  QStringList{question});
        // The count goes up by one with each round, so every No leads to exactly one file dialog,
        // and the earlier No is not remembered by the next Save.
        EXPECT_EQ(file_dialogs_, attempt);
        EXPECT_TRUE(dialog->isVisible());
    }

    // A strong password and a file: only the two usable entries are written.
    setPassword(dialog.get(), QStringLiteral("Str0ngPassw0rd"));
    save_answer_ = file(QStringLiteral("vault.fyrel-credentials"));
    EXPECT_EQ(
        texts(answer([&]() { saveButton(dialog.get())->click(); })),
        QStringList{QStringLiteral("Export completed successfully.\nCredentials exported: 2")});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // "Broken" would be a third line here if a damaged entry could slip in through "check all".
    const QStringList read = pythonRead(save_answer_, QStringLiteral("Str0ngPassw0rd"));
    ASSERT_EQ(read.size(), 2);
    // Only the end of the line is compared; the field in front of it is left open.
    EXPECT_TRUE(read[0].endsWith(QStringLiteral("\t0\tLab\tLab user\tLab password")));
    EXPECT_TRUE(read[1].endsWith(QStringLiteral("\t0\tOffice\tOffice user\tOffice password")));
    // An export only reads the vault, so there is nothing to exchange.
    EXPECT_EQ(exchanges(), 0);
}

// Exports two entries, removes one from the vault and imports the file twice. The first import
// meets one new and one existing entry, the second meets two existing ones.
TEST_F(CredentialFileDialogsTest, ExportThenImportNewThenExistsKeepingIdsAndGuids)
{
    const qint64 office = test::addCredential(QStringLiteral("Office"));
    const qint64 root = test::addCredential(QStringLiteral("Root"), Type::OS);
    CredentialConfig office_before;
    // The guid has to be noted now, because the entry is removed further down and can then only be
    // recognised by it.
    ASSERT_EQ(CredentialStore(db()).find(office, &office_before), Database::FindResult::FOUND);

    const QString path = file(QStringLiteral("all.fyrel-credentials"));
    {
        auto dialog = openExport();
        child<QPushButton>(dialog.get(), "button_check_all")->click();
        setPassword(dialog.get(), QStringLiteral("Str0ngPassw0rd"));
        save_answer_ = path;
        answer([&]() { saveButton(dialog.get())->click(); });
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
    }

    // Removed from the vault: the file's entries are new and come back under their guids.
    ASSERT_TRUE(CredentialStore(db()).remove(office));
    {
        CredentialImportDialog dialog(nullptr);
        dialog.show();
        // Nothing has been opened yet, so there is nothing to import, and with no file and
        // password entered there is nothing to open.
        EXPECT_FALSE(importButton(&dialog)->isEnabled());
        EXPECT_FALSE(child<QPushButton>(&dialog, "button_open")->isEnabled());
        EXPECT_TRUE(openImport(&dialog, path, QStringLiteral("Str0ngPassw0rd")).isEmpty());
        EXPECT_EQ(rows(&dialog), (QStringList{QStringLiteral("Fyrel Credentials"),
                                              QStringLiteral("  Office|Office user|New"),
                                              QStringLiteral("OS Credentials"),
                                              QStringLiteral("  Root|Root user|Exists")}));
        // Entries of a freshly opened file start out checked, so importing all of them takes a
        // single click.
        EXPECT_EQ(tree(&dialog)->topLevelItem(0)->checkState(0), Qt::Checked);
        const std::vector<Shown> shown = answer([&]() { importButton(&dialog)->click(); });
        EXPECT_EQ(texts(shown),
                  QStringList{QStringLiteral("Import completed successfully.\nCredentials added: "
                                             "1\nCredentials replaced: 1")});
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Two entries were written but only one exchange follows: it is counted per import, not per
    // entry.
    EXPECT_EQ(exchanges(), 1);
    CredentialConfig office_after;
    // Looked up by guid because the entry was added anew, and its row id need not be the one it
    // had before.
    ASSERT_EQ(CredentialStore(db()).findByGuid(office_before.guid, &office_after),
              Database::FindResult::FOUND);
    EXPECT_EQ(office_after.username, QStringLiteral("Office user"));

    // Again: everything exists; ids and guids stay.
    CredentialImportDialog dialog(nullptr);
    dialog.show();
    openImport(&dialog, path, QStringLiteral("Str0ngPassw0rd"));
    EXPECT_EQ(rows(&dialog), (QStringList{QStringLiteral("Fyrel Credentials"),
                                          QStringLiteral("  Office|Office user|Exists"),
                                          QStringLiteral("OS Credentials"),
                                          QStringLiteral("  Root|Root user|Exists")}));
    EXPECT_EQ(texts(answer([&]() { importButton(&dialog)->click(); })),
              QStringList{QStringLiteral("Import completed successfully.\nCredentials added: "
                                         "0\nCredentials replaced: 2")});
    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    ASSERT_EQ(all.size(), 2);
    // Compared with the id from after the first import. An import that replaced an entry by
    // removing and adding it would show up here as a changed id.
    EXPECT_EQ(all[0].id, office_after.id);
    EXPECT_EQ(all[0].guid, office_before.guid);
    EXPECT_EQ(all[1].id, root);
    EXPECT_EQ(exchanges(), 2);
}

// The file comes from the Python script, and one of its entries meets a vault entry with the same
// guid but another type. The match goes by guid alone, and the vault's type wins over the file's.
TEST_F(CredentialFileDialogsTest, ImportOfAForeignFileKeepsStoredTypes)
{
    const QString path = file(QStringLiteral("python.fyrel-credentials"));
    QProcess writer;
    writer.start(test::python3(),
                 {test::sourceDir() + QStringLiteral("/tests/reference/credentials_reference.py"),
                  test::binaryDir(), QStringLiteral("write"), path, QStringLiteral("Secret99")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    // A product entry of this vault shares its guid with the file's OS entry.
    CredentialConfig product;
    product.guid = QString::fromLatin1(kPythonOsGuid);
    product.type = Type::ACCESS;
    product.name = QStringLiteral("Host login");
    product.username = QStringLiteral("operator");
    product.password = SecureString(QStringLiteral("old"));
    // The store puts the new row's id into |product|, and the lookup after the import depends on
    // it.
    ASSERT_TRUE(CredentialStore(db()).add(product));

    CredentialImportDialog dialog(nullptr);
    dialog.show();
    EXPECT_TRUE(openImport(&dialog, path, QStringLiteral("Secret99")).isEmpty());
    // The rows are grouped by the type in the file: "OS account" stands under the OS entries
    // although the vault holds the same guid as a product entry.
    EXPECT_EQ(rows(&dialog),
              (QStringList{
                  QStringLiteral("Fyrel Credentials"), QStringLiteral("  Python vault|py-user|New"),
                  QStringLiteral("OS Credentials"), QStringLiteral("  OS account|root|Exists")}));
    answer([&]() { importButton(&dialog)->click(); });
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    CredentialConfig replaced;
    ASSERT_EQ(CredentialStore(db()).find(product.id, &replaced), Database::FindResult::FOUND);
    // The type is the one field that stays. Name and password are taken from the file: "Host
    // login" becomes "OS account" and "old" becomes "r00t".
    EXPECT_EQ(replaced.type, Type::ACCESS);
    EXPECT_EQ(replaced.name, QStringLiteral("OS account"));
    EXPECT_EQ(replaced.password.toString(), QStringLiteral("r00t"));
    CredentialConfig added;
    ASSERT_EQ(CredentialStore(db()).findByGuid(QString::fromLatin1(kPythonProductGuid), &added),
              Database::FindResult::FOUND);
    EXPECT_EQ(added.username, QStringLiteral("py-user"));
    // The bytes c3 a4 are one letter in UTF-8, so this password has five characters in six bytes.
    // It shows that text outside ASCII passes between the two implementations unchanged.
    EXPECT_EQ(added.password.toString(), QString::fromUtf8("sn\xc3\xa4ke"));
}

// One dialog goes through three kinds of failure, each with its own message, and then opens the
// file properly. This also shows that a failed attempt leaves the dialog usable.
TEST_F(CredentialFileDialogsTest, OpeningFailuresAndPathChanges)
{
    const QString path = file(QStringLiteral("one.fyrel-credentials"));
    CredentialConfig entry;
    entry.name = QStringLiteral("Office");
    entry.username = QStringLiteral("bob");
    entry.password = SecureString(QStringLiteral("pw"));
    entry.guid = QStringLiteral("11111111-2222-3333-4444-555555555555");
    // Written by calling the file code directly, so the vault stays empty and no export dialog is
    // involved.
    ASSERT_EQ(CredentialFile::exportToFile({entry}, path, SecureString(QStringLiteral("Right123"))),
              CredentialFile::Result::OK);
    QFile junk(file(QStringLiteral("junk")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a credentials file");
    junk.close();

    CredentialImportDialog dialog(nullptr);
    dialog.show();

    EXPECT_EQ(
        openImport(&dialog, path, QStringLiteral("Wrong123")),
        QStringList{QStringLiteral("Unable to decrypt the file with the specified password.")});
    auto* password = child<PasswordEdit>(&dialog, "edit_password");
    // The whole password is selected after the failure, so the user can type over it at once.
    EXPECT_EQ(password->selectedText().size(), password->text().size());
    EXPECT_EQ(tree(&dialog)->topLevelItemCount(), 0);
    EXPECT_FALSE(importButton(&dialog)->isEnabled());

    EXPECT_EQ(openImport(&dialog, file(QStringLiteral("missing")), QStringLiteral("x")),
              QStringList{QStringLiteral("Unable to read the file.")});
    EXPECT_EQ(openImport(&dialog, junk.fileName(), QStringLiteral("x")),
              QStringList{QStringLiteral("The file is not a valid credentials file.")});

    // Browsing puts the chosen file in and moves on to the password.
    open_answer_ = path;
    // The file dialog is the hook from SetUp(), which returns the path set just before.
    child<QAbstractButton>(&dialog, "button_browse")->click();
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_file")->text(), path);
    EXPECT_TRUE(openImport(&dialog, path, QStringLiteral("Right123")).isEmpty());
    // The file holds one entry, so there is one group and no empty one for the OS type.
    EXPECT_EQ(tree(&dialog)->topLevelItemCount(), 1);
    EXPECT_TRUE(importButton(&dialog)->isEnabled());

    // Unchecking the group disables Import; a changed path empties the tree.
    child<QPushButton>(&dialog, "button_check_none")->click();
    EXPECT_FALSE(importButton(&dialog)->isEnabled());
    child<QPushButton>(&dialog, "button_check_all")->click();
    EXPECT_TRUE(importButton(&dialog)->isEnabled());
    // The rows came from the file at the old path. If they stayed, Import would write entries that
    // the path on display does not describe.
    child<QLineEdit>(&dialog, "edit_file")->setText(path + QLatin1Char('x'));
    EXPECT_EQ(tree(&dialog)->topLevelItemCount(), 0);
    EXPECT_FALSE(importButton(&dialog)->isEnabled());
    // Opening files and changing checks never touches the vault; only an import leads to an
    // exchange.
    EXPECT_EQ(exchanges(), 0);
}

// The file has three product entries and one OS entry, so the tests can tell a group that is
// partly checked from one that is full or empty, and one group from the other.
TEST_F(CredentialFileDialogsTest, ImportGroupBoxesAndEntriesFollowEachOther)
{
    QList<CredentialConfig> entries;
    for (const char* name : {"alpha", "beta", "gamma", "desk"})
    {
        CredentialConfig entry;
        entry.name = QString::fromUtf8(name);
        entry.username = QStringLiteral("user");
        entry.password = SecureString(QStringLiteral("pw"));
        // Entries are matched by guid, so each needs its own to count as a separate new entry.
        entry.guid = makeGuid();
        if (entry.name == QStringLiteral("desk"))
            entry.type = CredentialConfig::Type::OS;
        entries.append(entry);
    }
    const QString path = file(QStringLiteral("four.fyrel-credentials"));
    ASSERT_EQ(CredentialFile::exportToFile(entries, path, SecureString(QStringLiteral("Right123"))),
              CredentialFile::Result::OK);

    CredentialImportDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(openImport(&dialog, path, QStringLiteral("Right123")).isEmpty());
    ASSERT_EQ(tree(&dialog)->topLevelItemCount(), 2);
    QTreeWidgetItem* product = tree(&dialog)->topLevelItem(0);
    QTreeWidgetItem* os = tree(&dialog)->topLevelItem(1);
    ASSERT_EQ(product->childCount(), 3);
    EXPECT_EQ(product->checkState(0), Qt::Checked);

    // A group's box takes its entries along; Import follows what is left checked.
    product->setCheckState(0, Qt::Unchecked);
    for (int i = 0; i < product->childCount(); ++i)
        EXPECT_EQ(product->child(i)->checkState(0), Qt::Unchecked) << i;
    // "desk" in the other group is still checked. Import depends on the entries of both groups,
    // not on the one that was just changed.
    EXPECT_TRUE(importButton(&dialog)->isEnabled());
    os->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(os->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(importButton(&dialog)->isEnabled());

    // An entry's box goes up into its group's.
    product->child(1)->setCheckState(0, Qt::Checked);
    // One of three entries is checked, so the group is partial. Unchecking that one brings the
    // group back to unchecked, not to partial.
    EXPECT_EQ(product->checkState(0), Qt::PartiallyChecked);
    EXPECT_TRUE(importButton(&dialog)->isEnabled());
    product->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(product->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(importButton(&dialog)->isEnabled());

    child<QPushButton>(&dialog, "button_check_all")->click();
    EXPECT_EQ(product->checkState(0), Qt::Checked);
    EXPECT_EQ(os->child(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(importButton(&dialog)->isEnabled());
    child<QPushButton>(&dialog, "button_check_none")->click();
    EXPECT_EQ(product->child(2)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(importButton(&dialog)->isEnabled());

    // Only what is checked is imported.
    product->child(0)->setCheckState(0, Qt::Checked);
    // Checking the OS group brings "desk" along. With "alpha" checked by hand, two of the four
    // entries are imported, and the product group is only partial.
    os->setCheckState(0, Qt::Checked);
    EXPECT_EQ(texts(answer([&]() { importButton(&dialog)->click(); })),
              QStringList{QStringLiteral(
                  "Import completed successfully.\nCredentials added: 2\nCredentials "
                  "replaced: 0")});
    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    QStringList names;
    for (const CredentialConfig& entry : all) names.append(entry.name);
    // Sorted so that the comparison does not depend on the order in which the store lists entries.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("desk")}));
}

// The second of three writes fails. What was written before it stays, what comes after it is not
// tried, and the message names the entry that failed.
TEST_F(CredentialFileDialogsTest, ImportInterruptedAtItsSecondEntry)
{
    QList<CredentialConfig> entries;
    for (const char* name : {"alpha", "beta <b>bold</b> & co", "gamma"})
    {
        // The middle name carries tags and an ampersand, so a message box that rendered its text
        // would show something other than the name.
        CredentialConfig entry;
        entry.name = QString::fromUtf8(name);
        entry.username = QStringLiteral("user");
        entry.password = SecureString(QStringLiteral("pw"));
        entry.guid = makeGuid();
        entries.append(entry);
    }
    const QString path = file(QStringLiteral("three.fyrel-credentials"));
    ASSERT_EQ(CredentialFile::exportToFile(entries, path, SecureString(QStringLiteral("Right123"))),
              CredentialFile::Result::OK);
    // SQLite refuses just the insert of the entry whose name contains "beta". ABORT undoes only
    // that statement, so "alpha", written earlier, is not affected.
    ASSERT_TRUE(exec(QStringLiteral(
        "CREATE TRIGGER refuse_beta BEFORE INSERT ON credentials WHEN NEW.name LIKE '%beta%' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    CredentialImportDialog dialog(nullptr);
    dialog.show();
    openImport(&dialog, path, QStringLiteral("Right123"));
    const std::vector<Shown> shown = answer([&]() { importButton(&dialog)->click(); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].text,
        QStringLiteral("Unable to write credentials \"beta <b>bold</b> & co\". The import was "
                       "interrupted.\nCredentials added: 1\nCredentials replaced: 0"));
    // The name comes from the file and is shown as written.
    EXPECT_EQ(shown[0].format, Qt::PlainText);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    // "gamma" would have passed the trigger. That it is absent shows that the import stops at the
    // first failure instead of skipping the entry.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].name, QStringLiteral("alpha"));
    // The import failed as a whole, yet "alpha" changed the vault, so an exchange is still due.
    EXPECT_EQ(exchanges(), 1);
}

// The long steps run on a thread of their own while the window's loop turns. Here the window's
// own connection holds the vault while the import writes, and only a turn of the window's loop,
// with the progress box up, lets it go: writes made on the window's thread would wait out the
// lock and fail.
TEST_F(CredentialFileDialogsTest, ImportWritesOffTheWindowThread)
{
    QList<CredentialConfig> entries;
    for (const char* name : {"alpha", "beta"})
    {
        CredentialConfig entry;
        entry.name = QString::fromUtf8(name);
        entry.username = QStringLiteral("user");
        entry.password = SecureString(QStringLiteral("pw"));
        entry.guid = makeGuid();
        entries.append(entry);
    }
    const QString path = file(QStringLiteral("two.fyrel-credentials"));
    ASSERT_EQ(CredentialFile::exportToFile(entries, path, SecureString(QStringLiteral("Right123"))),
              CredentialFile::Result::OK);

    CredentialImportDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(openImport(&dialog, path, QStringLiteral("Right123")).isEmpty());

    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so the
    // import's own connection is held up from its first entry. It comes after the file is opened,
    // so that only the import meets the lock.
    ASSERT_TRUE(exec(QStringLiteral("BEGIN IMMEDIATE")));
    bool locked = true;
    QStringList boxes;
    QTimer release;
    release.setInterval(5);
    QObject::connect(&release, &QTimer::timeout,
                     [&]()
                     {
                         for (QProgressDialog* box : dialog.findChildren<QProgressDialog*>())
                         {
                             // The condition on |locked| makes the commit happen once, so |boxes|
                             // ends up with a single label however long the box stays up.
                             if (locked && box->isVisible())
                             {
                                 boxes.append(box->labelText());
                                 // If the commit fails, |locked| stays true and the next tick
                                 // tries again.
                                 locked = !exec(QStringLiteral("COMMIT"));
                             }
                         }
                     });
    release.start();
    // Two timers run during this click: |release| frees the vault, and the one in answer() closes
    // the final message.
    const QStringList shown = texts(answer([&]() { importButton(&dialog)->click(); }));
    release.stop();
    // Reached with the lock still held only if no progress box was seen or the commit failed. The
    // transaction must not stay open into TearDown().
    if (locked)
        exec(QStringLiteral("ROLLBACK"));

    ASSERT_EQ(boxes.size(), 1);
    // Only the beginning is compared, because the label goes on with the count of written entries.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Importing the credentials")))
        << boxes[0].toStdString();
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "Import completed successfully.\nCredentials added: 2\nCredentials "
                         "replaced: 0")});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    EXPECT_EQ(all.size(), 2);
    EXPECT_EQ(exchanges(), 1);
}

// Failures of the steps that run off the window's thread end as they did on it, and change
// nothing: a file of millions of empty records is refused, an export to a folder that does not
// exist leaves the dialog open.
TEST_F(CredentialFileDialogsTest, FailuresOffTheWindowThreadChangeNothing)
{
    test::addCredential(QStringLiteral("Office"));

    const QByteArray salt(32, '\x33');
    // The key is derived from the password and the salt, and the salt goes into the file below, so
    // the dialog arrives at the same key when the password is typed.
    const SecureByteArray key =
        PasswordHash::hash(PasswordHash::ARGON2ID, SecureString(QStringLiteral("Right123")), salt);
    QByteArray content;
    content.reserve(4000000);
    // The explicit length is needed because the second byte is zero, and a plain C string would
    // end before it. Two million records of two bytes fill the 4,000,000 bytes reserved above.
    for (int i = 0; i < 2000000; ++i) content.append("\x0a\x00", 2);
    DataCryptor cryptor(key);
    proto::storage::CredentialFile message;
    message.set_salt(salt.toStdString());
    // Encrypted under the same key as the data, so the password is accepted and the refusal comes
    // from the records, not from the decryption.
    message.set_verifier(
        cryptor.encrypt(Random::byteArray(32)).value_or(QByteArray()).toStdString());
    message.set_data(cryptor.encrypt(content).value_or(QByteArray()).toStdString());
    message.set_version(1);
    const QString path = file(QStringLiteral("empty-records.fyrel-credentials"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(serialize(message)), serialize(message).size());
    out.close();

    {
        CredentialImportDialog dialog(nullptr);
        dialog.show();
        // This is the message for a bad format. The one about the password would mean that the
        // file was built wrongly and the records were never looked at.
        EXPECT_EQ(openImport(&dialog, path, QStringLiteral("Right123")),
                  QStringList{QStringLiteral("The file is not a valid credentials file.")});
        EXPECT_EQ(tree(&dialog)->topLevelItemCount(), 0);
        EXPECT_FALSE(importButton(&dialog)->isEnabled());
    }

    auto dialog = openExport();
    child<QPushButton>(dialog.get(), "button_check_all")->click();
    setPassword(dialog.get(), QStringLiteral("Str0ngPassw0rd"));
    // The folder "missing" is never created, so the path is accepted by the dialog and the failure
    // comes only when the file is written.
    save_answer_ = file(QStringLiteral("missing/vault.fyrel-credentials"));
    EXPECT_EQ(texts(answer([&]() { saveButton(dialog.get())->click(); })),
              QStringList{QStringLiteral("Unable to write the file.")});
    // The choice of entries and the password are kept, so the user can try another place.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(save_answer_));

    QList<CredentialConfig> all;
    CredentialStore(db()).list(&all);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].name, QStringLiteral("Office"));
    EXPECT_EQ(exchanges(), 0);
}

// A file of |count| new entries named "entry 1" and up, under the password "Right123".
QString writeEntries(const QString& path, int count)
{
    QList<CredentialConfig> entries;
    // Counts from 1, so that after three writes the vault holds "entry 1" to "entry 3", in line
    // with the number in the progress label.
    for (int i = 1; i <= count; ++i)
    {
        CredentialConfig entry;
        entry.name = QStringLiteral("entry %1").arg(i);
        entry.username = QStringLiteral("user");
        entry.password = SecureString(QStringLiteral("pw"));
        entry.guid = makeGuid();
        entries.append(entry);
    }
    EXPECT_EQ(CredentialFile::exportToFile(entries, path, SecureString(QStringLiteral("Right123"))),
              CredentialFile::Result::OK);
    return path;
}

// The names are sorted as text, which matches their numbering only up to 9: "entry 10" would come
// before "entry 2".
QStringList vaultNames()
{
    QList<CredentialConfig> all;
    CredentialStore(Database::instance()).list(&all);
    QStringList names;
    for (const CredentialConfig& entry : all) names.append(entry.name);
    names.sort();
    return names;
}

// Blocks the writing thread before entry |at| until |release| holds.
void holdEntry(qsizetype at, std::atomic_bool* reached, const std::function<bool()>& release)
{
    // The hook gets the number of entries already written. With |at| 3 and five entries it lets
    // the first three through and holds the thread before the fourth. The pointer and the function
    // are copied into it, but what they refer to must live until the import has ended.
    CredentialImportDialog::setEntryStartForTesting(
        [=](qsizetype written)
        {
            if (written != at)
                return;
            *reached = true;
            // The limit of 20 seconds lets a test whose release never comes go on and fail instead
            // of hanging.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!release() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
}

// Searches all top-level windows, so it works for either dialog without being given one. A box
// that exists but is hidden does not count.
QProgressDialog* visibleBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* box = qobject_cast<QProgressDialog*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Cancel stops the import between entries: what was written stays and is offered to the
// synchronisation, and the box says how much.
TEST_F(CredentialFileDialogsTest, ImportCancelledBetweenEntriesKeepsWhatWasWritten)
{
    const QString path = writeEntries(file(QStringLiteral("five.fyrel-credentials")), 5);
    CredentialImportDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(openImport(&dialog, path, QStringLiteral("Right123")).isEmpty());

    // Atomic because two threads use them: the writing thread sets |reached| and reads |clicked|,
    // the window's thread does the reverse.
    std::atomic_bool reached = false;
    std::atomic_bool clicked = false;
    holdEntry(3, &reached, [&]() { return clicked.load(); });
    QStringList labels;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         QProgressDialog* box = visibleBox();
                         // Waits until the writer is held before its fourth entry. A click before
                         // that would stop the import at a number that varies from run to run.
                         if (!box || !reached || clicked)
                             return;
                         labels.append(box->labelText());
                         box->findChild<QPushButton*>()->click();
                         // Set only after the click, as it releases the writer. The other way
                         // round, the fourth entry could be written before the cancel arrived.
                         clicked = true;
                     });
    poll.start();
    const QStringList shown = texts(answer([&]() { importButton(&dialog)->click(); }));
    poll.stop();

    EXPECT_EQ(labels, QStringList{QStringLiteral("Importing the credentials: 3 of 5")});
    // Three of five entries were written before the cancel. The last two are not mentioned as
    // failed, and the dialog counts as rejected although the vault has changed.
    EXPECT_EQ(shown,
              QStringList{QStringLiteral(
                  "The import was cancelled.\nCredentials added: 3\nCredentials replaced: 0")});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(vaultNames(), (QStringList{QStringLiteral("entry 1"), QStringLiteral("entry 2"),
                                         QStringLiteral("entry 3")}));
    EXPECT_EQ(exchanges(), 1);
}

// A quit while a box of the credentials files shows neither cancels the writing silently nor is
// lost: the import and the export run to their end and the application quits after, with no
// box in between.
TEST_F(CredentialFileDialogsTest, QuitDuringImportOrExportWaitsForItThenQuits)
{
    const QString path = writeEntries(file(QStringLiteral("four.fyrel-credentials")), 4);
    std::atomic_bool reached = false;
    std::atomic_bool quit_sent = false;
    QStringList boxes_after_quit;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]()
        {
            // No message box is expected once the quit is sent. One that appears is noted for the
            // checks and closed, since it would otherwise block the run until the guard ends it.
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            {
                boxes_after_quit.append(message->text());
                message->reject();
                return;
            }
            // The quit goes out only while the writer is held and the progress box is up, so it is
            // certain to fall inside the operation. |quit_sent| also lets the writer go on.
            if (!quit_sent && reached && visibleBox())
            {
                quit_sent = true;
                QCoreApplication::quit();
            }
        });
    // The tests normally do without the application's loop, but a quit needs one to end. The
    // return value is that loop's exit code, and the flags are reset first because the function is
    // used twice.
    auto runApplication = [&](const std::function<void()>& body)
    {
        reached = false;
        quit_sent = false;
        boxes_after_quit.clear();
        QTimer guard;
        guard.setSingleShot(true);
        // Code 99 marks a run that hung for 20 seconds; an ordinary quit gives 0.
        QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
        guard.start(20000);
        poll.start();
        // Queued, so the click happens inside the loop that the quit is meant to end, not before
        // it starts.
        QTimer::singleShot(0, body);
        const int code = QCoreApplication::exec();
        poll.stop();
        // A quit event still waiting in the queue would end the second run before its export had
        // begun.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        return code;
    };

    {
        CredentialImportDialog dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(openImport(&dialog, path, QStringLiteral("Right123")).isEmpty());
        // Held halfway, with two of four entries written, so that a cancel caused by the quit
        // would leave the vault short.
        holdEntry(2, &reached, [&]() { return quit_sent.load(); });
        EXPECT_EQ(runApplication([&]() { importButton(&dialog)->click(); }), 0);
        EXPECT_TRUE(quit_sent);
        EXPECT_TRUE(boxes_after_quit.isEmpty())
            << boxes_after_quit.join(QLatin1Char('|')).toStdString();
        // All four are there, so the last two were written after the quit was sent.
        EXPECT_EQ(vaultNames(),
                  (QStringList{QStringLiteral("entry 1"), QStringLiteral("entry 2"),
                               QStringLiteral("entry 3"), QStringLiteral("entry 4")}));
        EXPECT_EQ(exchanges(), 1);
    }

    auto dialog = openExport();
    child<QPushButton>(dialog.get(), "button_check_all")->click();
    setPassword(dialog.get(), QStringLiteral("Str0ngPassw0rd"));
    save_answer_ = file(QStringLiteral("quit.fyrel-credentials"));
    // Holds the export at its start, as the entry hook works for imports only. The wait must not
    // be on the window's thread: the timer that sends the quit runs there and would never fire.
    ProgressRunner::setOperationStartForTesting(
        [&](ProgressRunner::Source*)
        {
            reached = true;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!quit_sent && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    EXPECT_EQ(runApplication([&]() { saveButton(dialog.get())->click(); }), 0);
    // The hook refers to local variables of this test, so it is cleared as soon as the export is
    // over.
    ProgressRunner::setOperationStartForTesting({});
    EXPECT_TRUE(quit_sent);
    EXPECT_TRUE(boxes_after_quit.isEmpty())
        << boxes_after_quit.join(QLatin1Char('|')).toStdString();
    // Four lines under the right password show that the quit did not cut the file short.
    EXPECT_EQ(pythonRead(save_answer_, QStringLiteral("Str0ngPassw0rd")).size(), 4);
}

}  // namespace
