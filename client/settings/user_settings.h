#ifndef CLIENT_SETTINGS_USER_SETTINGS_H
#define CLIENT_SETTINGS_USER_SETTINGS_H

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>

class QSettings;

// The operator's preferences that do not depend on the open address book: language, theme, the
// last database, the main window's layout, dialog geometries, update checking and the MCP
// switches. Kept in the user's "fyrel/client.ini" (INI) in the XDG configuration folder, with
// Qt's fall-backs to the organisation-wide and system-wide files on reading.
//
// A short-lived value: make one on the stack, read or write, drop it. Changes reach the file when
// the object is destroyed; nothing is cached between objects, so each one sees the file as it is.
// Any thread may make its own objects; only the once-per-process version check is shared.
// A new file is created 0600 in a 0700 folder.
class UserSettings
{
public:
    UserSettings();
    ~UserSettings();

    QString locale() const;
    void setLocale(const QString& locale);

    QString theme() const;
    void setTheme(const QString& theme);

    QString lastDatabase() const;
    void setLastDatabase(const QString& database_id);

    // A proto::peer::SessionType value.
    uint32_t sessionType() const;
    void setSessionType(uint32_t session_type);

    bool isOneTimePasswordChecked() const;
    void setOneTimePasswordChecked(bool checked);

    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    QByteArray windowState() const;
    void setWindowState(const QByteArray& state);

    QVariantMap quickConnectState() const;
    void setQuickConnectState(const QVariantMap& state);

    // Keyed by the dialog's object name.
    QByteArray dialogGeometry(const QString& object_name) const;
    void setDialogGeometry(const QString& object_name, const QByteArray& geometry);

    bool largeIcons() const;
    void setLargeIcons(bool enable);

    bool isToolBarEnabled() const;
    void setToolBarEnabled(bool enable);

    bool isSearchFieldEnabled() const;
    void setSearchFieldEnabled(bool enable);

    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool enable);

    bool openSessionsInTabs() const;
    void setOpenSessionsInTabs(bool enable);

    bool isOnlineCheckEnabled() const;
    void setOnlineCheckEnabled(bool enable);

    QString lastDirectory() const;
    void setLastDirectory(const QString& directory);

    bool isConfirmCloseEnabled() const;
    void setConfirmCloseEnabled(bool enable);

    bool isCheckUpdatesEnabled() const;
    void setCheckUpdatesEnabled(bool enable);

    // "stable" when nothing (or an empty text) is stored.
    QString updateChannel() const;
    void setUpdateChannel(const QString& channel);

    bool isMcpEnabled() const;
    void setMcpEnabled(bool enable);

    bool isMcpAutoConfirmEnabled() const;
    void setMcpAutoConfirmEnabled(bool enable);

    bool isMcpSignInEnabled() const;
    void setMcpSignInEnabled(bool enable);

    // A bit set of proto::peer::SessionType; all types when nothing (or no number) is stored.
    uint32_t mcpSessionTypes() const;
    void setMcpSessionTypes(uint32_t session_types);

    // The path of the user's file (for tests and diagnostics).
    QString filePath() const;

    // Lets the next object run the version check again, as the first object of a new process
    // would. Tests only.
    static void resetVersionCheckForTesting();

private:
    void doVersionCheck();
    void doSetValue(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> settings_;
    bool modified_ = false;

    Q_DISABLE_COPY_MOVE(UserSettings)
};

#endif  // CLIENT_SETTINGS_USER_SETTINGS_H
