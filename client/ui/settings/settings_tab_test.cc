/*
 * Tests the settings tab through its real widgets: a test finds a control by object name, edits or
 * clicks it, and then compares the message boxes shown with what was stored. The fixture gives the
 * tab a database, a settings directory and a router controller of its own, and tests often build a
 * second tab to see what is loaded back. Edits on the general page are staged until the save
 * button is clicked, while the MCP and update pages write at once. Modal dialogs are driven from
 * callbacks, since the click that opens one does not return until it is closed. Some tests replace
 * hooks of the whole process, such as the pkexec path, and put them back at their end.
 */
#include "client/ui/settings/settings_tab.h"

#include "base/gui/gui_application.h"
#include "base/net/scoped_curl.h"
#include "base/process_util.h"
#include "base/update/package_tools.h"
#include "client/router/router_controller.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/master_password.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_row_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"
#include "client/ui/settings/general_settings_saver.h"
#include "client/ui/settings/update_server_dialog.h"
#include "common/ui/password_edit.h"
#include "common/ui/update_dialog.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

using test::answerMessageBoxes;

// Owns the tab and what it depends on. The controller is created before the first tab and
// destroyed after the last one, so a tab never outlives it.
class SettingsTabTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        // Moves the user's INI settings into the test's own directory, so that a run neither reads
        // nor changes the settings of the person who starts it.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(q("config")));
        system_dir_ = data_dir_->filePath(q("system"));
        SettingsTab::setSystemSettingsDirectoryForTesting(system_dir_);
        controller_ = std::make_unique<RouterController>();
        // A stored language from the list: otherwise the first save would change it.
        const auto locales = GuiApplication::instance()->localeList();
        if (!locales.isEmpty())
            UserSettings().setLocale(locales.first().first);
    }

    void TearDown() override
    {
        // The tab goes first, while the controller and the database it works with still exist.
        tab_.reset();
        controller_.reset();
        SettingsTab::setSystemSettingsDirectoryForTesting(QString());
        AddressBookTest::TearDown();
    }

    // The new tab is built before the assignment destroys the previous one, so for a moment both
    // exist. A test that needs the old one gone first calls tab_.reset() itself. Widget pointers
    // taken from the old tab are invalid afterwards.
    SettingsTab* makeTab()
    {
        tab_ = std::make_unique<SettingsTab>(nullptr);
        tab_->resize(1400, 900);
        return tab_.get();
    }

    // Looks a widget up by its object name, so renaming it in the form breaks the tests at run
    // time and not at build time. EXPECT is used because ASSERT can't return from a function that
    // has a result.
    template <class T>
    T* child(const char* name)
    {
        T* widget = tab_->findChild<T*>(q(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QPushButton* saveButton() { return child<QPushButton>("button_save_general"); }

    // Returns the texts of the message boxes that the save brought up. A disabled button ignores
    // click(), so an empty list alone does not prove that a save took place; tests also look at
    // the stored values or at the button.
    QStringList save(std::deque<QMessageBox::StandardButton> answers = {})
    {
        return answerMessageBoxes([&]() { saveButton()->click(); }, std::move(answers));
    }

    // A failed ASSERT here leaves only this helper, not the test that called it, but the test is
    // still marked as failed.
    void storeRouter(const RouterConfig& config) { ASSERT_TRUE(RouterStore(db()).save(config)); }

    RouterConfig storedRouter()
    {
        RouterConfig config;
        EXPECT_EQ(RouterStore(db()).find(&config), Database::FindResult::FOUND);
        return config;
    }

    // An account that passes the checks of the page. The device token has no field in the tab, so
    // finding it again after a save shows that it was carried over from the stored record.
    static RouterConfig account()
    {
        RouterConfig config;
        config.address = q("router.example.org");
        config.username = q("admin");
        config.password = SecureString(q("secret"));
        config.device_token = "token";
        return config;
    }

    QString system_dir_;
    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<SettingsTab> tab_;
};

// Follows the unsaved state from a fresh tab through the pages that write at once to an edit on
// the general page. Ticking the MCP box shows a restart notice, which is why that toggle runs
// inside answerMessageBoxes().
TEST_F(SettingsTabTest, ClosingAsksOnlyAfterAGeneralEdit)
{
    makeTab();
    EXPECT_FALSE(saveButton()->isEnabled());
    EXPECT_TRUE(answerMessageBoxes([&]() { EXPECT_TRUE(tab_->confirmClose()); }).isEmpty());

    // The MCP and Update pages write at once and never make the page dirty.
    answerMessageBoxes([&]() { child<QCheckBox>("checkbox_mcp_enabled")->toggle(); });
    child<QCheckBox>("checkbox_mcp_auto_confirm")->toggle();
    child<QComboBox>("combobox_update_channel")->setCurrentIndex(2);
    child<QCheckBox>("checkbox_check_updates")->toggle();
    EXPECT_FALSE(saveButton()->isEnabled());

    // An edit that is undone is no edit; one that is left asks.
    QLineEdit* name = child<QLineEdit>("edit_display_name");
    // The display name is empty in a new database, so clear() brings the field back to its loaded
    // value, while leaving "x" in it makes a difference.
    name->setText(q("x"));
    EXPECT_TRUE(saveButton()->isEnabled());
    name->clear();
    EXPECT_FALSE(saveButton()->isEnabled());
    EXPECT_FALSE(tab_->hasUnsavedChanges());
    EXPECT_TRUE(answerMessageBoxes([&]() { EXPECT_TRUE(tab_->confirmClose()); }).isEmpty());
    name->setText(q("x"));
    EXPECT_TRUE(saveButton()->isEnabled());
    // No keeps the tab open and the edit in place, so the same question can be asked again and
    // answered with Yes below.
    const QStringList asked =
        answerMessageBoxes([&]() { EXPECT_FALSE(tab_->confirmClose()); }, {QMessageBox::No});
    EXPECT_EQ(asked,
              QStringList{q("The settings have unsaved changes. Close the tab without saving?")});
    answerMessageBoxes([&]() { EXPECT_TRUE(tab_->confirmClose()); }, {QMessageBox::Yes});
}

TEST_F(SettingsTabTest, CategoriesPagesAndStyle)
{
    makeTab();
    auto* stack = child<QStackedWidget>("page_stack");
    EXPECT_EQ(stack->currentIndex(), 0);

    QList<QToolButton*> buttons;
    for (QToolButton* button : child<QWidget>("category_panel")->findChildren<QToolButton*>())
        buttons.append(button);
    // Checked with ASSERT because the next line takes the third button by index.
    ASSERT_EQ(buttons.size(), 3);
    buttons.at(2)->click();
    EXPECT_EQ(stack->currentIndex(), 2);
    // 3 and -1 lie just outside the valid pages 0 to 2; both must be ignored, leaving page 2 in
    // place.
    QMetaObject::invokeMethod(tab_.get(), "onCategoryChanged", Q_ARG(int, 3));
    QMetaObject::invokeMethod(tab_.get(), "onCategoryChanged", Q_ARG(int, -1));
    EXPECT_EQ(stack->currentIndex(), 2);

    // Page content no wider than 960 pixels, centred in a wide tab.
    tab_->resize(2200, 900);
    // Positions and widths mean something only after the tab is shown and the layout has run,
    // hence the event processing here and after each change of page.
    tab_->show();
    QApplication::processEvents();
    for (int page = 0; page < 3; ++page)
    {
        stack->setCurrentIndex(page);
        QApplication::processEvents();
        const char* names[] = {"page_general_content", "page_mcp_content", "page_update_content"};
        auto* content = child<QWidget>(names[page]);
        QWidget* body = content->parentWidget();
        EXPECT_LE(content->width(), 960) << names[page];
        const int left = content->x();
        // QRect::right() is x + width - 1, hence the extra 1. In a body 2000 wide with content of
        // 960 at x 520, right() is 1479 and 2000 - 1479 - 1 gives 520, the same as on the left.
        const int right = body->width() - content->geometry().right() - 1;
        // Two pixels are allowed because an odd remainder can't be split evenly.
        EXPECT_NEAR(left, right, 2) << names[page];
        // Content that filled its page would also have equal margins; a wide margin shows that the
        // limit on the width is really at work.
        EXPECT_GT(left, 100) << names[page];
    }

    // A palette change restyles the categories.
    auto* panel = child<QWidget>("category_panel");
    const QString before = panel->styleSheet();
    EXPECT_TRUE(before.contains(q("QToolButton:checked")));
    QPalette palette = tab_->palette();
    // A colour unlikely to be in a theme, so that finding it in the style sheet proves it came
    // from this palette.
    palette.setColor(QPalette::Highlight, QColor(q("#123456")));
    tab_->setPalette(palette);
    EXPECT_NE(panel->styleSheet(), before);
    // The form is #AARRGGBB: the highlight colour with an alpha of 0x40, which is 64 of 255 or
    // about a quarter opaque.
    EXPECT_TRUE(panel->styleSheet().contains(q("#40123456")));
}

// One save with edits in several groups, then a look at the stored rows, at the fields after the
// save and at a newly built tab.
TEST_F(SettingsTabTest, SaveWritesThePageAndAnnouncesTheLockTimeout)
{
    ASSERT_TRUE(SettingsStore(db()).setLockTimeout(std::chrono::minutes(15)));
    makeTab();
    // No item for 15 minutes: shown as "Do not lock".
    auto* lock = child<QComboBox>("combo_lock_timeout");
    // The item shown is also what a save writes: the stored 15 becomes 0 although nobody touched
    // the box.
    EXPECT_EQ(lock->currentData().toInt(), 0);

    child<QLineEdit>("edit_display_name")->setText(q("Front desk"));
    child<QCheckBox>("checkbox_confirm_close")->setChecked(true);
    child<QLineEdit>("edit_backup_dir")->clear();
    auto* proxy_type = child<QComboBox>("combo_proxy_type");
    proxy_type->setCurrentIndex(proxy_type->findData(4));
    child<QLineEdit>("edit_proxy_address")->setText(q("  socks.lan  "));
    child<QLineEdit>("edit_proxy_username")->setText(q(" user "));

    // The spies are attached after the edits, so they count only what the save itself announces.
    QSignalSpy lock_spy(tab_.get(), &SettingsTab::sig_lockTimeoutChanged);
    QSignalSpy router_spy(tab_.get(), &SettingsTab::sig_routerChanged);
    EXPECT_TRUE(save().isEmpty());
    EXPECT_FALSE(saveButton()->isEnabled());
    // The time-out went from 15 to 0, which is announced once. The router fields were left alone,
    // so no router change is announced.
    EXPECT_EQ(lock_spy.count(), 1);
    EXPECT_EQ(router_spy.count(), 0);

    SettingsStore store(db());
    EXPECT_EQ(store.displayName(), q("Front desk"));
    EXPECT_EQ(store.lockTimeout(), std::chrono::minutes(0));
    EXPECT_TRUE(UserSettings().isConfirmCloseEnabled());
    // The empty backup folder was not stored and is shown again.
    EXPECT_EQ(child<QLineEdit>("edit_backup_dir")->text(), store.backupPath());
    EXPECT_FALSE(store.backupPath().isEmpty());
    ProxyConfig proxy;
    ASSERT_EQ(store.proxyConfig(&proxy), Database::ReadResult::OK);
    // The spaces around the address are cut off, while the user name is stored exactly as typed.
    EXPECT_EQ(proxy.address, q("socks.lan"));
    EXPECT_EQ(proxy.user_name, q(" user "));
    // No router record appears from empty router fields.
    RouterConfig router;
    EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::NOT_FOUND);

    // "No proxy" keeps the typed values in a disabled record, and they come back.
    proxy_type->setCurrentIndex(0);
    EXPECT_FALSE(child<QLineEdit>("edit_proxy_address")->isEnabled());
    save();
    ASSERT_EQ(store.proxyConfig(&proxy), Database::ReadResult::OK);
    EXPECT_FALSE(proxy.enabled);
    // The disabled record holds type 0 and not the 4 saved before; the address is what survives
    // for later use.
    EXPECT_EQ(int(proxy.type), 0);
    EXPECT_EQ(proxy.address, q("socks.lan"));
    // A new tab has to read the database, so the address found below can't be a leftover in the
    // old field.
    tab_.reset();
    makeTab();
    EXPECT_EQ(child<QComboBox>("combo_proxy_type")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>("edit_proxy_address")->text(), q("socks.lan"));
}

// Makes part of a save fail and checks that the other rows are still written, that one message
// covers the failure and that the page stays unsaved.
TEST_F(SettingsTabTest, FailedRowWarnsOnceAndKeepsSaveEnabled)
{
    makeTab();
    child<QLineEdit>("edit_display_name")->setText(q("Blocked"));
    child<QComboBox>("combo_lock_timeout")->setCurrentIndex(2);
    // The trigger aborts inserts of the two named rows and lets others through. A TEMP trigger
    // exists only in the connection that created it, so it works here only because the tab writes
    // through the same one.
    ASSERT_TRUE(
        exec(q("CREATE TEMP TRIGGER fail BEFORE INSERT ON settings WHEN "
               "NEW.name IN ('display_name', 'proxy') BEGIN SELECT RAISE(ABORT, 'no'); END")));
    QSignalSpy lock_spy(tab_.get(), &SettingsTab::sig_lockTimeoutChanged);
    EXPECT_EQ(save(), QStringList{q("Failed to save the settings.")});
    EXPECT_TRUE(saveButton()->isEnabled());
    // The time-out was stored in spite of the failed row, so its change still has to be announced.
    EXPECT_EQ(lock_spy.count(), 1);
    EXPECT_EQ(SettingsStore(db()).lockTimeout(), std::chrono::minutes(5));

    // Not all of it was stored: even the fields as loaded count as unsaved until a save gets
    // through.
    child<QLineEdit>("edit_display_name")->clear();
    child<QComboBox>("combo_lock_timeout")->setCurrentIndex(0);
    EXPECT_TRUE(saveButton()->isEnabled());
    EXPECT_TRUE(tab_->hasUnsavedChanges());
    ASSERT_TRUE(exec(q("DROP TRIGGER fail")));
    // With the trigger gone the save gets through, and the time-out of 5 minutes stored by the
    // failed save is overwritten with 0.
    EXPECT_TRUE(save().isEmpty());
    EXPECT_FALSE(saveButton()->isEnabled());

    // After a save, what it wrote is the baseline: going back to the old value is an edit.
    child<QComboBox>("combo_lock_timeout")->setCurrentIndex(2);
    EXPECT_TRUE(saveButton()->isEnabled());
    child<QComboBox>("combo_lock_timeout")->setCurrentIndex(0);
    EXPECT_FALSE(saveButton()->isEnabled());
}

// The list has to hold the installed locales in the same order, with the code as item data and the
// name as text.
TEST_F(SettingsTabTest, LanguageListOffersEveryLocale)
{
    makeTab();
    auto* language = child<QComboBox>("combo_language");
    const auto locales = GuiApplication::instance()->localeList();
    ASSERT_EQ(language->count(), locales.size());
    for (int i = 0; i < language->count(); ++i)
    {
        EXPECT_EQ(language->itemData(i).toString(), locales[i].first);
        EXPECT_EQ(language->itemText(i), locales[i].second);
    }

    // Qt's English names, untranslated.
    const std::pair<const char*, const char*> names[] = {{"en", "English"},
                                                         {"de", "German"},
                                                         {"fr", "French"},
                                                         {"pt_BR", "Portuguese (Brazil)"},
                                                         {"zh_TW", "Chinese (Taiwan)"}};
    // For a code that is missing from the list findData() gives -1 and itemText(-1) an empty
    // string, so the check fails and prints the code.
    for (const auto& [code, name] : names)
        EXPECT_EQ(language->itemText(language->findData(q(code))), q(name)) << code;
}

// A new language needs a restart and is announced by a message, while a new theme takes effect
// during the save.
TEST_F(SettingsTabTest, LanguageNoticeAndThemeApplied)
{
    makeTab();
    auto* language = child<QComboBox>("combo_language");
    if (language->count() < 2)
        GTEST_SKIP() << "fewer than two languages installed";
    // Picks an entry other than the current one, so the language is sure to change whichever was
    // stored.
    language->setCurrentIndex(language->currentIndex() == 0 ? 1 : 0);
    const QString chosen = language->currentData().toString();
    auto* theme = child<QComboBox>("combo_theme");
    theme->setCurrentIndex(theme->findData(q("dark")));
    EXPECT_EQ(save(), QStringList{q("The new language will be applied after the application is "
                                    "restarted.")});
    EXPECT_EQ(UserSettings().locale(), chosen);
    EXPECT_EQ(UserSettings().theme(), q("dark"));
    // Lightness runs from 0 to 255; a window colour in the lower half means that the dark theme is
    // in use.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);

    // Saving again without changes shows nothing.
    child<QLineEdit>("edit_display_name")->setText(q("again"));
    EXPECT_TRUE(save().isEmpty());
    // The theme belongs to the whole application, so a dark one would stay on for tests that run
    // later in the same process.
    theme->setCurrentIndex(theme->findData(q("light")));
    save();
}

// The input is checked before anything is written: a bad router field also holds back the display
// name, which is valid by itself.
TEST_F(SettingsTabTest, RefusedRouterInputWritesNothing)
{
    makeTab();
    child<QLineEdit>("edit_display_name")->setText(q("not saved"));
    child<QLineEdit>("edit_router_address")->setText(q("router.example.org"));
    // The space is what makes this name invalid; the address and the password pass their checks.
    child<QLineEdit>("edit_router_username")->setText(q("bad name"));
    child<PasswordEdit>("edit_router_password")->setPassword(SecureString(q("pw")));
    const QStringList texts = save();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(q("The user name can not be empty")));
    EXPECT_TRUE(saveButton()->isEnabled());
    EXPECT_NE(SettingsStore(db()).displayName(), q("not saved"));
    // The refused text is selected, as showRouterError() leaves it.
    EXPECT_TRUE(child<QLineEdit>("edit_router_username")->hasSelectedText());

    // With an account stored, clearing the fields is refused too.
    tab_.reset();
    // Stored while no tab exists, so that the next one loads the account when it is built.
    storeRouter(account());
    makeTab();
    child<QLineEdit>("edit_router_address")->clear();
    child<QLineEdit>("edit_router_username")->clear();
    child<PasswordEdit>("edit_router_password")->clear();
    // Three fields are empty, but only the first problem is reported. Without a stored account the
    // same empty fields pass as nothing to save.
    EXPECT_EQ(save(), QStringList{q("An invalid router address was entered.")});
    EXPECT_EQ(storedRouter().address, q("router.example.org"));
}

