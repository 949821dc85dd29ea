/*
 * Switches the application between its themes by swapping the base style behind the
 * application-wide proxy style and then setting the application palette. setTheme records the
 * theme and an override, where UNKNOWN leaves the decision to the desktop. A change reported by
 * the DesktopColorScheme child leads to a new palette only while the theme is "auto", and leaves
 * the style alone. Both paths go through doApplyPalette, which weighs the override against the
 * darkness of the platform palette captured at construction, and end in sig_themeChanged.
 */
#include "base/gui/theme_manager.h"

#include "base/gui/custom_style.h"
#include "base/gui/desktop_color_scheme.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace
{

const QString kThemeAuto = QStringLiteral("auto");
const QString kThemeLight = QStringLiteral("light");
const QString kThemeDark = QStringLiteral("dark");

// Compares background with text instead of testing against a fixed threshold: a window of
// lightness 53 under white text (255) is dark. Equal values count as light.
bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

ThemeManager::ThemeManager(int small_icon_size, int portal_timeout_ms, QObject* parent)
    : QObject(parent), small_icon_size_(small_icon_size)
{
    // Whether the platform's own palette is dark; the fallback when the desktop portal says
    // nothing, read before any theme replaces the application palette.
    platform_palette_dark_ = isDarkPalette(QGuiApplication::palette());

    // Created once and never replaced, so desktopColorScheme() can dereference it without a null
    // check.
    desktop_color_scheme_ =
        new DesktopColorScheme(QDBusConnection::sessionBus(), portal_timeout_ms, this);
    connect(desktop_color_scheme_, &DesktopColorScheme::sig_changed, this,
            &ThemeManager::onDesktopColorSchemeChanged);
}

ThemeManager::~ThemeManager() = default;

ThemeManager::ColorScheme ThemeManager::colorSchemeOverride() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return color_scheme_override_;
}

QStringList ThemeManager::availableThemes() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return {kThemeAuto, kThemeLight, kThemeDark};
}

// static
QString ThemeManager::themeName(const QString& theme)
{
    if (theme == kThemeDark)
        return QCoreApplication::translate("GuiApplication", "Dark");
    if (theme == kThemeLight)
        return QCoreApplication::translate("GuiApplication", "Light");
    // The fallback for every string other than "dark" and "light", not just for "auto".
    return QCoreApplication::translate("GuiApplication", "Auto");
}

void ThemeManager::setTheme(const QString& theme)
{
    DCHECK_ON_OBJECT_THREAD(this);

    LOG(LS_INFO) << "Set theme:" << theme;

    const bool dark =
        theme == kThemeDark || (theme == kThemeAuto && colorScheme() == ColorScheme::DARK);

    // Drops the palette of the previous theme first, so that the new base style is not polished
    // with the old theme's colours. The final palette is set below, once the override is known.
    QApplication::setPalette(QPalette());
    doReplaceBaseStyle(createBaseStyle(dark));

    // The theme and the override have to be stored before doApplyPalette(), which reads the
    // override, and before the signal, so that listeners asking for colorScheme() get the new
    // answer.
    theme_ = theme;
    if (theme == kThemeAuto)
        color_scheme_override_ = ColorScheme::UNKNOWN;
    else if (theme == kThemeDark)
        color_scheme_override_ = ColorScheme::DARK;
    else
        color_scheme_override_ = ColorScheme::LIGHT;

    doApplyPalette();
    Q_EMIT sig_themeChanged();
}

// The returned style has no owner yet; setTheme hands it straight to doReplaceBaseStyle.
QStyle* ThemeManager::createBaseStyle(bool /* dark */)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Fusion draws from the palette alone, so one style serves both schemes.
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// static
QPalette ThemeManager::createDarkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor grey(127, 127, 127);
    const QColor blue(42, 130, 218);

    QPalette palette;

    // QPalette::All writes the active, inactive and disabled groups at once, so these calls must
    // come before the Disabled ones below, which they would otherwise overwrite.
    palette.setColor(QPalette::All, QPalette::Window, window);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Base, base);
    // Alternate rows take the window grey (53), which sets them off from the darker base (35).
    palette.setColor(QPalette::All, QPalette::AlternateBase, window);
    palette.setColor(QPalette::All, QPalette::Button, window);
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    palette.setColor(QPalette::All, QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::All, QPalette::PlaceholderText, grey);
    palette.setColor(QPalette::All, QPalette::ToolTipBase, window);
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Link, blue);
    palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(128, 90, 220));
    // Qt 6.4 has no accent role; widgets that want the accent colour take the highlight.
    palette.setColor(QPalette::All, QPalette::Highlight, blue);
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::black);
    // The bevel shades keep their usual order around the button colour: Light 80, Midlight 67,
    // Button 53, Mid 42, Dark 30, Shadow 20. Raised and sunken edges depend on that order.
    palette.setColor(QPalette::All, QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::All, QPalette::Midlight, QColor(67, 67, 67));
    palette.setColor(QPalette::All, QPalette::Mid, QColor(42, 42, 42));
    palette.setColor(QPalette::All, QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::All, QPalette::Shadow, QColor(20, 20, 20));

    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    // For disabled widgets, field and button share one shade (42), between the normal base (35)
    // and the window (53), so both recede.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(42, 42, 42));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Link, grey);
    // Darker than the disabled text (127), so that a placeholder still differs from entered text.
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(80, 80, 80));

    return palette;
}

