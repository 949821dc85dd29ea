// The panel's Tools menu: the host's tools and scripts, and the question a script may ask before
// it runs. Part of DesktopToolBar (desktop_tool_bar.h).

#include "client/ui/desktop/desktop_tool_bar.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/tool_entries.h"
#include "common/ui/msg_box.h"
#include "ui_desktop_tool_bar.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPixmap>

namespace
{

const QSize kMenuIconSize(24, 24);

// Names of the dynamic properties that mark an action as a script, and as one to ask about before
// it runs. Tool actions set neither; property() then returns an invalid QVariant, which toBool()
// reads as false.
const char kScriptProperty[] = "is_script";
const char kConfirmProperty[] = "confirm";

}  // namespace

// Builds the menu from nothing on each call, so action pointers kept from an earlier list die with
// the old menu. After an empty list tools_menu_ stays null, which scriptName() has to allow for.
void DesktopToolBar::setToolList(const proto::tools::ToolList& tool_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Setting up a new list of tools (tools:" << tool_list.tool_size()
                 << "scripts:" << tool_list.script_size() << ")";

    // The toolbar action lets go of the old menu first, so that it no longer refers to it while
    // reset() destroys it.
    ui_->action_tools->setMenu(nullptr);
    tools_menu_.reset();

    const ToolEntries entries(tool_list);
    const bool has_scripts = !entries.scripts().isEmpty();
    const bool has_tools = !entries.tools().isEmpty();

    if (!has_tools && !has_scripts)
    {
        showAction(ui_->action_tools, false);
        Q_EMIT sig_actionsChanged();
        return;
    }
    ui_->action_tools->setVisible(true);
    ui_->action_tools->setEnabled(true);

    // Has no parent because tools_menu_ owns it. The submenu and the actions get their menu as
    // parent, so the next reset() takes them along and scriptName() can find them as children.
    QMenu* menu = new QMenu();
    tools_menu_.reset(menu);

    // Every entry is made first and the menus take them in one step; entries of one kind share
    // one icon.
    if (has_scripts)
    {
        const QIcon terminal_icon =
            GuiApplication::svgIcon(QStringLiteral(":/img/terminal.svg"), kMenuIconSize);
        QMenu* scripts_menu = menu->addMenu(terminal_icon, tr("Scripts"));
        scripts_menu->setToolTipsVisible(true);
        QList<QAction*> actions;
        actions.reserve(entries.scripts().size());
        for (const ToolEntries::Script& script : entries.scripts())
        {
            QAction* action = new QAction(terminal_icon, script.name, scripts_menu);
            action->setData(script.id);
            action->setToolTip(script.description);
            action->setProperty(kScriptProperty, true);
            action->setProperty(kConfirmProperty, script.confirm);
            actions.append(action);
        }
        scripts_menu->addActions(actions);
        // Divides the two kinds, so a list with scripts alone doesn't end in a stray line.
        if (has_tools)
            menu->addSeparator();
    }

    const QIcon fallback_icon =
        GuiApplication::svgIcon(QStringLiteral(":/img/application-window.svg"), kMenuIconSize);
    QHash<qint64, QIcon> icons;  // By the cache key of the tools' shared images.
    QList<QAction*> actions;
    actions.reserve(entries.tools().size());
    for (const ToolEntries::Tool& tool : entries.tools())
    {
        QIcon icon = fallback_icon;
        if (!tool.icon.isNull())
        {
            // Images that share their data have equal cache keys: three tools with one image cost
            // a single pixmap conversion, and the other two find the icon in the hash.
            auto shared = icons.constFind(tool.icon.cacheKey());
            if (shared == icons.cend())
                shared = icons.insert(tool.icon.cacheKey(), QIcon(QPixmap::fromImage(tool.icon)));
            icon = *shared;
        }
        QAction* action = new QAction(icon, tool.name, menu);
        action->setData(tool.id);
        actions.append(action);
    }
    menu->addActions(actions);

    ui_->action_tools->setMenu(menu);
    setInstantPopup(ui_->action_tools);
    // QMenu also emits triggered() for the actions of its submenus, so this one connection serves
    // tools and scripts alike. It ends with the menu, so rebuilding doesn't add a second one.
    connect(menu, &QMenu::triggered, this, &DesktopToolBar::onToolAction);
    connectMenu(menu);

    updateSize();
    Q_EMIT sig_actionsChanged();
}

// Searches the menu's children recursively, since the script actions belong to the submenu. The
// script mark is tested along with the id, so a tool with the same number isn't taken for the
// script. An unknown id gives an empty string.
QString DesktopToolBar::scriptName(int id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!tools_menu_)
        return QString();
    const QList<QAction*> actions = tools_menu_->findChildren<QAction*>();
    for (const QAction* action : actions)
    {
        if (action->property(kScriptProperty).toBool() && action->data().toInt() == id)
            return action->text();
    }
    return QString();
}

// Tells the kinds apart by the properties set in setToolList(), and reports the choice through a
// signal.
void DesktopToolBar::onToolAction(QAction* action)
{
    const int id = action->data().toInt();
    if (!action->property(kScriptProperty).toBool())
    {
        LOG(LS_INFO) << "[ACTION] Tool requested:" << action->text() << "(id:" << id << ")";
        Q_EMIT sig_executeTool(id);
        return;
    }

    LOG(LS_INFO) << "[ACTION] Script requested:" << action->text() << "(id:" << id << ")";
    if (!action->property(kConfirmProperty).toBool())
    {
        Q_EMIT sig_executeScript(id);
        return;
    }

    // Asked once the menu has closed; bound to the panel, so nothing runs after it is gone.
    const QString name = action->text();
    // The id and the name are captured by value: a new tool list may arrive before the queued call
    // runs, and it would destroy the action.
    QMetaObject::invokeMethod(
        this,
        [this, id, name]()
        {
            const QString text =
                tr("Are you sure you want to run \"%1\" on the remote computer?").arg(name);
            if (MsgBox::question(this, text) == MsgBox::Yes)
                Q_EMIT sig_executeScript(id);
            else
                LOG(LS_INFO) << "[ACTION] Script rejected by user";
        },
        Qt::QueuedConnection);
}