TEST_F(SettingsTabTest, ProxyTypeWithoutAUsableAddressIsRefusedWhereItIsTyped)
{
    // One attempt to save: the proxy type by its item data, the address as typed, and whether the
    // save must be refused.
    struct Case
    {
        int type;
        const char* address;
        bool refused;
    };
    // Refused are an empty address, one of spaces only and one with a space inside. The last row
    // shows that an empty address is fine when no proxy is chosen.
    const Case cases[] = {
        {0, "", true},
        {4, "   ", true},
        {1, "bad host", true},
        {5, "proxy.lan", false},
        {GeneralSettingsSaver::kNoProxy, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.address << "'");
        makeTab();
        auto* type = child<QComboBox>("combo_proxy_type");
        type->setCurrentIndex(type->findData(c.type));
        auto* address = child<QLineEdit>("edit_proxy_address");
        address->setText(q(c.address));
        // The name is built from the address so that it differs from what is stored when the case
        // begins. In the last case "!" replaces "proxy.lan!" from the case before, which proves
        // that this save really wrote.
        child<QLineEdit>("edit_display_name")->setText(q(c.address) + q("!"));
        const QStringList texts = save();
        if (c.refused)
        {
            EXPECT_EQ(texts, QStringList{q("An invalid proxy address was entered.")});
            // Nothing of the page is written and the user is back in the field.
            EXPECT_NE(SettingsStore(db()).displayName(), q(c.address) + q("!"));
            EXPECT_TRUE(saveButton()->isEnabled());
            // focusWidget() names the child that last asked for the focus even when the window is
            // not active, so the tab need not be shown.
            EXPECT_EQ(tab_->focusWidget(), address);
        }
        else
        {
            EXPECT_TRUE(texts.isEmpty());
            EXPECT_EQ(SettingsStore(db()).displayName(), q(c.address) + q("!"));
        }
        // The next case starts from the stored values and not from fields that this one left
        // behind.
        tab_.reset();
    }
}

