/*
 * Plays the file-transfer window without moving any file: each request is appended to calls as one
 * line of text, in order, and the answer comes from members the test has set. Opening, creating
 * and renaming also clear listed on their side; the test then supplies the new path and items and
 * sets listed again, which to a tool looks like a listing that has arrived.
 */
#ifndef CLIENT_MCP_MCP_TEST_FILE_TRANSFER_WINDOW_H
#define CLIENT_MCP_MCP_TEST_FILE_TRANSFER_WINDOW_H

#include "client/mcp/mcp_controller.h"

#include <QStringList>

namespace test
{

// A file-transfer window whose panels and task the test sets, recording what the tool asks.
class McpFileTransferWindow : public McpController::FileTransferWindow
{
public:
    struct Panel
    {
        QString path;
        bool listed = true;
        QList<FileTransfer::Item> items;
        QStringList selected;
    };

    QString mcpCurrentPath(FileTask::Target side) const override { return panel(side).path; }
    bool mcpOpenPath(FileTask::Target side, const QString& path) override
    {
        calls.append(QStringLiteral("open %1 %2").arg(int(side)).arg(path));
        // Cleared even when busy makes the answer false; path stays as it was.
        panel(side).listed = false;
        return !busy;
    }
    bool mcpIsCurrentPathListed(FileTask::Target side) const override { return panel(side).listed; }
    QList<FileTransfer::Item> mcpCurrentItems(FileTask::Target side) const override
    {
        return panel(side).items;
    }
    bool mcpIsBusy() const override { return busy; }
    QStringList mcpSelectItems(FileTask::Target side, const QStringList& names) override
    {
        calls.append(QStringLiteral("select %1 %2").arg(int(side)).arg(names.join(u',')));
        QStringList missing = names;
        // removeOne() takes out one occurrence, so each item covers one name: asking for "a" twice
        // with a single item "a" leaves one "a" missing.
        for (const FileTransfer::Item& item : panel(side).items) missing.removeOne(item.name);
        // All or nothing: one missing name keeps the former selection, while an empty request
        // clears it.
        if (missing.isEmpty())
            panel(side).selected = names;
        return missing;
    }
    bool mcpSendSelection(FileTask::Target side, bool overwrite) override
    {
        calls.append(QStringLiteral("send %1 %2").arg(int(side)).arg(overwrite));
        return !panel(side).selected.isEmpty();
    }
    bool mcpRemoveSelection(FileTask::Target side, bool confirmed) override
    {
        calls.append(QStringLiteral("remove %1 %2").arg(int(side)).arg(confirmed));
        return true;
    }
    bool mcpCreateFolder(FileTask::Target side, const QString& name) override
    {
        calls.append(QStringLiteral("mkdir %1 %2").arg(int(side)).arg(name));
        panel(side).listed = false;
        return true;
    }
    bool mcpRenameItem(FileTask::Target side, const QString& name, const QString& new_name) override
    {
        // Both names go in with one arg() call, so a "%3" inside |name| is kept as text.
        calls.append(QStringLiteral("rename %1 %2 %3").arg(int(side)).arg(name, new_name));
        panel(side).listed = false;
        return true;
    }
    McpController::FileTaskState mcpTaskState() const override { return task; }
    bool mcpCloseDialog(bool abort) override
    {
        calls.append(QStringLiteral("close %1").arg(abort));
        // Tells whether a dialog was set; the dialog itself stays until the test clears it.
        return !task.dialog.isEmpty();
    }
    bool mcpCancelTask() override
    {
        calls.append(QStringLiteral("cancel"));
        return task.kind != 0;
    }

    Panel& panel(FileTask::Target side) { return side == FileTask::Target::LOCAL ? local : remote; }
    const Panel& panel(FileTask::Target side) const
    {
        return side == FileTask::Target::LOCAL ? local : remote;
    }

    Panel local;
    Panel remote;
    bool busy = false;
    McpController::FileTaskState task;
    QStringList calls;
};

}  // namespace test

#endif  // CLIENT_MCP_MCP_TEST_FILE_TRANSFER_WINDOW_H
