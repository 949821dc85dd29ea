/*
 * Shows a text-chat session in a window and moves its traffic both ways. What the widget emits is
 * wrapped in a chat envelope and sent on channel 0, and incoming channel 0 buffers are parsed and
 * handed back to the widget. Registering the workers sets the history id and subscribes to the
 * channel; the session start then names the local user and shows the window. The widget holds the
 * conversation, so the MCP methods only read from it or send through it.
 */
#include "client/ui/chat/chat_window.h"

#include "base/crypto/generic_hash.h"
#include "base/logging.h"
#include "base/peer/host_id.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/config/local_host_config.h"
#include "client/config/router_config.h"
#include "client/session/session_state.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "ui_chat_window.h"

#include <QGuiApplication>

#include <algorithm>

namespace
{

// Counted in hexadecimal digits, so 32 of them keep 16 of the digest's 32 bytes.
constexpr int kHistoryIdLength = 32;

}  // namespace

ChatWindow::ChatWindow(QWidget* parent)
    : ClientWindow(proto::peer::SESSION_TYPE_CHAT, parent), ui_(std::make_unique<Ui::ChatWindow>())
{
    ui_->setupUi(this);
    LOG(LS_INFO) << "Ctor";

    // Messages and statuses share one channel, so each goes out in an envelope with just one of
    // the two fields set; the receiver tells them apart by that field.
    connect(ui_->text_chat_widget, &ChatWidget::sig_sendMessage, this,
            [this](const proto::chat::Message& message)
            {
                proto::chat::Chat chat;
                *chat.mutable_chat_message() = message;
                sendMessage(proto::peer::CHANNEL_ID_0,
                            QByteArray::fromStdString(chat.SerializeAsString()));
            });
    connect(ui_->text_chat_widget, &ChatWidget::sig_sendStatus, this,
            [this](const proto::chat::Status& status)
            {
                proto::chat::Chat chat;
                *chat.mutable_chat_status() = status;
                sendMessage(proto::peer::CHANNEL_ID_0,
                            QByteArray::fromStdString(chat.SerializeAsString()));
            });
}

ChatWindow::~ChatWindow()
{
    LOG(LS_INFO) << "Dtor";
}

// static
QString ChatWindow::historyId(const HostConfig& host)
{
    GenericHash hash(GenericHash::SHA256);
    // An id of 1 or more selects a row of the local host store; anything else is identified by its
    // address through the router.
    if (host.id >= 1)
    {
        LocalHostConfig record;
        LocalHostStore(Database::instance()).find(host.id, &record);
        if (record.guid.isEmpty())
        {
            LOG(LS_WARNING) << "Host entry not found:" << host.id;
            return QString();
        }
        hash.addData(record.guid.toUtf8());
    }
    else
    {
        // The order matters: the text is converted to a host ID only after it has been recognised
        // as one. Plain addresses and temporary IDs leave here without a log entry, being ordinary
        // cases.
        if (!isHostId(host.address) || isTempHostId(stringToHostId(host.address)))
            return QString();
        RouterConfig router;
        RouterStore(Database::instance()).find(&router);
        if (router.database_guid.isEmpty())
        {
            LOG(LS_WARNING) << "Router entry not found";
            return QString();
        }
        // The database guid goes in before the address, so the same host ID under another database
        // gives another history. Changing the order or the encoding would detach the histories
        // already stored.
        hash.addData(router.database_guid.toUtf8());
        hash.addData(host.address.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(kHistoryIdLength));
}

void ChatWindow::setTabbedMode(bool tabbed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Set tabbed mode:" << (tabbed ? "true" : "false");
    ui_->text_chat_widget->setToolsButtonVisible(!tabbed);
}

Tab::ActionGroupList ChatWindow::tabActionGroups() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    Tab::ActionGroupList groups;
    groups.append(Tab::ActionGroup(Tab::ROLE_FILE, ui_->text_chat_widget->tabActions()));
    groups.append(ClientWindow::tabActionGroups());
    return groups;
}

qint64 ChatWindow::mcpMessageCount() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui_->text_chat_widget->messageCount();
}

QList<ChatListEntry> ChatWindow::mcpMessagesFrom(qint64 first) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const qint64 count = ui_->text_chat_widget->messageCount();
    // Reading at or past the end gives an empty list, and a negative start means everything. With
    // 2 messages, 1 gives the last one, 2 gives none and -5 gives both.
    if (first >= count)
        return {};
    return ui_->text_chat_widget->messages(int(std::max<qint64>(first, 0)));
}

QString ChatWindow::mcpChatStatus() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui_->text_chat_widget->statusText();
}

bool ChatWindow::mcpSendText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui_->text_chat_widget->sendText(text);
}

void ChatWindow::onInternalReset() {}

void ChatWindow::onRegisterWorkers()
{
    const std::shared_ptr<SessionState> state = sessionState();
    if (state)
    {
        const QString id = historyId(state->hostConfig());
        // Without a lasting identity the widget is given no history id at all, not an empty one.
        if (!id.isEmpty())
            ui_->text_chat_widget->setHistoryId(id);
    }
    if (NetworkWorker* worker = networkWorker())
    {
        // Chat messages are small and the user reads them one by one: a few MiB is thousands
        // of them, and a host that sends faster waits on its side.
        worker->subscribe(proto::peer::CHANNEL_ID_0, 4 << 20, 2 << 20, this,
                          [this](const QByteArray& buffer) { onChannelMessage(buffer); });
    }
}

void ChatWindow::onSessionStarted()
{
    LOG(LS_INFO) << "Chat session started";
    // The name is set before the window shows, so that the first message the user sends already
    // carries it as its source.
    if (const std::shared_ptr<SessionState> state = sessionState())
        ui_->text_chat_widget->setDisplayName(state->displayName());
    show();
    activateWindow();
}

void ChatWindow::onChannelMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::chat::Chat chat;
    if (!parseFromBytes(buffer, &chat))
    {
        LOG(LS_ERROR) << "Unable to parse text chat message";
        return;
    }
    // The message wins when an envelope holds both fields; its status is then ignored.
    if (chat.has_chat_message())
    {
        ui_->text_chat_widget->readMessage(chat.chat_message());
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        {
            LOG(LS_INFO) << "Activate text chat window";
            activateWindow();
        }
    }
    else if (chat.has_chat_status())
    {
        ui_->text_chat_widget->readStatus(chat.chat_status());
    }
    else
    {
        LOG(LS_ERROR) << "Unhandled text chat message";
    }
}
