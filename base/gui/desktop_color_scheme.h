#ifndef BASE_GUI_DESKTOP_COLOR_SCHEME_H
#define BASE_GUI_DESKTOP_COLOR_SCHEME_H

#include "base/threading/thread_checker.h"

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

// The desktop's colour-scheme preference as the XDG desktop portal publishes it
// ("org.freedesktop.appearance" / "color-scheme"). Qt 6.4 neither reads nor follows it, so the
// theme "auto" asks here and listens for changes.
//
// Lives on the GUI thread; owned by GuiApplication (Qt parent).
class DesktopColorScheme final : public QObject
{
    Q_OBJECT

public:
    // The portal's own values.
    enum class Preference
    {
        NO_PREFERENCE = 0,
        PREFER_DARK = 1,
        PREFER_LIGHT = 2
    };

    // Reads the current value once (waiting at most |timeout_ms| for the portal) and then
    // follows the portal's change signal. Without a bus or a portal the preference stays
    // NO_PREFERENCE.
    DesktopColorScheme(const QDBusConnection& connection, int timeout_ms,
                       QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    Preference preference() const
    {
        DCHECK_ON_OBJECT_THREAD(this);
        return preference_;
    }
    // True when the portal answered the first read.
    bool hasPortal() const
    {
        DCHECK_ON_OBJECT_THREAD(this);
        return has_portal_;
    }

    static Preference preferenceFromValue(uint value);

    static const char kService[];
    static const char kPath[];
    static const char kInterface[];
    static const char kNamespace[];
    static const char kKey[];

Q_SIGNALS:
    void sig_changed();

private Q_SLOTS:
    // Connected by name: QDBusConnection::connect offers no member-pointer form.
    void onSettingChanged(const QString& name_space, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection connection_;
    Preference preference_ = Preference::NO_PREFERENCE;
    bool has_portal_ = false;

    Q_DISABLE_COPY(DesktopColorScheme)
};

#endif  // BASE_GUI_DESKTOP_COLOR_SCHEME_H
