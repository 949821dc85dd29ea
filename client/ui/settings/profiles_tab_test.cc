#include "client/ui/settings/profiles_tab.h"

#include "base/gui/gui_application.h"
#include "client/storage/profile_store.h"
#include "client/ui/sync_ui_test.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/ui_test_util.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace
{

using Config = proto::control::Config;

class ProfilesTabTest : public SyncUiTest
{
protected:
    void SetUp() override
    {
        SyncUiTest::SetUp();
        ASSERT_TRUE(ProfileStore(db()).ensureDefaultProfile());
    }
    void TearDown() override
    {
        tab_.reset();
        SyncUiTest::TearDown();
    }

    void makeTab()
    {
        tab_ = std::make_unique<ProfilesTab>(nullptr);
        tab_->resize(800, 700);
        tab_->show();
        changes_ = std::make_unique<QSignalSpy>(tab_.get(), &ProfilesTab::sig_desktopConfigChanged);
    }

    qint64 addProfile(const QString& name, const Config& desktop = defaultDesktopConfig(),
                      uint32_t udp = ProfileConfig::kUdpAll)
    {
        ProfileConfig profile;
        profile.name = name;
        profile.desktop = desktop;
        profile.udp_methods = udp;
        EXPECT_TRUE(ProfileStore(db()).add(profile));
        return profile.id;
    }
    ProfileConfig stored(qint64 id)
    {
        if (id < 1)
            return ProfileStore(db()).defaultProfile();
        ProfileConfig profile;
        EXPECT_EQ(ProfileStore(db()).find(id, &profile), Database::FindResult::FOUND);
        return profile;
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = tab_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(name); }
    QComboBox* profiles() const { return child<QComboBox>("combo_profile"); }
    QComboBox* resolutions() const { return child<QComboBox>("combo_resolution"); }
    QComboBox* qualities() const { return child<QComboBox>("combo_quality"); }
    QLineEdit* recordDir() const { return child<QLineEdit>("edit_record_dir"); }
    QAction* action(const char* name) const { return child<QAction>(name); }

    QStringList profileTexts() const
    {
        QStringList result;
        for (int i = 0; i < profiles()->count(); ++i) result.append(profiles()->itemText(i));
        return result;
    }
    QStringList messages(const std::function<void()>& action)
    {
        return test::answerMessageBoxes(action);
    }
    void choose(qint64 id) { profiles()->setCurrentIndex(profiles()->findData(id)); }

    // Runs |action| and answers the name dialog with |names| in turn (an empty optional
    // cancels), and every message box with OK; gives the message texts.
    QStringList answerNames(const std::function<void()>& action,
                            std::deque<std::optional<QString>> names)
    {
        QStringList texts;
        QPointer<QInputDialog> answered;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (!modal || !modal->isVisible())
                                 return;
                             if (auto* box = qobject_cast<QMessageBox*>(modal))
                             {
                                 if (box->property("answered").toBool())
                                     return;
                                 box->setProperty("answered", true);
                                 answered = nullptr;
                                 texts.append(box->text());
                                 box->button(QMessageBox::Ok)
                                     ? box->button(QMessageBox::Ok)->click()
                                     : box->reject();
                                 return;
                             }
                             auto* input = qobject_cast<QInputDialog*>(modal);
                             // One answer per showing: after a refusal the same dialog runs again.
                             if (!input || input == answered)
                                 return;
                             answered = input;
                             ++rounds_seen_;
                             if (names.empty() || !names.front())
                             {
                                 input->reject();
                             }
                             else
                             {
                                 input->setTextValue(*names.front());
                                 input->accept();
                             }
                             if (!names.empty())
                                 names.pop_front();
                         });
        rounds_seen_ = 0;
        poll.start();
        action();
        return texts;
    }

    std::unique_ptr<ProfilesTab> tab_;
    std::unique_ptr<QSignalSpy> changes_;
    int rounds_seen_ = 0;
};

