/*
 * Tests the application object inside the test process, through app(), and from outside, through
 * helper programs run by test::GuiChild whose output lines, errors and exit codes are compared.
 * The in-process tests share one GuiApplication, so those that change the theme, the locale or the
 * instance key undo it before they end. Child processes cover what a single process cannot show:
 * another pixel ratio, a missing GuiApplication, a second copy and a killed one. The worker test
 * runs exec() twice on the shared object to show that a later loop gets a new manager.
 */
#include "base/gui/gui_application.h"
#include "base/gui/single_instance_guard.h"

#include "base/gui/custom_style.h"
#include "base/gui/gui_test_util.h"
#include "base/threading/worker.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QLocalSocket>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// Null unless the test program's application object is a GuiApplication; the first test below
// asserts that it is one.
GuiApplication* app()
{
    return GuiApplication::instance();
}

// Gives 32 lower-case hex digits. The tests use it to compare large payloads by hash and to work
// out the helper's server name.
QString md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Sets or clears an environment variable for one scope.
class ScopedEnv
{
public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does. A null value clears the variable, while an empty string sets it to empty.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // Stored apart from the old value, because qgetenv() gives an empty array both for an
        // unset variable and for an empty one.
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Restores the difference between unset and empty, not just the text.
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(GuiApplicationTest, InstanceIsTheApplicationObject)
{
    // An assertion that stops the test, since the checks after it make no sense without the
    // object.
    ASSERT_NE(app(), nullptr);
    EXPECT_EQ(app(), QCoreApplication::instance());
    // The application style is ours, on the platform's default style until a theme is set.
    EXPECT_NE(qobject_cast<CustomStyle*>(QApplication::style()), nullptr);
}

// Covers the default, the clamp at both ends and the number syntax.
TEST(GuiApplicationTest, SmallIconSizeFromEnvironment)
{
    struct Case
    {
        const char* value;  // nullptr: unset
        int expected;
    };
    // "abc", the empty string and the number too big for an int all read as 0 and are raised to
    // 16. "020" is octal for 16, "0x20" is 32 and "0x30" is 48, which is still inside the range.
    // Only the null entry, an unset variable, gives 24.
    const Case cases[] = {
        {nullptr, 24}, {"32", 32}, {"10", 16},   {"100", 48},         {"abc", 16},
        {"0x20", 32},  {"", 16},   {"020", 16},  {"99999999999", 16}, {"-5", 16},
        {"48", 48},    {"16", 16}, {"0x30", 48},
    };
    for (const Case& c : cases)
    {
        // Lives for one round, so each case starts from the variable's original state.
        ScopedEnv env("FYREL_SMALL_ICON_SIZE", c.value);
        EXPECT_EQ(GuiApplication::smallIconSizeFromEnvironment(), c.expected)
            << (c.value ? c.value : "(unset)");
    }
}

//--------------------------------------------------------------------------------------------------
// Images.

TEST(GuiApplicationTest, SvgHelpers)
{
    const QString path = QStringLiteral(":/img/application.svg");
    EXPECT_TRUE(GuiApplication::svgByteArray(path).startsWith("<svg"));

    const QPixmap pixmap = GuiApplication::svgPixmap(path, QSize(16, 16));
    ASSERT_FALSE(pixmap.isNull());
    // Compared in device-independent pixels, so the check holds whatever pixel ratio the tests run
    // at.
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(16, 16));

    const QImage image = GuiApplication::svgImage(path, QSize(40, 30));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Something was painted, and the corners outside the drawing stay transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // In decimal this is 42, 130, 218, the same blue that the dark palette table below uses for
    // links and highlights.
    EXPECT_EQ(image.pixelColor(20, 4), QColor(0x2a, 0x82, 0xda));

    // An icon made from a null pixmap is null itself, so this also shows that the rendering
    // worked.
    EXPECT_FALSE(GuiApplication::svgIcon(path, QSize(24, 24)).isNull());

    const QString missing = QStringLiteral(":/img/no_such_image.svg");
    EXPECT_TRUE(GuiApplication::svgByteArray(missing).isEmpty());
    EXPECT_TRUE(GuiApplication::svgPixmap(missing, QSize(16, 16)).isNull());
    EXPECT_TRUE(GuiApplication::svgIcon(missing, QSize(16, 16)).isNull());
    EXPECT_TRUE(GuiApplication::svgImage(missing, QSize(16, 16)).isNull());

    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("empty.svg")));
    // Opening for writing creates a file of zero bytes. It can be opened for reading, so it takes
    // the empty-file branch and not the open-failure branch that the missing image took.
    ASSERT_TRUE(empty.open(QFile::WriteOnly));
    empty.close();
    EXPECT_TRUE(GuiApplication::svgByteArray(empty.fileName()).isEmpty());
    EXPECT_TRUE(GuiApplication::svgPixmap(empty.fileName(), QSize(16, 16)).isNull());
}

