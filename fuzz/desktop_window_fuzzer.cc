// What a host sends a desktop session window, fed to the real window with its tool bar, and to
// the real task manager window, on offscreen Qt: the control channel (capabilities, user
// sessions, credential requests), the tools channel (tool lists, script output and results),
// the screen channel, the task manager channel and the clipboard and clipboard file channels
// (to the window's clipboard, whose local side has no display here and stays inert, after the
// window's steps of a connection attempt and a session start), mixed with what the user does
// with what they built (running a script, closing its output window, choosing a screen, a
// resolution, a session or a tool entry, sorting a task manager list). No message may crash a
// window, and nothing may grow from one session to the next.
//
// An input is a list of records (framed_input.h): one byte that picks the channel or the user's
// step (modulo the number of kinds), then a payload of up to one TCP frame.
// Each input is one session: a new desktop window, and a task manager window made on its first
// record, both deleted at the end. Message boxes are answered at once (Yes where asked), so none
// waits for a user.

#include "base/crypto/data_cryptor.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/settings/task_manager_settings.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/desktop/desktop_clipboard.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "client/ui/desktop/select_screen_action.h"
#include "client/ui/desktop/task_manager_window.h"
#include "common/ui/msg_box.h"
#include "fuzz/framed_input.h"

#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

// Above what a session's messages come to in practice, and small enough that the widgets of
// one input stay well under the memory limit.
constexpr size_t kMaxInput = 256 * 1024;

enum Kind
{
    CONTROL_MESSAGE,
    TOOLS_MESSAGE,
    SCREEN_MESSAGE,
    TASK_MANAGER_MESSAGE,
    RUN_SCRIPT,
    CLOSE_SCRIPT_WINDOW,
    CHOOSE_ENTRY,
    SORT_TASK_LIST,
    CLIPBOARD_MESSAGE,
    FILE_MESSAGE,
    SESSION_START,
    KIND_COUNT
};

struct Scratch
{
    Scratch()
    {
        qputenv("XDG_DATA_HOME", dir->path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir->filePath(QStringLiteral("config")));
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        Database::select(QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!Database::instance().isValid())
            abort();

        // One stored OS credential, so that a credential request opens the panel.
        CredentialConfig credential;
        credential.type = CredentialConfig::Type::OS;
        credential.name = QStringLiteral("office");
        credential.username = QStringLiteral("office user");
        credential.password = SecureString(QStringLiteral("office password"));
        if (!CredentialStore(Database::instance()).add(credential))
            abort();

        MsgBox::setAnswerForTesting(
            [](MsgBox* box) {
                return (box->standardButtons() & QMessageBox::Yes) ? QMessageBox::Yes
                                                                   : QMessageBox::Ok;
            });
    }

    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("desktop_window_fuzzer");
    // The session windows ask it about hosts reached through a router; none is connected here.
    RouterController router_controller;
};

int readInt(const uint8_t* data, size_t size)
{
    uint32_t value = 0;
    std::memcpy(&value, data, size < sizeof(value) ? size : sizeof(value));
    return static_cast<int>(value);
}

// The entries the tool bar made from the host's lists: screens, resolutions, user sessions,
// tools and scripts. Not the panel's own commands, some of which open file dialogs.
QList<QAction*> hostEntries(DesktopToolBar* tool_bar)
{
    QList<QAction*> entries;
    const auto add_menu = [&entries](QMenu* menu, auto&& self) -> void
    {
        if (!menu)
            return;
        for (QAction* action : menu->actions())
        {
            if (action->menu())
                self(action->menu(), self);
            else if (!action->isSeparator())
                entries.append(action);
        }
    };
    for (const auto& [role, actions] : tool_bar->tabActionGroups())
    {
        for (QAction* action : actions)
        {
            const QString name = action->objectName();
            if (qobject_cast<SelectScreenAction*>(action))
                entries.append(action);
            if (name.isEmpty() || name == QLatin1String("action_switch_session") ||
                name == QLatin1String("action_tools"))
            {
                add_menu(action->menu(), add_menu);
            }
        }
    }
    return entries;
}

// One session: the desktop window, and the task manager window once the host speaks to it.
struct Session
{
    std::unique_ptr<DesktopWindow> window =
        std::make_unique<DesktopWindow>(defaultDesktopConfig(), nullptr);
    DesktopToolBar* tool_bar = window->toolBar();
    DesktopSessionCommands* commands = window->findChild<DesktopSessionCommands*>();
    DesktopClipboard* clipboard = window->findChild<DesktopClipboard*>();
    std::unique_ptr<TaskManagerWindow> task_manager;

    TaskManagerWindow* taskManager()
    {
        if (!task_manager)
        {
            // Column layouts an earlier input saved would make this one replay differently.
            TaskManagerSettings().clear();
            task_manager = std::make_unique<TaskManagerWindow>();
        }
        return task_manager.get();
    }

    void take(uint8_t header, const QByteArray& bytes)
    {
        const auto* payload = reinterpret_cast<const uint8_t*>(bytes.constData());
        const size_t length = static_cast<size_t>(bytes.size());
        switch (header % KIND_COUNT)
        {
            case CONTROL_MESSAGE:
                window->onControlMessage(bytes);
                break;
            case TOOLS_MESSAGE:
                window->onToolsMessage(bytes);
                break;
            case SCREEN_MESSAGE:
                commands->onScreenMessage(bytes);
                break;
            case TASK_MANAGER_MESSAGE:
                taskManager()->onNetworkMessage(bytes);
                break;
            case RUN_SCRIPT:
                Q_EMIT tool_bar->sig_executeScript(readInt(payload, length));
                break;
            case CLOSE_SCRIPT_WINDOW:
                if (ScriptOutputDialog* dialog = window->currentScriptDialog())
                    dialog->close();
                break;
            case CHOOSE_ENTRY:
            {
                const QList<QAction*> entries = hostEntries(tool_bar);
                if (!entries.isEmpty() && length > 0)
                    entries[payload[0] % entries.size()]->trigger();
                break;
            }
            case SORT_TASK_LIST:
            {
                if (!task_manager || length < 2)
                    break;
                const QList<QTreeWidget*> trees = task_manager->findChildren<QTreeWidget*>();
                QTreeWidget* tree = trees[payload[0] % trees.size()];
                tree->sortByColumn((payload[1] & 0x7f) % tree->columnCount(),
                                   (payload[1] & 0x80) ? Qt::DescendingOrder : Qt::AscendingOrder);
                break;
            }
            case CLIPBOARD_MESSAGE:
                clipboard->onClipboardMessage(bytes);
                break;
            case FILE_MESSAGE:
                clipboard->onFileMessage(bytes);
                break;
            case SESSION_START:
                // What the window does when it registers its workers and when the session starts.
                clipboard->onRegisterWorkers();
                clipboard->onSessionStarted();
                break;
        }
        // Steps the panel posts to itself (the question a script asks before it runs).
        QCoreApplication::sendPostedEvents();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The window's clipboard must not reach a display that someone else runs.
    unsetenv("DISPLAY");
    static int argc = 1;
    static char name[] = "desktop_window_fuzzer";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own per-thread storage is gone before a static application.
    static QApplication* const application = new QApplication(argc, argv);
    static Scratch* const scratch = new Scratch();
    (void)application;
    (void)scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    {
        Session session;
        forEachFrame(data, size, TcpChannel::kMaxFrameSize,
                     [&session](uint8_t header, const QByteArray& bytes)
                     { session.take(header, bytes); });
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
