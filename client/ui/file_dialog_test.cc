#include "client/ui/file_dialog.h"

#include "client/settings/user_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Stands in for the dialog: records the folder it was opened in and answers |answer|.
class FileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(u"config"_s));
        auto fake = [this](QWidget*, const QString& caption, const QString& directory,
                           const QString& filter, QString* selected_filter) {
            ++calls_;
            shown_directory_ = directory;
            shown_caption_ = caption;
            shown_filter_ = filter;
            if (selected_filter)
                *selected_filter = u"picked"_s;
            return answer_;
        };
        FileDialog::setOpenDialogForTesting(fake);
        FileDialog::setSaveDialogForTesting(fake);
    }

    void TearDown() override
    {
        FileDialog::setOpenDialogForTesting({});
        FileDialog::setSaveDialogForTesting({});
    }

    QString folder(const QString& name)
    {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QTemporaryDir dir_;
    QString answer_;
    int calls_ = 0;
    QString shown_directory_;
    QString shown_caption_;
    QString shown_filter_;
};

TEST_F(FileDialogTest, StartFolderIsTheRememberedFolderOnlyWhileItExists)
{
    const QString existing = folder(u"existing"_s);
    const QString home = QDir::homePath();

    struct Case
    {
        QString last;
        QString expected;
    } cases[] = {
        {QString(), home},
        {existing, existing},
        {dir_.filePath(u"gone"_s), home},
        // A file is not a folder.
        {dir_.filePath(u"config"_s) + u"/fyrel/client.ini"_s, home},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialog::startDirectory(c.last), c.expected) << c.last.toStdString();
}

TEST_F(FileDialogTest, ChosenFileFolderIsRememberedAcrossOpenAndSave)
{
    const QString a = folder(u"a"_s);
    const QString b = folder(u"b"_s);

    // The first dialog ever starts at home and passes its arguments through.
    answer_ = a + u"/book.fyrel-backup"_s;
    QString selected;
    EXPECT_EQ(FileDialog::getOpenFileName(nullptr, u"Open"_s, u"Backups (*.fyrel-backup)"_s,
                                          &selected),
              answer_);
    EXPECT_EQ(shown_directory_, QDir::homePath());
    EXPECT_EQ(shown_caption_, u"Open"_s);
    EXPECT_EQ(shown_filter_, u"Backups (*.fyrel-backup)"_s);
    EXPECT_EQ(selected, u"picked"_s);
    EXPECT_EQ(UserSettings().lastDirectory(), a);

    // A save path whose file does not exist yet still remembers its folder.
    answer_ = b + u"/new-file.json"_s;
    EXPECT_EQ(FileDialog::getSaveFileName(nullptr, u"Save"_s), answer_);
    EXPECT_EQ(shown_directory_, a);
    EXPECT_EQ(UserSettings().lastDirectory(), b);

    answer_.clear();
    EXPECT_TRUE(FileDialog::getOpenFileName(nullptr, u"Open"_s).isEmpty());
    EXPECT_EQ(shown_directory_, b);
    EXPECT_EQ(calls_, 3);
}

TEST_F(FileDialogTest, CancelAndDeletedFolderKeepTheRememberedValue)
{
    const QString a = folder(u"a"_s);
    UserSettings().setLastDirectory(a);

    answer_.clear();
    EXPECT_TRUE(FileDialog::getSaveFileName(nullptr, u"Save"_s).isEmpty());
    EXPECT_EQ(UserSettings().lastDirectory(), a);

    ASSERT_TRUE(QDir(a).removeRecursively());
    EXPECT_TRUE(FileDialog::getOpenFileName(nullptr, u"Open"_s).isEmpty());
    EXPECT_EQ(shown_directory_, QDir::homePath());
    EXPECT_EQ(UserSettings().lastDirectory(), a);
}

// The dialog the user really gets, not the stand-in: it opens in the remembered folder, or at
// home, wherever the program was started from, and a name typed without an extension comes back
// as typed.
TEST(FileDialogRealTest, OpensInTheRememberedFolderOrHomeAndKeepsATypedName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(u"config"_s));
    const QString home = dir.filePath(u"home"_s);
    const QString remembered = dir.filePath(u"backups"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    for (const QString& path : {home, remembered, elsewhere})
    {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    const QByteArray old_home = qgetenv("HOME");
    const QString old_current = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home));
    ASSERT_TRUE(QDir::setCurrent(elsewhere));

    // Reads the folder the shown dialog is in, types |name| and accepts (or cancels without one).
    auto answer = [](const QString& name, QString* shown)
    {
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [timer, name, shown]()
                         {
                             auto* dialog =
                                 qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                             if (!dialog)
                                 return;
                             timer->deleteLater();
                             *shown = QDir::cleanPath(dialog->directory().absolutePath());
                             if (name.isEmpty())
                             {
                                 dialog->reject();
                                 return;
                             }
                             dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(name);
                             static_cast<QDialog*>(dialog)->accept();
                         });
        timer->start(10);
    };

    const QString filter = u"Fyrel Backup (*.fyrel-backup);;All files (*)"_s;
    QString shown;
    answer(QString(), &shown);
    EXPECT_TRUE(FileDialog::getSaveFileName(nullptr, u"Create Backup"_s, filter).isEmpty());
    EXPECT_EQ(shown.toStdString(), home.toStdString());

    UserSettings().setLastDirectory(remembered);
    answer(u"monday"_s, &shown);
    EXPECT_EQ(FileDialog::getSaveFileName(nullptr, u"Create Backup"_s, filter).toStdString(),
              (remembered + u"/monday"_s).toStdString());
    EXPECT_EQ(shown.toStdString(), remembered.toStdString());

    QDir::setCurrent(old_current);
    qputenv("HOME", old_home);
}

}  // namespace