TEST_F(SettingsTabTest, ProxyPasswordCanBeShown)
{
    makeTab();
    auto* password = child<PasswordEdit>("edit_proxy_password");
    password->setPassword(SecureString(q("pw")));
    // The switch for showing the password is an action inside the field; the check on the size
    // protects first() below from an empty list.
    ASSERT_EQ(password->actions().size(), 1);
    password->actions().first()->trigger();
    EXPECT_TRUE(password->isShowPassword());
}

// Two saves on one account: a new port and access level keep the device token, a new password
// drops it.
TEST_F(SettingsTabTest, RouterSaveKeepsOrDropsTheDeviceToken)
{
    storeRouter(account());
    makeTab();
    QSignalSpy router_spy(tab_.get(), &SettingsTab::sig_routerChanged);
    auto* level = child<QComboBox>("combo_router_session_type");
    level->setCurrentIndex(level->findData(1u));
    child<QLineEdit>("edit_router_address")->setText(q("router.example.org:8062"));
    EXPECT_TRUE(save().isEmpty());
    // Both edits go out in one save, so there is one announcement and not one per field.
    EXPECT_EQ(router_spy.count(), 1);
    EXPECT_FALSE(saveButton()->isEnabled());
    RouterConfig stored = storedRouter();
    EXPECT_EQ(stored.address, q("router.example.org:8062"));
    EXPECT_EQ(int(stored.session_type), 1);
    EXPECT_EQ(stored.device_token, QByteArray("token"));

    // The only edit of the second save is the password, so the lost token can't be put down to
    // anything else.
    child<PasswordEdit>("edit_router_password")->setPassword(SecureString(q("changed")));
    save();
    stored = storedRouter();
    EXPECT_EQ(stored.password, SecureString(q("changed")));
    EXPECT_TRUE(stored.device_token.isEmpty());
}

