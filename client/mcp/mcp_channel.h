#ifndef CLIENT_MCP_MCP_CHANNEL_H
#define CLIENT_MCP_MCP_CHANNEL_H

#include <QString>

// Where the MCP service and the bridge meet: a local socket and its lock file, both in a folder
// that only the user can enter. The service and the bridge find the folder by the same rule,
// so they meet even when the AI application starts the bridge with a bare environment (no
// XDG_RUNTIME_DIR, no TMPDIR).
//
// Plain functions; any thread.
class McpChannel
{
public:
    // The places the folder rule looks at; tests point them at folders of their own.
    struct Roots
    {
        // The value of XDG_RUNTIME_DIR, empty when unset.
        QString runtime_dir;
        // The folder that holds one runtime folder per user id.
        QString run_user = QStringLiteral("/run/user");
        // The fixed system temporary folder (never TMPDIR: the bridge may not see it).
        QString temp = QStringLiteral("/tmp");

        // The roots of this process.
        static Roots current();
    };

    // "fyrel_client_mcp_" and the real user id.
    static QString name();

    // The private folder: the runtime folder when it is ours, 0700 and not a symlink, else the
    // per-user runtime folder under the same rule, else "fyrel_client-<uid>" in the temporary
    // folder, made 0700 when missing. Empty with |error| set when that last one is foreign,
    // looser than 0700 or a symlink: then nothing may be put there.
    static QString folder(const Roots& roots, QString* error);

    // The socket and lock file paths in |folder|.
    static QString socketPath(const QString& folder);
    static QString lockPath(const QString& folder);

    // True when the process at the other end of the connected local socket |fd| runs as this
    // process's real user.
    static bool isSameUserPeer(int fd);

private:
    McpChannel() = delete;
};

#endif  // CLIENT_MCP_MCP_CHANNEL_H
