#ifndef CLIENT_STORAGE_USER_SETTINGS_H
#define CLIENT_STORAGE_USER_SETTINGS_H

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <memory>

// The operator's preferences that do not depend on the open address book, in the user's INI file
// for "fyrel"/"client". A short-lived value: changes reach the file when it is destroyed. The
// first object of a process brings the file's version up to this program's.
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
    void setLastDatabase(const QString& id);
    uint32_t sessionType() const;
    void setSessionType(uint32_t type);
    bool isOneTimePasswordChecked() const;
    void setOneTimePasswordChecked(bool checked);
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);
    QByteArray windowState() const;
    void setWindowState(const QByteArray& state);
    QVariantMap quickConnectState() const;
    void setQuickConnectState(const QVariantMap& state);
    QByteArray dialogGeometry(const QString& object_name) const;
    void setDialogGeometry(const QString& object_name, const QByteArray& geometry);
    bool largeIcons() const;
    void setLargeIcons(bool enabled);
    bool isToolBarEnabled() const;
    void setToolBarEnabled(bool enabled);
    bool isSearchFieldEnabled() const;
    void setSearchFieldEnabled(bool enabled);
    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool enabled);
    bool openSessionsInTabs() const;
    void setOpenSessionsInTabs(bool enabled);
    bool isOnlineCheckEnabled() const;
    void setOnlineCheckEnabled(bool enabled);
    QString lastDirectory() const;
    void setLastDirectory(const QString& directory);
    bool isConfirmCloseEnabled() const;
    void setConfirmCloseEnabled(bool enabled);
    bool isCheckUpdatesEnabled() const;
    void setCheckUpdatesEnabled(bool enabled);
    QString updateChannel() const;
    void setUpdateChannel(const QString& channel);
    bool isMcpEnabled() const;
    void setMcpEnabled(bool enabled);
    bool isMcpAutoConfirmEnabled() const;
    void setMcpAutoConfirmEnabled(bool enabled);
    bool isMcpSignInEnabled() const;
    void setMcpSignInEnabled(bool enabled);
    uint32_t mcpSessionTypes() const;
    void setMcpSessionTypes(uint32_t types);

    // Lets a test run the once-per-process version check again.
    static void resetVersionCheckForTesting();

private:
    std::unique_ptr<QSettings> settings_;
};

#endif  // CLIENT_STORAGE_USER_SETTINGS_H