ThemeManager::ColorScheme ThemeManager::colorScheme() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (color_scheme_override_ != ColorScheme::UNKNOWN)
        return color_scheme_override_;
    return desktopColorScheme();
}

// Never returns UNKNOWN: without a preference from the desktop the answer comes from the platform
// palette read at construction. This ignores the override; colorScheme() is the one that honours
// it.
ThemeManager::ColorScheme ThemeManager::desktopColorScheme() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    switch (desktop_color_scheme_->preference())
    {
        case DesktopColorScheme::Preference::PREFER_DARK:
            return ColorScheme::DARK;
        case DesktopColorScheme::Preference::PREFER_LIGHT:
            return ColorScheme::LIGHT;
        case DesktopColorScheme::Preference::NO_PREFERENCE:
            break;
    }
    return platform_palette_dark_ ? ColorScheme::DARK : ColorScheme::LIGHT;
}

void ThemeManager::onDesktopColorSchemeChanged()
{
    // The theme is an empty string until the first setTheme, so changes arriving before that are
    // ignored as well.
    if (theme_ != kThemeAuto)
        return;

    doApplyPalette();
    // The palette may well stay as it is (a platform palette that ignores the portal), but
    // listeners still have to know that the desktop changed its mind.
    Q_EMIT sig_themeChanged();
}

void ThemeManager::doApplyPalette()
{
    if (color_scheme_override_ == ColorScheme::DARK)
    {
        QApplication::setPalette(createDarkPalette());
        return;
    }

    // Only "auto" (or no theme set yet) gets here with UNKNOWN. A platform palette that is already
    // dark is left in charge instead of being replaced by the hand-built one.
    if (color_scheme_override_ == ColorScheme::UNKNOWN && !platform_palette_dark_ &&
        desktopColorScheme() == ColorScheme::DARK)
    {
        // The desktop wants dark colours but the platform's palette is light, and Fusion in
        // Qt 6.4 cannot derive a dark palette from the scheme by itself.
        QApplication::setPalette(createDarkPalette());
        return;
    }

    // An empty palette withdraws the one set by the application and gives the choice of colours
    // back to the style and the platform. The light theme ends here, as does "auto" whenever the
    // condition above fails.
    QApplication::setPalette(QPalette());
}

void ThemeManager::doReplaceBaseStyle(QStyle* base_style)
{
    // Null when the current style is not a proxy, in which case there is no base to swap.
    QProxyStyle* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    if (!proxy)
    {
        // Someone installed another style over ours; put ours back with the new base.
        QApplication::setStyle(new CustomStyle(small_icon_size_, base_style));
        return;
    }

    // What QApplication::setStyle does for a new style; replacing the base behind the same
    // proxy needs the widgets re-polished by hand.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
    {
        // Widgets that were never polished have nothing to undo; Qt polishes them with the style
        // in effect when they are first shown.
        if (widget->testAttribute(Qt::WA_WState_Polished))
            proxy->unpolish(widget);
    }
    proxy->unpolish(qApp);

    // The proxy takes ownership of the new base. The swap has to sit between the two passes: a
    // proxy forwards polishing to its current base, so the old base undoes its own changes and the
    // new one then applies its own.
    proxy->setBaseStyle(base_style);

    // The application comes before its widgets, the same order QApplication::setStyle follows.
    proxy->polish(qApp);
    for (QWidget* widget : widgets)
    {
        if (!widget->testAttribute(Qt::WA_WState_Polished))
            continue;
        proxy->polish(widget);
        // Lets the widget refresh what it derived from the old style, such as cached size hints.
        // sendEvent delivers synchronously and takes no ownership, so the event can live on the
        // stack.
        QEvent style_change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &style_change);
        widget->update();
    }
}