TEST_F(ProfilesTabTest, EveryFieldRoundTripsBetweenProfileAndWidgets)
{
    struct BoolField
    {
        const char* widget;
        bool (Config::*get)() const;
        void (Config::*set)(bool);
        bool inverted;
    };
    const BoolField fields[] = {
        {"checkbox_audio", &Config::audio, &Config::set_audio, false},
        {"checkbox_clipboard", &Config::clipboard, &Config::set_clipboard, false},
        {"checkbox_cursor_shape", &Config::cursor_shape, &Config::set_cursor_shape, false},
        {"checkbox_enable_cursor_pos", &Config::cursor_position, &Config::set_cursor_position,
         false},
        {"checkbox_desktop_effects", &Config::effects, &Config::set_effects, true},
        {"checkbox_desktop_wallpaper", &Config::wallpaper, &Config::set_wallpaper, true},
        {"checkbox_lock_at_disconnect", &Config::lock_at_disconnect,
         &Config::set_lock_at_disconnect, false},
        {"checkbox_block_remote_input", &Config::block_input, &Config::set_block_input, false},
        {"checkbox_send_key_combinations", &Config::disable_key_combinations,
         &Config::set_disable_key_combinations, true},
        {"checkbox_preferred_size", &Config::disable_preferred_size,
         &Config::set_disable_preferred_size, true},
        {"checkbox_record_autostart", &Config::record_sessions, &Config::set_record_sessions,
         false},
    };
    const std::pair<const char*, uint32_t> udp_bits[] = {{"checkbox_udp_direct", 1},
                                                         {"checkbox_udp_hole_punching", 2},
                                                         {"checkbox_udp_pcp", 4},
                                                         {"checkbox_udp_natpmp", 8},
                                                         {"checkbox_udp_upnp", 16}};

    makeTab();
    for (const bool value : {true, false})
    {
        for (const BoolField& field : fields)
        {
            SCOPED_TRACE(field.widget);
            SCOPED_TRACE(value);
            Config desktop = defaultDesktopConfig();
            desktop.set_recording_path("/records");
            (desktop.*field.set)(value);
            const qint64 id = addProfile(
                QStringLiteral("%1 %2").arg(QLatin1String(field.widget)).arg(value), desktop);
            messages(
                [&]()
                {
                    tab_->activate();
                    Q_EMIT controller_->sig_profilesChanged();
                });
            choose(id);
            EXPECT_EQ(box(field.widget)->isChecked(), value != field.inverted);

            // Back: the widget's change is the one field that changes in the store.
            box(field.widget)->toggle();
            Config expected = desktop;
            (expected.*field.set)(!value);
            EXPECT_EQ(stored(id).desktop.SerializeAsString(), expected.SerializeAsString());
        }
    }

    for (const auto& [widget, bit] : udp_bits)
    {
        SCOPED_TRACE(widget);
        Config desktop = defaultDesktopConfig();
        desktop.set_recording_path("/records");
        const qint64 id = addProfile(QLatin1String(widget), desktop, bit);
        Q_EMIT controller_->sig_profilesChanged();
        choose(id);
        for (const auto& [other, other_bit] : udp_bits)
            EXPECT_EQ(box(other)->isChecked(), other_bit == bit) << other;
        box(widget)->toggle();
        EXPECT_EQ(stored(id).udp_methods, 0u);
        box(widget)->toggle();
        EXPECT_EQ(stored(id).udp_methods, bit);
    }

    // Resolution, quality and folder.
    Config desktop = defaultDesktopConfig();
    desktop.mutable_preferred_resolution()->set_width(1920);
    desktop.mutable_preferred_resolution()->set_height(1080);
    desktop.set_quality(5);
    desktop.set_recording_path("/srv/records");
    const qint64 id = addProfile(QStringLiteral("screen"), desktop);
    Q_EMIT controller_->sig_profilesChanged();
    choose(id);
    EXPECT_EQ(resolutions()->currentText(), QStringLiteral("1920x1080"));
    EXPECT_EQ(qualities()->currentText(), QStringLiteral("Medium"));
    EXPECT_EQ(recordDir()->text(), QStringLiteral("/srv/records"));
    qualities()->setCurrentIndex(qualities()->findText(QStringLiteral("High")));
    EXPECT_EQ(stored(id).desktop.quality(), 10u);
    resolutions()->setCurrentIndex(0);
    EXPECT_FALSE(stored(id).desktop.has_preferred_resolution());
    EXPECT_FALSE(stored(id).desktop.has_preferred_size());
}