TEST_F(SettingsTabTest, UnknownAccessLevelIsKept)
{
    RouterConfig config = account();
    // A level the box has no item for, as a record in the database may hold.
    config.session_type = proto::router::SessionType(4);
    storeRouter(config);
    makeTab();
    EXPECT_EQ(child<QComboBox>("combo_router_session_type")->currentIndex(), -1);
    // An unrelated edit in the same group: it enables the save and has the whole router record
    // written again, with the level taken from what loadRouter() remembered.
    child<QCheckBox>("checkbox_router_enabled")->setChecked(false);
    save();
    const RouterConfig stored = storedRouter();
    EXPECT_FALSE(stored.enabled);
    EXPECT_EQ(int(stored.session_type), 4);
    EXPECT_EQ(stored.device_token, QByteArray("token"));
}

// Ticks synchronization and follows the unsaved tick through a status change, a refused question
// and an accepted one.
TEST_F(SettingsTabTest, SyncQuestionAndUnsavedRouterEdits)
{
    storeRouter(account());
    makeTab();
    auto* sync = child<QCheckBox>("checkbox_router_sync");
    EXPECT_FALSE(child<QPushButton>("button_router_sync_reset")->isEnabled());
    sync->setChecked(true);

    // A status change or a reactivation leaves the unsaved edit alone.
    Q_EMIT controller_->sig_statusChanged(RouterStatus::CONNECTING);
    tab_->activate();
    EXPECT_TRUE(sync->isChecked());

    // No stores nothing, but it does not throw the edit away either: the tick stays and the page
    // can be saved again.
    const QStringList texts = save({QMessageBox::No});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first(), q("The synchronized data of this device will be sent to the storage "
                               "of the account \"admin\". Continue?"));
    EXPECT_FALSE(storedRouter().sync_enabled);
    EXPECT_TRUE(saveButton()->isEnabled());
    EXPECT_TRUE(sync->isChecked());

    save({QMessageBox::Yes});
    EXPECT_TRUE(storedRouter().sync_enabled);
    EXPECT_FALSE(saveButton()->isEnabled());
    // Offline: no reset although the stored account synchronises.
    EXPECT_FALSE(child<QPushButton>("button_router_sync_reset")->isEnabled());
}