// Needs a child process: Qt reads QT_SCALE_FACTOR when the application object starts, so the ratio
// of the running test program cannot be changed.
TEST(GuiApplicationTest, SvgPixmapAtPixelRatioTwo)
{
    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));

    test::GuiChild child({QStringLiteral("pixmap")}, environment);
    ASSERT_EQ(child.waitForExit(), 0) << child.errors().toStdString();
    // Stops here on missing output, since first() on an empty list is not allowed.
    ASSERT_EQ(child.lines().size(), 1);
    // 32x32 pixels at ratio 2: 16x16 device-independent.
    EXPECT_EQ(child.lines().first(), QStringLiteral("32x32@2 16x16"));
}

// The child works without a GuiApplication, so instance() is null there. Exit code 0 shows that
// the refusal is an empty result and a log line, not a crash.
TEST(GuiApplicationTest, SvgRefusedWithoutGuiApplication)
{
    QTemporaryDir temp;
    test::GuiChild child({QStringLiteral("plain")}, test::guiChildEnvironment(temp.path()));
    EXPECT_EQ(child.waitForExit(), 0);
    EXPECT_TRUE(child.errors().contains(QStringLiteral("Invalid application instance")))
        << child.errors().toStdString();
}

//--------------------------------------------------------------------------------------------------
// Themes.

