#ifndef CLIENT_SETTINGS_INSTANCE_SETTINGS_H
#define CLIENT_SETTINGS_INSTANCE_SETTINGS_H

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QSettings;

// The state of the user interface that only makes sense with one address book: saved tab
// states, the quick-connect history and which sidebar nodes are expanded. Each address book has
// its own INI file beside its database ("client/<database id>.ini" in the user data folder);
// start-up selects the file once, after the database is open, and the process keeps it (a switch
// of address book restarts the program).
//
// A short-lived value made on the GUI thread: make one on the stack, read or write, drop it.
// An object that changed something (or found another version stored) stores the program's
// version and writes the file when it is destroyed; one that only read writes nothing. Before a
// database is selected (or without a data folder) there is no file: reads give the defaults and
// writes are lost. A new file is created 0600.
class InstanceSettings
{
public:
    InstanceSettings();
    ~InstanceSettings();

    // Chooses the file of the opened database for every later object of the process. Called at
    // start-up before any other thread or object uses this class.
    static void select(const QString& database_id);
    // The selected database's file, empty when there is none.
    static QString filePath();
    // Deletes the file of a database the user removed; a missing file is no error.
    static void remove(const QString& database_id);

    QVariantMap tabState(const QString& tab_name) const;
    void setTabState(const QString& tab_name, const QVariantMap& state);

    QStringList quickConnectHistory() const;
    void setQuickConnectHistory(const QStringList& history);

    // Local groups are expanded unless collapsed; only the collapsed state is stored.
    bool isLocalGroupExpanded(qint64 group_id) const;
    void setLocalGroupExpanded(qint64 group_id, bool expanded);
    // Forgets a removed group's state, so it reads as expanded again.
    void removeLocalGroupExpanded(qint64 group_id);

    // Workspaces are collapsed unless expanded; only the expanded state is stored.
    bool isWorkspaceExpanded(qint64 workspace_id) const;
    void setWorkspaceExpanded(qint64 workspace_id, bool expanded);

    // Router groups are expanded unless collapsed; only the collapsed state is stored.
    bool isRouterGroupExpanded(qint64 group_id) const;
    void setRouterGroupExpanded(qint64 group_id, bool expanded);

    // Lets the next object run the version check again. Tests only.
    static void resetVersionCheckForTesting();
    // The objects so far that wrote their file when destroyed. Tests only.
    static int writesForTesting();

private:
    static QString filePathFor(const QString& database_id);
    void doVersionCheck();

    // Null when there is no file.
    std::unique_ptr<QSettings> settings_;
    bool changed_ = false;

    Q_DISABLE_COPY_MOVE(InstanceSettings)
};

#endif  // CLIENT_SETTINGS_INSTANCE_SETTINGS_H