TEST_F(SettingsTabTest, DamagedRouterRecordIsShown)
{
    // Puts a value into the router's row that can't be read as a router, so a record exists and
    // yet gives no account.
    ASSERT_TRUE(SettingsRowStore(db()).writeSetting(SettingsRowStore::kSettingRouter, q("AAAA")));
    makeTab();
    // isVisible() is true only when the parents are shown too, so the label can't be checked in a
    // hidden tab.
    tab_->show();
    EXPECT_TRUE(child<QLabel>("label_router_damaged")->isVisible());
    EXPECT_TRUE(child<QLineEdit>("edit_router_address")->text().isEmpty());
    // Empty fields over a damaged record: nothing to save, and no complaint.
    child<QLineEdit>("edit_display_name")->setText(q("x"));
    // Toggled twice, the box ends where it began but its change handling has run, so the save
    // meets a router group that was touched and holds no account.
    child<QCheckBox>("checkbox_router_sync")->toggle();
    child<QCheckBox>("checkbox_router_sync")->toggle();
    EXPECT_TRUE(save().isEmpty());
}

// Runs the dialog once for each outcome and tells by unlocking with the old and the new password
// whether the change took place.
TEST_F(SettingsTabTest, ChangeMasterPassword)
{
    ASSERT_EQ(MasterPassword(db()).setNew(SecureString(q("Current1"))),
              MasterPassword::Result::DONE);
    makeTab();

    // Types the passwords, presses OK and answers what the validator asks.
    auto attempt = [&](const char* current, const char* password,
                       std::deque<QMessageBox::StandardButton> answers)
    {
        QStringList texts;
        test::withModal(
            [&]()
            {
                // Returns only after the dialog is closed, so the fields are filled in from the
                // second callback, which runs while the dialog is open.
                child<QPushButton>("button_change_master_password")->click();
                return 0;
            },
            [&](QWidget* dialog)
            {
                dialog->findChild<PasswordEdit*>(q("edit_current"))
                    ->setPassword(SecureString(q(current)));
                dialog->findChild<PasswordEdit*>(q("edit_password"))
                    ->setPassword(SecureString(q(password)));
                dialog->findChild<PasswordEdit*>(q("edit_confirm"))
                    ->setPassword(SecureString(q(password)));
                auto* box = dialog->findChild<QDialogButtonBox*>(q("button_box"));
                // The validator runs inside this click, and its message boxes open on top of the
                // dialog, hence a second level of answering.
                texts = answerMessageBoxes([&]() { box->button(QDialogButtonBox::Ok)->click(); },
                                           answers);
                // A refusal leaves the dialog open, and it has to be closed here or the click that
                // opened it would not return. After a successful change it is closed already.
                if (dialog->isVisible())
                    static_cast<QDialog*>(dialog)->reject();
            });
        return texts;
    };

    // "Ab1de" has 5 characters, one below the limit, and the current password is right, so only
    // the length can be the reason.
    EXPECT_EQ(attempt("Current1", "Ab1de", {}),
              QStringList{q("The password can not be shorter than 6 characters.")});
    // Here the new password is acceptable and the current one is wrong.
    EXPECT_EQ(attempt("Wrong111", "Better22", {}), QStringList{q("Invalid current password.")});
    // "weakpass" is long enough but weak, so it brings up a question and not a refusal. Yes goes
    // back to choose another password, so the old one must still unlock below.
    QStringList weak = attempt("Current1", "weakpass", {QMessageBox::Yes});
    ASSERT_EQ(weak.size(), 1);
    EXPECT_TRUE(weak.first().contains(q("does not meet the security requirements")));
    EXPECT_EQ(MasterPassword(db()).unlock(SecureString(q("Current1"))),
              MasterPassword::Result::DONE);

    // No to the warning takes the weak password.
    EXPECT_EQ(attempt("Current1", "weakpass", {QMessageBox::No}).size(), 1);
    // Both directions are checked: the old password must stop working and the new one must start
    // to.
    EXPECT_EQ(MasterPassword(db()).unlock(SecureString(q("Current1"))),
              MasterPassword::Result::INVALID_PASSWORD);
    EXPECT_EQ(MasterPassword(db()).unlock(SecureString(q("weakpass"))),
              MasterPassword::Result::DONE);
}