TEST(GuiApplicationThemeTest, ThemesAndNames)
{
    // The lists are compared in order, so a new theme or a reordering must be matched here.
    EXPECT_EQ(
        app()->availableThemes(),
        QStringList({QStringLiteral("auto"), QStringLiteral("light"), QStringLiteral("dark")}));

    // Identifiers are matched with letter case, and whatever is not known gets the name "Auto".
    // The names are the English source texts, which is why the locale tests must take their
    // translators out again.
    const QPair<QString, QString> cases[] = {
        {u"dark"_s, u"Dark"_s}, {u"light"_s, u"Light"_s}, {u"auto"_s, u"Auto"_s},
        {u"Dark"_s, u"Auto"_s}, {u""_s, u"Auto"_s},       {u"LIGHT"_s, u"Auto"_s},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(GuiApplication::themeName(id), name) << id.toStdString();
}

// Pins each listed role of the dark palette, so that a changed or forgotten colour shows up as a
// failure.
TEST(GuiApplicationThemeTest, DarkPaletteTable)
{
    const QPalette palette = GuiApplication::createDarkPalette();

    struct Case
    {
        QPalette::ColorRole role;
        QColor active;
        QColor disabled;
    };
    const QColor grey(127, 127, 127);
    const QColor window(53, 53, 53);
    const QColor blue(42, 130, 218);
    // Two colours per role are enough, because the inactive group is expected to equal the active
    // one.
    const Case cases[] = {
        {QPalette::Window, window, window},
        {QPalette::WindowText, Qt::white, grey},
        {QPalette::Base, QColor(35, 35, 35), QColor(42, 42, 42)},
        {QPalette::AlternateBase, window, window},
        {QPalette::Button, window, QColor(42, 42, 42)},
        {QPalette::ButtonText, Qt::white, grey},
        {QPalette::Text, Qt::white, grey},
        {QPalette::BrightText, Qt::red, Qt::red},
        {QPalette::PlaceholderText, grey, QColor(80, 80, 80)},
        {QPalette::ToolTipBase, window, window},
        {QPalette::ToolTipText, Qt::white, Qt::white},
        {QPalette::Link, blue, grey},
        {QPalette::LinkVisited, QColor(128, 90, 220), QColor(128, 90, 220)},
        {QPalette::Highlight, blue, QColor(80, 80, 80)},
        {QPalette::HighlightedText, Qt::black, grey},
        {QPalette::Light, QColor(80, 80, 80), QColor(80, 80, 80)},
        {QPalette::Midlight, QColor(67, 67, 67), QColor(67, 67, 67)},
        {QPalette::Mid, QColor(42, 42, 42), QColor(42, 42, 42)},
        {QPalette::Dark, QColor(30, 30, 30), QColor(30, 30, 30)},
        {QPalette::Shadow, QColor(20, 20, 20), QColor(20, 20, 20)},
    };
    for (const Case& c : cases)
    {
        // Names the role by its number when a check fails; without it the failing row could not be
        // told.
        SCOPED_TRACE(static_cast<int>(c.role));
        EXPECT_EQ(palette.color(QPalette::Active, c.role), c.active);
        EXPECT_EQ(palette.color(QPalette::Inactive, c.role), c.active);
        EXPECT_EQ(palette.color(QPalette::Disabled, c.role), c.disabled);
        // A brush that was never set has no pattern and paints nothing, whatever its colour says.
        // Checking the colour alone would miss that.
        EXPECT_EQ(palette.brush(QPalette::Active, c.role).style(), Qt::SolidPattern);
        EXPECT_EQ(palette.color(QPalette::Active, c.role).alpha(), 255);
    }
}

// Resets the theme after each test, even one that stopped at a failed check, because the
// application object is shared.
class GuiApplicationThemeSwitchTest : public testing::Test
{
protected:
    void TearDown() override { app()->setTheme(QStringLiteral("auto")); }

    // The application style is a proxy, so the platform or Fusion style has to be asked for behind
    // it. With no proxy or no base the result is an empty string, and the comparison fails instead
    // of crashing.
    static QString baseStyleName()
    {
        QProxyStyle* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        return proxy && proxy->baseStyle() ? proxy->baseStyle()->name() : QString();
    }
};

TEST_F(GuiApplicationThemeSwitchTest, SwitchesPaletteOverrideAndStyle)
{
    QSignalSpy changed(app(), &GuiApplication::sig_themeChanged);
    // Taken before the first switch, to compare with after leaving the dark theme. This relies on
    // earlier tests having left the theme at "auto".
    const QPalette light_palette = QApplication::palette();

    QWidget window;
    QLineEdit edit(QStringLiteral("text"), &window);
    // Disabled on purpose: that group has its own colours, such as 127 grey text instead of white.
    // Finding them in the widget shows that the groups arrived separately.
    edit.setEnabled(false);
    window.show();

    app()->setTheme(QStringLiteral("dark"));
    // Qt hands the new application palette to existing widgets through posted events.
    QCoreApplication::processEvents();
    EXPECT_EQ(app()->colorSchemeOverride(), GuiApplication::ColorScheme::DARK);
    EXPECT_EQ(app()->colorScheme(), GuiApplication::ColorScheme::DARK);
    EXPECT_EQ(baseStyleName().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
    // The palette reached a widget that already existed.
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Text), QColor(127, 127, 127));
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(42, 42, 42));
    // Our proxy stays the application style with the new base behind it.
    EXPECT_NE(qobject_cast<CustomStyle*>(QApplication::style()), nullptr);
    EXPECT_GE(changed.count(), 2);  // the palette change, then the end of setTheme
    // Starts the next count at zero, so that the switch below has to emit by itself.
    changed.clear();

    // Letter case counts: this is the light theme.
    app()->setTheme(QStringLiteral("Dark"));
    // setTheme() and themeName() treat an unknown identifier differently: the theme becomes light,
    // while the name shown is "Auto".
    EXPECT_EQ(app()->colorSchemeOverride(), GuiApplication::ColorScheme::LIGHT);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              light_palette.color(QPalette::Window));
    EXPECT_GE(changed.count(), 1);

    // Goes through dark first, so that "auto" has a forced scheme to undo.
    app()->setTheme(QStringLiteral("dark"));
    app()->setTheme(QStringLiteral("auto"));
    EXPECT_EQ(app()->colorSchemeOverride(), GuiApplication::ColorScheme::UNKNOWN);
    // No portal answers in the tests and the offscreen palette is light.
    EXPECT_EQ(app()->colorScheme(), GuiApplication::ColorScheme::LIGHT);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              light_palette.color(QPalette::Window));
    EXPECT_EQ(baseStyleName().toLower(), QStringLiteral("fusion"));

    // An empty identifier is not "auto": it forces the light scheme as other unknown names do.
    app()->setTheme(QString());
    EXPECT_EQ(app()->colorSchemeOverride(), GuiApplication::ColorScheme::LIGHT);
}

// Covers the path through GuiApplication::event() alone, without setTheme() and the signal it
// sends at its end.
TEST_F(GuiApplicationThemeSwitchTest, PaletteChangeEmitsThemeChanged)
{
    QSignalSpy changed(app(), &GuiApplication::sig_themeChanged);
    // A palette change from anywhere, not only from setTheme.
    QApplication::setPalette(GuiApplication::createDarkPalette());
    // Exactly one, and counted without processing events: the change reaches event() while
    // setPalette() is still running.
    EXPECT_EQ(changed.count(), 1);
    // A default palette sets no colours of its own, so the dark one is dropped, which is a second
    // change.
    QApplication::setPalette(QPalette());
    EXPECT_EQ(changed.count(), 2);
}

//--------------------------------------------------------------------------------------------------
// Locales and translations.

