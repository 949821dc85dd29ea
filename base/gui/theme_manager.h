#ifndef BASE_GUI_THEME_MANAGER_H
#define BASE_GUI_THEME_MANAGER_H

#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

class DesktopColorScheme;
class QStyle;

// The three themes of the GUI: follow the desktop, always light, always dark. Applying one sets
// the base style behind the application's proxy style and the application palette (a hand-built
// dark palette for dark colours), and follows the desktop's colour-scheme preference while the
// theme is "auto".
//
// Lives on the GUI thread; owned by the GuiApplication, after whose style is installed it is
// made.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    // How the desktop (or the user, through the theme) wants the colours to look.
    enum class ColorScheme
    {
        UNKNOWN = 0,
        LIGHT = 1,
        DARK = 2
    };

    // |small_icon_size| is for a proxy style that has to be put back; |portal_timeout_ms| is how
    // long construction may wait for the desktop portal's answer.
    ThemeManager(int small_icon_size, int portal_timeout_ms, QObject* parent = nullptr);
    ~ThemeManager() override;

    // "auto", "light", "dark".
    QStringList availableThemes() const;
    static QString themeName(const QString& theme);
    void setTheme(const QString& theme);
    QStyle* createBaseStyle(bool dark);
    static QPalette createDarkPalette();

    // The scheme in effect: the theme's override when one is set, else the desktop's.
    ColorScheme colorScheme() const;
    // The override set by the last setTheme (UNKNOWN for "auto" or before any setTheme).
    ColorScheme colorSchemeOverride() const;
    // The desktop's preference as last read from the desktop portal; UNKNOWN when the portal
    // is absent or has no preference.
    ColorScheme desktopColorScheme() const;

Q_SIGNALS:
    // The theme was applied, or the desktop changed its scheme while the theme is "auto".
    void sig_themeChanged();

private:
    void onDesktopColorSchemeChanged();
    void doApplyPalette();
    void doReplaceBaseStyle(QStyle* base_style);

    const int small_icon_size_;
    QString theme_;
    ColorScheme color_scheme_override_ = ColorScheme::UNKNOWN;
    bool platform_palette_dark_ = false;
    DesktopColorScheme* desktop_color_scheme_ = nullptr;  // Child of this object.

    Q_DISABLE_COPY(ThemeManager)
};

#endif  // BASE_GUI_THEME_MANAGER_H