// Each control is followed by a look at a new UserSettings object, without a click on the save
// button in between.
TEST_F(SettingsTabTest, McpPageWritesAtOnce)
{
    makeTab();
    auto* enabled = child<QCheckBox>("checkbox_mcp_enabled");
    EXPECT_FALSE(enabled->isChecked());
    EXPECT_FALSE(child<QLineEdit>("edit_mcp_command")->isEnabled());

    // No worker runs here: turning it on asks for a restart, turning it back does not.
    EXPECT_EQ(answerMessageBoxes([&]() { enabled->setChecked(true); }),
              QStringList{q("The settings will be applied after the application is restarted.")});
    EXPECT_TRUE(UserSettings().isMcpEnabled());
    EXPECT_TRUE(child<QLineEdit>("edit_mcp_command")->isEnabled());
    EXPECT_TRUE(answerMessageBoxes([&]() { enabled->setChecked(false); }).isEmpty());
    EXPECT_FALSE(UserSettings().isMcpEnabled());

    const QList<QCheckBox*> types =
        child<QWidget>("groupbox_mcp_session_types")->findChildren<QCheckBox*>();
    // Guards the access by index below and fails when a session type is added, as a reminder to
    // extend this test.
    ASSERT_EQ(types.size(), 5);
    for (QCheckBox* box : types) box->setChecked(false);
    // The boxes are stored together as one number, which is 0 with none ticked.
    EXPECT_EQ(UserSettings().mcpSessionTypes(), 0u);
    types.at(1)->setChecked(true);
    // The second box alone gives 4, so a box's value is not simply 1 shifted by its index, which
    // would be 2.
    EXPECT_EQ(UserSettings().mcpSessionTypes(), 4u);

    child<QCheckBox>("checkbox_mcp_sign_in")->setChecked(false);
    EXPECT_FALSE(UserSettings().isMcpSignInEnabled());
    child<QCheckBox>("checkbox_mcp_auto_confirm")->setChecked(true);
    EXPECT_TRUE(UserSettings().isMcpAutoConfirmEnabled());

    const QString command = child<QLineEdit>("edit_mcp_command")->text();
    // The quotes keep a program path with spaces together as one argument when the command is
    // pasted into a shell.
    EXPECT_EQ(command, q("\"") + QCoreApplication::applicationFilePath() + q("\" --mcp"));
    QMetaObject::invokeMethod(tab_.get(), "onCopyMcpCommand");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), command);
    EXPECT_FALSE(saveButton()->isEnabled());
}

// Goes through the combinations of server and key, then through the update channel.
TEST_F(SettingsTabTest, UpdatePageRowsAndChannel)
{
    // 32 equal bytes, so the label has to show the same two hex digits 32 times, 64 characters in
    // all.
    const QByteArray key(32, '\x5a');
    // A key without a server shows neither row; the key's row needs both values.
    const struct
    {
        const char* server;
        QByteArray key;
        bool server_row;
        bool key_row;
    } cases[] = {
        {"", QByteArray(), false, false},
        {"", key, false, false},
        {"https://u.example", QByteArray(), true, false},
        {"https://u.example", key, true, true},
    };
    for (const auto& c : cases)
    {
        {
            // The inner scope ends this object, with its values written by sync(), before the tab
            // reads the same directory.
            SystemSettings settings(system_dir_);
            settings.setUpdateServer(q(c.server));
            settings.setUpdatePublicKey(c.key);
            ASSERT_TRUE(settings.sync());
        }
        makeTab();
        tab_->show();
        // Widgets on a page of the stack that is not current are not visible, so the update page
        // has to be opened before its rows are checked.
        child<QStackedWidget>("page_stack")->setCurrentIndex(2);
        EXPECT_EQ(child<QLabel>("label_update_server_value")->isVisible(), c.server_row)
            << c.server;
        EXPECT_EQ(child<QLabel>("label_update_public_key")->isVisible(), c.key_row) << c.server;
        if (c.key_row)
        {
            EXPECT_EQ(child<QLabel>("label_update_public_key_value")->text(), q(key.toHex()));
        }
    }

    // A stored channel that is none of the three shows "Stable" and is not rewritten.
    UserSettings().setUpdateChannel(q("nightly"));
    makeTab();
    auto* channel = child<QComboBox>("combobox_update_channel");
    // Falling back to "stable" is for display only. Writing it while loading would replace a
    // channel that the user did not touch.
    EXPECT_EQ(channel->currentData().toString(), q("stable"));
    EXPECT_EQ(UserSettings().updateChannel(), q("nightly"));
    // Only a choice made in the box replaces the stored name.
    channel->setCurrentIndex(channel->findData(q("beta")));
    EXPECT_EQ(UserSettings().updateChannel(), q("beta"));
    child<QCheckBox>("checkbox_check_updates")->setChecked(false);
    EXPECT_FALSE(UserSettings().isCheckUpdatesEnabled());
}

TEST_F(SettingsTabTest, CheckForUpdatesNeedsAReadableProxy)
{
    // The proxy's row exists but can't be read. The check must stop with a message instead of
    // going to the network as if no proxy were set.
    ASSERT_TRUE(SettingsRowStore(db()).writeSetting(SettingsRowStore::kSettingProxy, q("garbage")));
    makeTab();
    EXPECT_EQ(
        answerMessageBoxes([&]() { child<QPushButton>("button_check_for_updates")->click(); }),
        QStringList{q("Unable to read the proxy settings.")});
}