TEST(GuiApplicationLocaleTest, BuiltInTranslations)
{
    const GuiApplication::LocaleList list = app()->localeList();
    // Each list entry is a pair whose first part is the locale code.
    auto has = [&list](const char* code)
    {
        return std::any_of(list.begin(), list.end(),
                           [code](const auto& entry)
                           { return entry.first == QLatin1String(code); });
    };
    EXPECT_TRUE(has("en"));
    EXPECT_TRUE(has("ru"));
    EXPECT_TRUE(has("de"));
    // A code with a region falls back to the plain language when only that exists, as ru-RU does
    // to ru. The result is a code from the list, ready for setLocale().
    EXPECT_EQ(app()->resolveLocale(QStringLiteral("ru-RU")), QStringLiteral("ru"));
    EXPECT_EQ(app()->resolveLocale(QStringLiteral("fr")), QStringLiteral("fr"));
    EXPECT_EQ(app()->resolveLocale(QStringLiteral("fr-CA")), QStringLiteral("fr"));
    // No translation of its own: the program's own language.
    EXPECT_EQ(app()->resolveLocale(QStringLiteral("eo")), QStringLiteral("en"));
}

namespace
{

// Finds a label by its object name. A missing one gives a text such as "<no lookInLabel>", so the
// failure message says which widget was not there.
QString labelText(const QWidget& parent, const char* name)
{
    const auto* label = parent.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : u"<no %1>"_s.arg(QLatin1String(name));
}

// Uses the first button box found below the parent at whatever depth, and gives a marker text when
// the box or the button is missing.
QString buttonText(const QWidget& parent, QDialogButtonBox::StandardButton which)
{
    const auto* box = parent.findChild<QDialogButtonBox*>();
    const QPushButton* button = box ? box->button(which) : nullptr;
    return button ? button->text() : u"<no button>"_s;
}

}  // namespace

// Shows that Qt's own dialogs change language with the program, not just the texts the program
// supplies.
TEST(GuiApplicationLocaleTest, QtDialogsFollowTheLocale)
{
    struct Texts
    {
        QString look_in, file_name, save, cancel, ok;
    };
    // The ampersands mark the keyboard shortcuts and belong to the translated text, so they are
    // compared too.
    const std::pair<const char*, Texts> cases[] = {
        {"de", {u"Suchen in:"_s, u"Datei&name:"_s, u"S&peichern"_s, u"Abbrechen"_s, u"OK"_s}},
        {"ru", {u"Перейти к:"_s, u"&Имя файла:"_s, u"&Сохранить"_s, u"Отмена"_s, u"OK"_s}},
        // Last: back to the source texts and the system's formats.
        {"en", {u"Look in:"_s, u"File &name:"_s, u"&Save"_s, u"Cancel"_s, u"OK"_s}},
    };
    for (const auto& [code, texts] : cases)
    {
        SCOPED_TRACE(code);
        // Set before the dialogs are built, so that their texts are looked up with the new
        // translators in place.
        app()->setLocale(QLatin1String(code));

        QFileDialog file_dialog;
        // A native dialog would not be made of Qt widgets, and there would be no labels or buttons
        // to find.
        file_dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The default mode is for opening and has no Save button.
        file_dialog.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(labelText(file_dialog, "lookInLabel"), texts.look_in);
        EXPECT_EQ(labelText(file_dialog, "fileNameLabel"), texts.file_name);
        EXPECT_EQ(buttonText(file_dialog, QDialogButtonBox::Save), texts.save);
        EXPECT_EQ(buttonText(file_dialog, QDialogButtonBox::Cancel), texts.cancel);

        QInputDialog input_dialog;
        // The dialog creates its widgets only when it is about to be shown; before that there is
        // no button box to find.
        input_dialog.show();
        EXPECT_EQ(buttonText(input_dialog, QDialogButtonBox::Cancel), texts.cancel);
        EXPECT_EQ(buttonText(input_dialog, QDialogButtonBox::Ok), texts.ok);
        input_dialog.hide();

        QWidget holder;
        // The parent owns the box and deletes it, so the bare new does not leak.
        new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &holder);
        EXPECT_EQ(buttonText(holder, QDialogButtonBox::Cancel), texts.cancel);
    }
    // Later tests expect the English source texts, so the translators must not stay installed.
    app()->removeTranslators();
}

// On a system with the C locale, dates and numbers are expected to take the format of the
// interface language.
TEST(GuiApplicationLocaleTest, DatesFollowTheInterfaceLanguageOnASystemWithoutLocale)
{
    // The expected texts below hold only where the system brings no language; elsewhere the test
    // is skipped, not failed.
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "the system has a locale of its own";

    // Day 18 cannot be taken for a month, so swapped fields would be noticed.
    const QDate date(2026, 12, 18);
    app()->setLocale(u"de"_s);
    EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat), u"18.12.26"_s);
    // German groups with a point and has a decimal comma, the reverse of English, so numbers are
    // shown to follow as well.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), u"1.234,5"_s);

    app()->setLocale(u"ru"_s);
    EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat), u"18.12.2026"_s);

    // English hands formatting back to the system locale. For the C locale the short date is "18
    // Dec 2026", and the check after it compares the locale itself.
    app()->setLocale(u"en"_s);
    EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat), u"18 Dec 2026"_s);
    EXPECT_EQ(QLocale(), QLocale::system());
    app()->removeTranslators();
}