TEST_F(ProfilesTabTest, EachChangeSavesOnceAndShowingNeverSaves)
{
    Config odd = defaultDesktopConfig();
    odd.mutable_preferred_resolution()->set_width(1024);
    odd.mutable_preferred_resolution()->set_height(600);
    odd.set_quality(7);
    const qint64 odd_id = addProfile(QStringLiteral("Odd"), odd);
    Config zero = defaultDesktopConfig();
    zero.mutable_preferred_resolution()->set_width(0);
    zero.mutable_preferred_resolution()->set_height(768);
    const qint64 zero_id = addProfile(QStringLiteral("Zero"), zero);
    const qint64 damaged_id = addProfile(QStringLiteral("Damaged"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE profiles SET data=X'ff00ff' WHERE id=%1").arg(damaged_id)));
    const std::string odd_before = stored(odd_id).desktop.SerializeAsString();
    const qint64 odd_time = stored(odd_id).modify_time;

    makeTab();
    EXPECT_EQ(profileTexts(), (QStringList{QStringLiteral("Default"), QStringLiteral("Damaged"),
                                           QStringLiteral("Odd"), QStringLiteral("Zero")}));
    // The default profile: its folder is the movies folder's "Fyrel".
    EXPECT_EQ(recordDir()->text(),
              QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) +
                  QStringLiteral("/Fyrel"));
    EXPECT_FALSE(action("action_rename")->isEnabled());
    EXPECT_FALSE(action("action_delete")->isEnabled());

    choose(odd_id);
    EXPECT_EQ(resolutions()->currentText(), QStringLiteral("1024x600"));
    EXPECT_EQ(resolutions()->currentIndex(), resolutions()->count() - 1);
    EXPECT_EQ(qualities()->currentIndex(), -1);
    EXPECT_TRUE(action("action_rename")->isEnabled());

    choose(zero_id);
    EXPECT_EQ(resolutions()->currentIndex(), 0);
    // The extra size stays listed.
    EXPECT_NE(resolutions()->findText(QStringLiteral("1024x600")), -1);

    const QStringList texts = messages([&]() { choose(damaged_id); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("The profile is damaged. Fix or delete it.")});
    EXPECT_TRUE(box("checkbox_audio")->isChecked());
    EXPECT_TRUE(box("checkbox_udp_upnp")->isChecked());

    EXPECT_EQ(changes_->count(), 0);
    EXPECT_EQ(exchanges(), 0);
    EXPECT_EQ(stored(odd_id).desktop.SerializeAsString(), odd_before);
    EXPECT_EQ(stored(odd_id).modify_time, odd_time);

    // The first change stores all that is shown over the damaged data.
    box("checkbox_clipboard")->toggle();
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(exchanges(), 1);
    ProfileConfig repaired = stored(damaged_id);
    EXPECT_FALSE(repaired.desktop.clipboard());
    EXPECT_EQ(repaired.udp_methods, ProfileConfig::kUdpAll);

    // Quality 7 and a side of 0 are dropped by their profile's next save.
    choose(odd_id);
    box("checkbox_audio")->toggle();
    EXPECT_EQ(stored(odd_id).desktop.quality(), 0u);
    EXPECT_EQ(stored(odd_id).desktop.preferred_resolution().width(), 1024);
    choose(zero_id);
    box("checkbox_audio")->toggle();
    EXPECT_FALSE(stored(zero_id).desktop.has_preferred_resolution());
    // The default folder is stored explicitly after a change.
    EXPECT_EQ(QString::fromStdString(stored(zero_id).desktop.recording_path()),
              recordDir()->text());

    // Typing in the folder saves once, when editing ends.
    const int before = changes_->count();
    recordDir()->setFocus();
    QTest::keyClicks(recordDir(), QStringLiteral("/x"));
    EXPECT_EQ(changes_->count(), before);
    QTest::keyClick(recordDir(), Qt::Key_Return);
    EXPECT_EQ(changes_->count(), before + 1);
    EXPECT_EQ(exchanges(), 4);
}

TEST_F(ProfilesTabTest, NamesAddingRenamingAndDeleting)
{
    Config shown = defaultDesktopConfig();
    shown.set_audio(false);
    shown.set_recording_path("/a");
    const qint64 office = addProfile(QStringLiteral("Office"), shown, 5);
    makeTab();
    choose(office);

    // Blanks only, then 65 characters, then "default", then cancel: nothing added.
    QStringList texts = answerNames([&]() { action("action_add")->trigger(); },
                                    {QStringLiteral("   "), QString(65, QLatin1Char('n')),
                                     QStringLiteral("default"), std::nullopt});
    EXPECT_EQ(texts,
              (QStringList{
                  QStringLiteral("Name cannot be empty."),
                  QStringLiteral("Too long name. The maximum length of the name is 64 characters."),
                  QStringLiteral("A profile with this name already exists.")}));
    EXPECT_EQ(profileTexts().size(), 2);

    // 64 characters, with blanks around: added as a copy of what is shown, and shown.
    const QString long_name(64, QLatin1Char('L'));
    texts = answerNames([&]() { action("action_add")->trigger(); },
                        {QStringLiteral("  ") + long_name + QStringLiteral(" ")});
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(profiles()->currentText(), long_name);
    const qint64 added = profiles()->currentData().toLongLong();
    EXPECT_EQ(stored(added).name, long_name);
    EXPECT_FALSE(stored(added).desktop.audio());
    EXPECT_EQ(stored(added).udp_methods, 5u);
    EXPECT_EQ(stored(added).desktop.recording_path(), "/a");
    EXPECT_EQ(changes_->count(), 0);
    EXPECT_EQ(exchanges(), 1);

    // Renaming to its own name in another case is stored; the settings stay.
    choose(office);
    texts = answerNames([&]() { action("action_rename")->trigger(); }, {QStringLiteral("OFFICE")});
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(stored(office).name, QStringLiteral("OFFICE"));
    EXPECT_EQ(stored(office).udp_methods, 5u);
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("OFFICE"));
    EXPECT_EQ(changes_->count(), 0);
    EXPECT_EQ(exchanges(), 2);

    // Deleting: No keeps it, Yes returns to the default and announces the change.
    test::answerMessageBoxes([&]() { action("action_delete")->trigger(); }, {QMessageBox::No});
    EXPECT_EQ(profileTexts().size(), 3);
    texts =
        test::answerMessageBoxes([&]() { action("action_delete")->trigger(); }, {QMessageBox::Yes});
    EXPECT_EQ(texts,
              QStringList{QStringLiteral("Are you sure you want to delete profile \"OFFICE\"?")});
    EXPECT_EQ(profiles()->currentIndex(), 0);
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(profileTexts().size(), 2);
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(exchanges(), 3);

    // With the default profile current, rename and delete do nothing.
    EXPECT_FALSE(action("action_delete")->isEnabled());
    answerNames(
        [&]()
        {
            QMetaObject::invokeMethod(tab_.get(), "onRenameProfile", Qt::DirectConnection);
            QMetaObject::invokeMethod(tab_.get(), "onDeleteProfile", Qt::DirectConnection);
        },
        {});
    EXPECT_EQ(rounds_seen_, 0);
    EXPECT_EQ(profileTexts().size(), 2);
}