// A client that already has the rights edits the server in a dialog of its own process and starts
// no second copy.
TEST_F(SettingsTabTest, PrivilegedEditsTheServerInProcess)
{
    if (!ProcessUtil::isPrivileged())
        GTEST_SKIP() << "the in-process editor is for a privileged client (CI runs as root)";
    makeTab();
    test::withModal(
        [&]()
        {
            child<QPushButton>("button_update_server")->click();
            return 0;
        },
        [&](QWidget* dialog)
        {
            // The spaces around the address must be gone in what is stored.
            dialog->findChild<QLineEdit*>(q("edit_server"))->setText(q(" https://new.example "));
            dialog->findChild<QDialogButtonBox*>(q("buttonbox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
    // Read through a new object, so the value comes from the settings and not from the dialog; the
    // label shows that the tab has read it again too.
    EXPECT_EQ(SystemSettings(system_dir_).updateServer(), q("https://new.example"));
    EXPECT_EQ(child<QLabel>("label_update_server_value")->text(), q("https://new.example"));
    EXPECT_TRUE(child<QPushButton>("button_update_server")->isEnabled());
}

}  // namespace

namespace
{

// Without the rights, the tab starts a copy of the program through pkexec. A fake tool takes the
// place of pkexec here, so the test asks for no password and can hold the copy for as long as it
// likes.
TEST_F(SettingsTabTest, UnprivilegedEditsTheServerThroughTheElevatedCopy)
{
    // When started as root, the test hands itself over by its full name to be run as another user,
    // so renaming it means changing the string as well.
    if (ProcessUtil::isPrivileged())
    {
        test::runAsNobody(q("SettingsTabTest.UnprivilegedEditsTheServerThroughTheElevatedCopy"));
        return;
    }

    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    test::StandInTool pkexec(tools.path(), q("pkexec"));
    ASSERT_TRUE(pkexec.isValid());
    PackageTools::Paths paths;
    paths.pkexec = pkexec.path();
    PackageTools::setForTesting(paths);

    // The elevated copy "changes" the server, then holds until the test lets it go.
    const QString settings_file = SystemSettings(system_dir_).filePath();
    // The script creates the directory, writes a server address into the settings file, and then
    // checks every 0.02 seconds for a file named after itself with ".release" added. That keeps
    // the "elevated copy" running while the button is checked.
    pkexec.setHook(
        QStringLiteral(
            "mkdir -p '%1'\nprintf '[update]\\naddress=https://elevated.example\\n' > '%2'\n"
            "while [ ! -f \"$0.release\" ]; do sleep 0.02; done\n")
            .arg(system_dir_, settings_file)
            .toUtf8());
    // Must be the same path that the script builds from $0, or the wait would not end.
    const QString release = pkexec.path() + q(".hook.release");
    // A failing exit code on purpose: the labels have to be read again even then.
    pkexec.setExit(q("1"));

    makeTab();
    auto* button = child<QPushButton>("button_update_server");
    button->click();
    // The tool's ".stdin" file shows that the process has started, so the checks below don't run
    // too early.
    ASSERT_TRUE(test::waitFor([&]() { return QFile::exists(pkexec.path() + q(".stdin")); }));
    EXPECT_FALSE(button->isEnabled());
    button->click();  // Disabled: no second copy.

    // Opening for writing creates the empty file, and its existence is all the script waits for.
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(test::waitFor([&]() { return button->isEnabled(); }));
    // The whole command line is compared: the tool, the program itself, the switch for the editor,
    // and the language, so that the copy speaks the same one as the tab.
    const QStringList expected = {pkexec.path(), QCoreApplication::applicationFilePath(),
                                  q("--update-server"),
                                  q("--locale=") + GuiApplication::instance()->currentLocale()};
    EXPECT_EQ(pkexec.arguments(), expected);
    // Whatever the exit code, the labels are read again.
    EXPECT_EQ(child<QLabel>("label_update_server_value")->text(), q("https://elevated.example"));
    // The paths are shared by the whole process, and the temporary directory with the fake tool is
    // about to be removed.
    PackageTools::setForTesting(PackageTools::Paths());
}

// Installing an update ends the program, and with it the tab's staged edits.
TEST_F(SettingsTabTest, InstallingAnUpdateAsksAboutUnsavedEditsBeforeAnythingIsInstalled)
{
    // Installing goes through pkexec only for a client without the rights, so under root the test
    // is run again as another user.
    if (ProcessUtil::isPrivileged())
    {
        test::runAsNobody(
            q("SettingsTabTest.InstallingAnUpdateAsksAboutUnsavedEditsBeforeAnythingIsInstalled"));
        return;
    }
    std::unique_ptr<UpdateServer> server = UpdateServer::start();
    if (!server)
        GTEST_SKIP() << "update server not available: " << UpdateServer::lastError().toStdString();
    // Lets the client accept the certificate of the local server for the duration of this test.
    ScopedCURL::setCaBundleForTesting(server->caFile());
    // The release is signed with this key, and its public half goes into the system settings
    // below, so the update passes the check of the signature.
    std::unique_ptr<TestSigningKey> key = TestSigningKey::create(server->scratchDir(), q("key"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(server->publishRelease(q("r"), q("3.7.0"), *key));
    {
        SystemSettings settings(system_dir_);
        settings.setUpdateServer(server->url(q("/r")));
        settings.setUpdatePublicKey(key->publicKey());
    }
    test::StandInTool pkexec(server->scratchDir(), q("pkexec"));
    ASSERT_TRUE(pkexec.isValid());
    // Exit code 0 makes the installation look successful, although nothing is installed.
    pkexec.setExit(q("0"));
    PackageTools::Paths paths;
    paths.pkexec = pkexec.path();
    PackageTools::setForTesting(paths);
    QList<int> exits;
    // Collects the exit codes instead of ending the test process, and so shows whether and how
    // often the program would have quit.
    UpdateDialog::setApplicationExitForTesting([&](int code) { exits.append(code); });

    makeTab();
    auto* name = child<QLineEdit>("edit_display_name");
    name->setText(q("Front desk"));
    // The rest of the test is about this staged edit, so it has to count as unsaved first.
    ASSERT_TRUE(tab_->hasUnsavedChanges());

    // Opens the dialog, waits for the offer and answers "Update now!"'s question.
    auto install = [&](QMessageBox::StandardButton answer)
    {
        QStringList asked;
        test::withModal(
            [&]()
            {
                child<QPushButton>("button_check_for_updates")->click();
                return 0;
            },
            [&](QWidget* modal)
            {
                auto* dialog = qobject_cast<UpdateDialog*>(modal);
                ASSERT_TRUE(dialog);
                auto* update = dialog->findChild<QPushButton*>(q("button_update"));
                // The button becomes usable only when the server has answered with an offer, so
                // the wait is longer than elsewhere.
                ASSERT_TRUE(
                    test::waitFor([&]() { return update->isEnabled(); }, std::chrono::seconds(15)));
                asked = answerMessageBoxes([&]() { update->click(); }, {answer});
                // After Yes the dialog closes by itself once the installation is through. After No
                // it stays open and has to be closed, or the click that opened it would not
                // return.
                if (answer == QMessageBox::Yes)
                    ASSERT_TRUE(test::waitFor([&]() { return !dialog->isVisible(); }));
                else
                    dialog->reject();
            });
        return asked;
    };
    const QString question =
        q("The settings have unsaved changes. Install the update without saving?");
    QStringList asked = install(QMessageBox::No);
    ASSERT_EQ(asked.size(), 1);
    // The tab's question is added as the last line to the dialog's own text, so the user answers
    // one box and not two.
    EXPECT_TRUE(asked[0].endsWith(q("\n") + question)) << asked[0].toStdString();
    // After No the tool has not run, the program has not quit and the edit is still in the field.
    EXPECT_FALSE(pkexec.hasRun());
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(name->text(), q("Front desk"));
    EXPECT_TRUE(tab_->hasUnsavedChanges());

    asked = install(QMessageBox::Yes);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(q("\n") + question)) << asked[0].toStdString();
    EXPECT_TRUE(pkexec.hasRun());
    // Exactly one request to quit, with code 0.
    EXPECT_EQ(exits, QList<int>{0});
    // The user agreed to lose the edit, so it must not have been saved on the way out either.
    EXPECT_TRUE(SettingsStore(db()).displayName().isEmpty());

    // The callback holds a reference to the local list of exit codes, so it must be removed before
    // the test returns.
    UpdateDialog::setApplicationExitForTesting(nullptr);
    PackageTools::setForTesting(PackageTools::Paths());
    ScopedCURL::setCaBundleForTesting(QString());
}

}  // namespace

namespace
{

// The box is hidden from the user; setting it reaches the steps of the save.
TEST_F(SettingsTabTest, AutomaticUnlockAsksThePasswordAndForcesNoLock)
{
    // Turning the option on is confirmed with the master password, so one has to be set first.
    ASSERT_EQ(MasterPassword(db()).setNew(SecureString(q("Current1"))),
              MasterPassword::Result::DONE);
    makeTab();
    auto* auto_unlock = child<QCheckBox>("checkbox_auto_unlock");
    EXPECT_FALSE(auto_unlock->isVisible());
    auto* lock = child<QComboBox>("combo_lock_timeout");
    // A time-out picked beforehand, to see which value each of the two saves below stores.
    lock->setCurrentIndex(lock->findData(30));

    // A wrong password is refused inside the dialog; cancelling leaves it off.
    auto_unlock->setChecked(true);
    EXPECT_FALSE(lock->isEnabled());
    QStringList refused;
    test::withModal(
        [&]()
        {
            saveButton()->click();
            return 0;
        },
        [&](QWidget* dialog)
        {
            dialog->findChild<PasswordEdit*>(q("edit_password"))
                ->setPassword(SecureString(q("Wrong111")));
            auto* box = dialog->findChild<QDialogButtonBox*>(q("button_box"));
            refused = answerMessageBoxes([&]() { box->button(QDialogButtonBox::Ok)->click(); });
            // The refused password leaves the dialog open; closing it counts as cancelling, and
            // the save goes on without automatic unlocking.
            static_cast<QDialog*>(dialog)->reject();
        });
    EXPECT_EQ(refused, QStringList{q("Invalid master password.")});
    EXPECT_FALSE(MasterPassword(db()).isAutoUnlockEnabled());
    EXPECT_FALSE(auto_unlock->isChecked());
    EXPECT_TRUE(lock->isEnabled());
    // With the checkbox back to off, the time-out of 30 that was picked is stored and not 0.
    EXPECT_EQ(SettingsStore(db()).lockTimeout(), std::chrono::minutes(30));

    // The right password turns it on, and the stored time-out becomes "Do not lock".
    auto_unlock->setChecked(true);
    test::withModal(
        [&]()
        {
            saveButton()->click();
            return 0;
        },
        [&](QWidget* dialog)
        {
            dialog->findChild<PasswordEdit*>(q("edit_password"))
                ->setPassword(SecureString(q("Current1")));
            dialog->findChild<QDialogButtonBox*>(q("button_box"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
    EXPECT_TRUE(MasterPassword(db()).isAutoUnlockEnabled());
    // The box on the page follows the stored value, so it does not go on showing 30 while 0 is in
    // force.
    EXPECT_EQ(lock->currentData().toInt(), 0);
    EXPECT_EQ(SettingsStore(db()).lockTimeout(), std::chrono::minutes(0));

    // Saved again with it on: no question, the time-out stays 0.
    lock->setCurrentIndex(lock->findData(60));
    EXPECT_TRUE(save().isEmpty());
    EXPECT_EQ(SettingsStore(db()).lockTimeout(), std::chrono::minutes(0));
}

}  // namespace

namespace
{

// Pictures of the three pages and of the update-server dialog in both themes, for a person to
// look at; the test checks that each exists and follows its theme.
TEST_F(SettingsTabTest, ScreenshotsInBothThemes)
{
    // The pictures go to the build directory and not to a temporary one, so they are still there
    // after the run.
    const QString out_dir = test::binaryDir() + q("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    for (const QString& theme : {q("light"), q("dark")})
    {
        SCOPED_TRACE(theme.toStdString());
        // Set before the tab is built, so that the tab starts out in this theme.
        GuiApplication::instance()->setTheme(theme);
        makeTab();
        tab_->resize(1000, 900);
        tab_->show();

        std::vector<std::pair<QString, QImage>> pictures;
        const char* pages[] = {"settings-general", "settings-mcp", "settings-update"};
        for (int page = 0; page < 3; ++page)
        {
            child<QStackedWidget>("page_stack")->setCurrentIndex(page);
            // Gives the event loop 50 milliseconds to lay out and paint the page before the
            // picture is taken.
            QTest::qWait(50);
            pictures.emplace_back(q(pages[page]), tab_->grab().toImage());
        }
        UpdateServerDialog dialog(nullptr, system_dir_);
        // Shown with show() and not exec(), so the test goes on while the dialog is open.
        dialog.show();
        QTest::qWait(50);
        pictures.emplace_back(q("update-server-dialog"), dialog.grab().toImage());

        for (const auto& [name, image] : pictures)
        {
            SCOPED_TRACE(name.toStdString());
            // A null image holds no pixels to save or to measure, so the test stops here.
            ASSERT_FALSE(image.isNull());
            // The names are built like "settings-general-light.png", so the two themes don't
            // overwrite each other.
            EXPECT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme)));
            // The limits lie 40 apart, so a medium grey picture, such as one of a page that
            // ignored its theme, fails in either case.
            if (theme == q("light"))
                EXPECT_GT(test::averageLightness(image), 150);
            else
                EXPECT_LT(test::averageLightness(image), 110);
        }
        tab_.reset();
    }
    // The theme is shared with the tests that follow, so it does not stay on dark, the last one
    // used.
    GuiApplication::instance()->setTheme(q("auto"));
}

}  // namespace