TEST(GuiApplicationLocaleTest, RightToLeftTranslationsSayRTL)
{
    // The program's own file carries the layout direction too, looked up as Qt looks it up.
    for (const char* code : {"fa", "he"})
    {
        // Loaded but not installed, so the running application keeps its language and direction.
        QTranslator translator;
        ASSERT_TRUE(translator.load(u"translations_%1.qm"_s.arg(QLatin1String(code)), u":/tr/"_s))
            << code;
        // QT_LAYOUT_DIRECTION is the source text here. The long sentence is the disambiguation
        // that goes with it in the lookup, and is not text to be shown.
        EXPECT_EQ(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                       "Translate this string to the string 'LTR' in "
                                       "left-to-right languages or to 'RTL' in right-to-left "
                                       "languages (such as Hebrew and Arabic) to get proper "
                                       "widget layout."),
                  u"RTL"_s)
            << code;
    }
}

// Goes through the languages in one process, so each setLocale() also has to replace the language
// before it.
TEST(GuiApplicationLocaleTest, QtTranslationOfEveryLocale)
{
    // The locales for which the system has Qt's own translation (Debian 12 has none for el, no,
    // pt and sv): each is offered, and installing it translates Qt's texts.
    const char* with_qt[] = {"bg", "cs",    "da", "de", "es", "fa",    "fi",
                             "fr", "he",    "hu", "it", "ja", "ko",    "nl",
                             "pl", "pt_BR", "ru", "tr", "uk", "zh_CN", "zh_TW"};
    const GuiApplication::LocaleList list = app()->localeList();
    for (const char* code : with_qt)
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                [code](const auto& entry)
                                { return entry.first == QLatin1String(code); }));
        app()->setLocale(QLatin1String(code));
        // Asked for in the context Qt uses for its standard buttons, so no dialog has to be built.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        EXPECT_FALSE(cancel.isEmpty());
        // An untranslated lookup returns the source text, so getting "Cancel" back would mean that
        // no translation was found.
        EXPECT_NE(cancel, u"Cancel"_s);

        // Persian and Hebrew are the two right-to-left languages in the list. The language after
        // each of them must turn the layout back.
        const bool rtl = qstrcmp(code, "fa") == 0 || qstrcmp(code, "he") == 0;
        EXPECT_EQ(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // The layout direction belongs to the whole application; without this step the last language
    // would also go on translating Qt's texts.
    app()->setLocale(u"en"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    app()->removeTranslators();
}

// Uses themeName() as the probe, because its result comes from the program's own translations.
TEST(GuiApplicationLocaleTest, SetLocaleReplacesTranslators)
{
    app()->setLocale(QStringLiteral("ru"));
    EXPECT_EQ(app()->currentLocale(), QStringLiteral("ru"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("dark")), QStringLiteral("Тёмная"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("auto")), QStringLiteral("Авто"));

    // Twice in a row, then another language: a translator left behind by the first call would
    // still answer.
    app()->setLocale(QStringLiteral("ru"));
    // If the second "ru" had been added on top of the first, removing one would leave the other
    // active.
    app()->setLocale(QStringLiteral("de"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("dark")), QStringLiteral("Dunkel"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("light")), QStringLiteral("Hell"));

    // Must bring back the source text, which a leftover German translator would prevent.
    app()->setLocale(QStringLiteral("en"));
    EXPECT_EQ(app()->currentLocale(), QStringLiteral("en"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("dark")), QStringLiteral("Dark"));

    // An unknown locale is recorded and leaves the source texts.
    app()->setLocale(QStringLiteral("xx"));
    EXPECT_EQ(app()->currentLocale(), QStringLiteral("xx"));
    EXPECT_EQ(GuiApplication::themeName(QStringLiteral("light")), QStringLiteral("Light"));

    app()->removeTranslators();
}

//--------------------------------------------------------------------------------------------------
// Single instance.

TEST(GuiApplicationInstanceTest, LockDirectory)
{
    struct Case
    {
        const char* temp_path;
        uint uid;
        const char* expected;
    };
    // A single separator at the end is dropped, so "/tmp/" and "/tmp" are joined alike. The last
    // row shows that a closing backslash goes too, while the one inside the path stays and the
    // join uses a forward slash.
    const Case cases[] = {
        {"/tmp/", 1000, "/tmp/fyrel-1000"},
        {"/tmp", 0, "/tmp/fyrel-0"},
        // A per-user directory stays the user's own.
        {"/run/user/1000", 1000, "/run/user/1000/fyrel-1000"},
        {"/tmp/1000/", 1000, "/tmp/1000/fyrel-1000"},
        {"C:\\Temp\\", 7, "C:\\Temp/fyrel-7"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SingleInstanceGuard::lockDirectoryFor(QString::fromUtf8(c.temp_path), c.uid),
                  QString::fromUtf8(c.expected))
            << c.temp_path;
    }
    // The running application has to use the same function with the real temporary path and user
    // number.
    EXPECT_EQ(app()->lockDirectory(),
              SingleInstanceGuard::lockDirectoryFor(QDir::tempPath(), ::getuid()));
}

// Takes the role of the first copy inside the test process itself, so no second process is
// involved.
TEST(GuiApplicationInstanceTest, InProcessGuard)
{
    const QString key = QStringLiteral("in_process_key");
    app()->setInstanceKey(key);
    // The key is the tail of the server name; what stands before it depends on the program's path
    // and the user.
    EXPECT_TRUE(app()->serverName().endsWith(key));
    EXPECT_FALSE(app()->isRunning());
    // A second call by the holder itself does not see "another copy".
    EXPECT_FALSE(app()->isRunning());
    // The lock file has the name of the server plus ".lock", which the child process tests rely on
    // as well.
    EXPECT_TRUE(QFile::exists(app()->lockDirectory() + u'/' + app()->serverName() + u".lock"_s));
    EXPECT_FALSE(app()->hasInstance(QStringLiteral("some_other_key")));

    // The first copy does not send to itself (nothing happens, nothing is received).
    QSignalSpy received(app(), &GuiApplication::sig_messageReceived);
    app()->sendMessage(SingleInstanceGuard::kActivateWindow);
    // Gives a message that was sent by mistake the chance to arrive; without it the count of zero
    // would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);

    // Releasing the key releases the lock.
    const QString lock_path = app()->lockDirectory() + u'/' + app()->serverName() + u".lock"_s;
    // The path was saved before this call because the server name changes with the key.
    app()->setInstanceKey(QString());
    EXPECT_FALSE(QFile::exists(lock_path));
}

// Each test gets its own temporary directory, so its locks and sockets cannot meet those of
// another test or of a copy the user is running.
class GuiApplicationInstanceIntegrationTest : public testing::Test
{
protected:
    QProcessEnvironment environment() const { return test::guiChildEnvironment(temp_.path()); }

    // The socket the helper program serves for |key| (its prefix is its own path's).
    QString serverPath(const QString& key, const QString& program = test::guiChildPath()) const
    {
        // The prefix is the hash of the lower-cased program path followed by the user number. For
        // user 1000 and key "db-a" the file name is 32 hex digits and then "1000db-a".
        const QString prefix = md5Hex(program.toLower().toUtf8()) + QString::number(::getuid());
        return SingleInstanceGuard::lockDirectoryFor(temp_.path(), ::getuid()) + u'/' + prefix +
               key;
    }

    // Deleted together with the lock and socket files in it when the test ends.
    QTemporaryDir temp_;
};

// Sends through a real second process and checks both ends: what the sender logs and what the
// first copy prints.
TEST_F(GuiApplicationInstanceIntegrationTest, SecondCopySendsToTheFirst)
{
    const QString key = QStringLiteral("{db-1}");
    test::GuiChild first({u"serve"_s, key}, environment());
    // Waiting for this line matters: a sender started earlier might find no first copy and exit
    // with another code.
    ASSERT_FALSE(first.waitForLine(u"LISTENING"_s).isEmpty()) << first.errors().toStdString();

    struct Case
    {
        const char* what;
        qsizetype size;
        bool accepted;
        QByteArray payload;
    };
    // Sizes from 1 to 1048576 bytes are accepted. The rows test both limits and the values just
    // outside them, 0 and 1048577, plus the 15-byte activation message.
    const Case cases[] = {
        {"activate", 15, true, SingleInstanceGuard::kActivateWindow},
        {"1", 1, true, QByteArray(1, 'x')},
        {"1048576", 1048576, true, QByteArray(1048576, 'x')},
        {"0", 0, false, {}},
        {"1048577", 1048577, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Remembered so that a refused message can be shown to have added no line at all.
        const qsizetype before = first.lines().size();

        test::GuiChild second({u"send"_s, key, QString::fromUtf8(c.what)}, environment());
        // The exit code says that a first copy was found, not that it took the message; refused
        // sizes end with 0 too.
        EXPECT_EQ(second.waitForExit(), 0);
        EXPECT_TRUE(second.errors().contains(u"Application already running"_s));

        if (c.accepted)
        {
            // The first copy prints size and hash, so a megabyte can be compared without passing
            // through its output.
            const QString expected =
                QStringLiteral("RECEIVED %1 %2").arg(c.size).arg(md5Hex(c.payload));
            EXPECT_EQ(first.waitForLine(expected), expected);
            EXPECT_FALSE(second.errors().contains(u"Unknown status code"_s));
            EXPECT_FALSE(second.errors().contains(u"Timeout"_s));
        }
        else
        {
            EXPECT_TRUE(
                first.waitForError(QStringLiteral("Message has an incorrect size: %1").arg(c.size)))
                << first.errors().toStdString();
            // Waits 200 ms for a line that must not come. The space after the number keeps one
            // size from matching a longer number that starts with the same digits.
            EXPECT_TRUE(
                first.waitForLine(QStringLiteral("RECEIVED %1 ").arg(c.size), 200).isEmpty());
            EXPECT_EQ(first.lines().size(), before);
        }
    }

    // The first copy still serves after the refusals.
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

// The lock is per key and per program path, so a copy that differs in either must count as a first
// copy.
TEST_F(GuiApplicationInstanceIntegrationTest, OtherKeysAndOtherInstallationsAreNotBlocked)
{
    test::GuiChild first({u"serve"_s, u"db-a"_s}, environment());
    ASSERT_FALSE(first.waitForLine(u"LISTENING"_s).isEmpty()) << first.errors().toStdString();

    test::GuiChild other_key({u"send"_s, u"db-b"_s, u"activate"_s}, environment());
    EXPECT_EQ(other_key.waitForExit(), 4);  // it found no first copy: it would be one itself

    // The same program installed at another path.
    const QString copy = temp_.filePath(QStringLiteral("other_installation"));
    // The contents are the same but the path is not, so the hash in the server name differs
    // although the key is equal.
    ASSERT_TRUE(QFile::copy(test::guiChildPath(), copy));
    test::GuiChild other_path({u"send"_s, u"db-a"_s, u"activate"_s}, environment(), copy);
    EXPECT_EQ(other_path.waitForExit(), 4);

    // Neither of the two senders may have reached the first copy by accident.
    EXPECT_TRUE(first.lines().filter(u"RECEIVED"_s).isEmpty());
}

// A crash must not lock the user out: the next start has to take over both the lock and the
// socket.
TEST_F(GuiApplicationInstanceIntegrationTest, StaleLockOfADeadProcessDoesNotBlock)
{
    const QString key = QStringLiteral("db-crash");
    {
        test::GuiChild crashed({u"serve"_s, key}, environment());
        ASSERT_FALSE(crashed.waitForLine(u"LISTENING"_s).isEmpty());
        crashed.kill();  // SIGKILL: the lock file and the socket file stay behind
    }
    // Proves that the kill really left a lock behind; otherwise the rest would pass without
    // testing the takeover.
    ASSERT_TRUE(QFile::exists(serverPath(key) + u".lock"_s));

    test::GuiChild first({u"serve"_s, key}, environment());
    ASSERT_FALSE(first.waitForLine(u"LISTENING"_s).isEmpty()) << first.errors().toStdString();
    EXPECT_FALSE(first.errors().contains(u"IPC server is not running"_s));

    // The new first copy really serves the socket the dead one left behind.
    test::GuiChild second({u"send"_s, key, u"activate"_s}, environment());
    // Holding the lock is not enough: this sender must also reach the new copy through the socket.
    EXPECT_EQ(second.waitForExit(), 0);
    const QString expected =
        QStringLiteral("RECEIVED 15 %1").arg(md5Hex(SingleInstanceGuard::kActivateWindow));
    EXPECT_EQ(first.waitForLine(expected), expected);
}

// Talks to the socket directly, since the helper's own send mode would follow the protocol.
TEST_F(GuiApplicationInstanceIntegrationTest, BrokenClientsAreDropped)
{
    const QString key = QStringLiteral("db-broken");
    test::GuiChild first({u"serve"_s, key}, environment());
    ASSERT_FALSE(first.waitForLine(u"LISTENING"_s).isEmpty()) << first.errors().toStdString();

    {
        // Connects and says nothing.
        QLocalSocket silent;
        silent.connectToServer(serverPath(key));
        ASSERT_TRUE(silent.waitForConnected(2000)) << silent.errorString().toStdString();
        // The wait is long because the first copy reports the silent client only after its own
        // time limit has run out.
        EXPECT_TRUE(first.waitForError(u"Timed out waiting for the message header"_s, 5000));
    }
    {
        // Announces 10 bytes and sends 3.
        QLocalSocket partial;
        partial.connectToServer(serverPath(key));
        ASSERT_TRUE(partial.waitForConnected(2000));
        QDataStream stream(&partial);
        // The header is the length as a 32-bit integer. With 10 announced and 3 sent, 7 bytes are
        // missing, as the expected error says.
        stream << qint32(10);
        // Writes the bytes as they are; writeBytes() would put a second length in front of them.
        stream.writeRawData("abc", 3);
        // No event loop runs here to flush the socket, so the bytes are pushed out by waiting for
        // them.
        partial.waitForBytesWritten(1000);
        EXPECT_TRUE(first.waitForError(u"Incomplete message: 7 byte(s) not received"_s, 5000))
            << first.errors().toStdString();
    }

    // A well-behaved client must still be served after the two broken ones.
    test::GuiChild second({u"send"_s, key, u"activate"_s}, environment());
    EXPECT_EQ(second.waitForExit(), 0);
    EXPECT_FALSE(first.waitForLine(u"RECEIVED 15"_s).isEmpty());
}

//--------------------------------------------------------------------------------------------------
// Application-wide workers.

namespace
{

// Records where and when its steps ran.
class RecordingWorker final : public Worker
{
public:
    // Kept outside the worker because exec() destroys the worker before the test looks. The flags
    // are atomic since the worker's thread sets them while the test may read; stop_thread is plain
    // and may be read only after that thread was joined.
    struct Record
    {
        std::atomic_bool started{false};
        std::atomic_bool stopped{false};
        std::atomic_bool destroyed{false};
        std::thread::id stop_thread;
    };

    explicit RecordingWorker(Record* record)
        : Worker(Thread::ASIO, std::chrono::milliseconds(0)), record_(record)
    {
    }
    // Lets the test see that the manager deletes its workers and does not merely stop them.
    ~RecordingWorker() override { record_->destroyed = true; }

protected:
    void onStart() override { record_->started = true; }
    void onStop() override
    {
        // Slow enough that a caller which did not wait for the join would see it unfinished.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        record_->stop_thread = std::this_thread::get_id();
        record_->stopped = true;
    }

private:
    Record* record_;  // Not owned: the test's.
};

// A second class, never added: the look-up by type must not take a RecordingWorker for it.
class OtherWorker final : public Worker
{
public:
    OtherWorker() : Worker(Thread::ASIO, std::chrono::milliseconds(0)) {}

protected:
    void onStart() override {}
    void onStop() override {}
};

}  // namespace

// Two rounds on one application: the second can only pass if addWorker() makes a new manager after
// the first exec() dropped the old one.
TEST(GuiApplicationWorkersTest, WorkersRunWithTheLoopAndAreJoinedBeforeExecReturns)
{
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        RecordingWorker::Record first;
        RecordingWorker::Record second;
        // Keys start at 1 for each manager; after an exec the next call makes a new one.
        auto first_worker = std::make_unique<RecordingWorker>(&first);
        // Taken before the move, which leaves first_worker empty. It stays valid until exec()
        // destroys the worker and is only compared before that.
        RecordingWorker* first_raw = first_worker.get();
        EXPECT_EQ(app()->addWorker(std::move(first_worker)), 1);
        EXPECT_EQ(app()->addWorker(std::make_unique<RecordingWorker>(&second)), 2);
        // Adding alone starts nothing; the workers wait for exec().
        EXPECT_FALSE(first.started);
        // Objects below the widget layer find the workers through the application-wide manager.
        ASSERT_NE(WorkerManager::applicationWide(), nullptr);
        EXPECT_NE(WorkerManager::applicationWide()->findWorker<RecordingWorker>(), nullptr);

        // The look-up by type finds the first of the class and nothing of another class.
        RecordingWorker* found = app()->findWorker<RecordingWorker>();
        EXPECT_EQ(found, first_raw);
        // The look-up accepts a base class as well, so asking for Worker gives the worker added
        // first.
        EXPECT_EQ(app()->findWorker<Worker>(), first_raw);
        EXPECT_EQ(app()->findWorker<OtherWorker>(), nullptr);

        bool started_before_first_event = false;
        // Queued before the loop starts, so it runs as soon as events are handled. If exec()
        // started the workers late, the flag would stay false.
        QTimer::singleShot(0, app(),
                           [&]()
                           {
                               started_before_first_event = first.started && second.started;
                               QCoreApplication::exit(7);
                           });
        // The 7 given to exit() must come through unchanged, although exec() tears the workers
        // down in between.
        EXPECT_EQ(app()->exec(), 7);

        EXPECT_TRUE(started_before_first_event);
        // Destroying the manager also takes back its registration, so no caller is left with a
        // dangling pointer.
        EXPECT_EQ(WorkerManager::applicationWide(), nullptr);
        // Reading these right after exec() works only because it joined the threads: onStop()
        // sleeps 100 ms before it sets the flag.
        EXPECT_TRUE(first.stopped);
        EXPECT_TRUE(second.stopped);
        EXPECT_TRUE(first.destroyed);
        EXPECT_TRUE(second.destroyed);
        // onStop() must have run on the worker's own thread and not on the one that called exec().
        EXPECT_NE(first.stop_thread, std::this_thread::get_id());
    }
}