TEST_F(ProfilesTabTest, NameDialogIsWideEnoughForItsTitle)
{
    const qint64 office = addProfile(QStringLiteral("Office"));
    makeTab();
    for (const char* name : {"action_add", "action_rename"})
    {
        SCOPED_TRACE(name);
        choose(office);
        int width = 0;
        int title_width = 0;
        test::withModal(
            [&]()
            {
                action(name)->trigger();
                return 0;
            },
            [&](QWidget* modal)
            {
                width = modal->width();
                title_width = modal->fontMetrics().horizontalAdvance(modal->windowTitle());
                qobject_cast<QDialog*>(modal)->reject();
            });
        EXPECT_GE(width, 360);
        EXPECT_GT(width, title_width * 2);
    }
}

TEST_F(ProfilesTabTest, SynchronisedChangesRedrawOnlyWhatMoved)
{
    const qint64 shown = addProfile(QStringLiteral("Shown"));
    const qint64 other = addProfile(QStringLiteral("Other"));
    makeTab();
    choose(shown);

    // A change the user has not saved yet marks what a redraw would undo.
    {
        const QSignalBlocker blocker(box("checkbox_audio"));
        box("checkbox_audio")->setChecked(false);
    }
    ProfileConfig changed = stored(other);
    changed.name = QStringLiteral("Other renamed");
    ASSERT_TRUE(ProfileStore(db()).modify(changed));
    Q_EMIT controller_->sig_profilesChanged();
    EXPECT_FALSE(box("checkbox_audio")->isChecked());
    EXPECT_TRUE(profileTexts().contains(QStringLiteral("Other renamed")));
    EXPECT_EQ(profiles()->currentData().toLongLong(), shown);

    ProfileConfig received = stored(shown);
    received.desktop.set_clipboard(false);
    ASSERT_TRUE(ProfileStore(db()).modify(received));
    ASSERT_TRUE(exec(
        QStringLiteral("UPDATE profiles SET modify_time=modify_time+100 WHERE id=%1").arg(shown)));
    Q_EMIT controller_->sig_profilesChanged();
    EXPECT_TRUE(box("checkbox_audio")->isChecked());
    EXPECT_FALSE(box("checkbox_clipboard")->isChecked());

    ASSERT_TRUE(ProfileStore(db()).remove(shown));
    const QStringList texts = messages([&]() { Q_EMIT controller_->sig_profilesChanged(); });
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(changes_->count(), 0);
    EXPECT_EQ(exchanges(), 0);
}

TEST_F(ProfilesTabTest, PicturesInBothThemes)
{
    makeTab();
    test::takeThemePictures(tab_.get(), QStringLiteral("profiles-tab"));
}

}  // namespace
