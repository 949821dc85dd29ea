#ifndef CLIENT_STORAGE_INSTANCE_SETTINGS_H
#define CLIENT_STORAGE_INSTANCE_SETTINGS_H

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// The user-interface state that belongs to one address book (tab states, quick-connect history,
// expanded tree nodes), in an INI file beside the database file. The file is selected once at
// start-up; objects are short-lived values made on the GUI thread.
class InstanceSettings
{
public:
    InstanceSettings();
    ~InstanceSettings();

    static void select(const QString& database_id);
    static QString filePath();
    static void remove(const QString& database_id);

    QVariantMap tabState(const QString& tab_name) const;
    void setTabState(const QString& tab_name, const QVariantMap& state);
    QStringList quickConnectHistory() const;
    void setQuickConnectHistory(const QStringList& history);
    bool isLocalGroupExpanded(qint64 group_id) const;
    void setLocalGroupExpanded(qint64 group_id, bool expanded);
    void removeLocalGroupExpanded(qint64 group_id);
    bool isWorkspaceExpanded(qint64 workspace_id) const;
    void setWorkspaceExpanded(qint64 workspace_id, bool expanded);
    bool isRouterGroupExpanded(qint64 group_id) const;
    void setRouterGroupExpanded(qint64 group_id, bool expanded);

    static void resetVersionCheckForTesting();

private:
    static QString filePathOf(const QString& database_id);

    std::unique_ptr<QSettings> settings_;
};

#endif  // CLIENT_STORAGE_INSTANCE_SETTINGS_H
