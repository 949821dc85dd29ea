#ifndef COMMON_UI_CHAT_WIDGET_H
#define COMMON_UI_CHAT_WIDGET_H

#include "common/chat/chat_history.h"
#include "common/chat/chat_list_entry.h"
#include "messages/chat.pb.h"

#include <QList>
#include <QWidget>

#include <memory>

class ChatMessageModel;
class QAction;
class QTimer;

namespace Ui
{
class ChatWidget;
}  // namespace Ui

// The text-chat panel: the list of messages and status lines, a status label, a growing edit box,
// and the send and tools buttons. It turns what the user types into chat messages and every key
// press into a typing notice, both handed out through signals; shows what the peer sends; and
// keeps the peer's history of the last ChatHistory::kMaxEntries entries in a file once it has a
// history id. Texts from the peer are shown as plain text, never as markup, and cut to the
// length a client sends. The list is a model of plain rows drawn by a view that makes item
// widgets for the rows on screen only, and the file is written once per burst of changes, so a
// host's flood costs the rows' texts and neither freezes the window nor the disk.
//
// GUI thread only; owned by its parent (the chat session window).
class ChatWidget : public QWidget
{
    Q_OBJECT

public:
    using Message = ChatListEntry;
    using HistoryMessage = ChatHistory::Entry;

    static constexpr int kMaxMessageLength = ChatHistory::kMaxTextLength;
    static constexpr int kStatusClearInterval = 1000;  // ms
    // Changes to the history reach its file this long after the first of them.
    static constexpr int kHistorySaveDelay = 500;  // ms
    static constexpr int kMinEditHeight = 32;
    static constexpr int kMaxEditHeight = 120;

    explicit ChatWidget(QWidget* parent = nullptr);
    ~ChatWidget() override;

    void readMessage(const proto::chat::Message& message);
    void readStatus(const proto::chat::Status& status);
    // As if typed and sent by the user; false when the widget is disabled or the user is typing.
    bool sendText(const QString& text);

    // The shown items from |first| on, in list order (all of them by default).
    QList<Message> messages(int first = 0) const;
    int messageCount() const;
    QString statusText() const;
    void setDisplayName(const QString& name);
    QString displayName() const { return display_name_; }
    void setHistoryId(const QString& id);
    void setToolsButtonVisible(bool visible);
    QList<QAction*> tabActions() const;

Q_SIGNALS:
    void sig_sendMessage(const proto::chat::Message& message);
    void sig_sendStatus(const proto::chat::Status& status);
    void sig_textChatClosed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void onMessageTextChanged();
    void onClearHistory();
    void onSaveChat();
    void onSendMessage();
    void onUpdateSize();

private:
    void addIncomingMessage(qint64 time, const QString& source, const QString& text);
    void addOutgoingMessage(qint64 time, const QString& text);
    void addStatusMessage(const QString& text);
    void clearMessages();
    void refreshStyles();
    void retranslate();
    void sendStatus(proto::chat::Status_Code code);
    void showToolsMenu();
    static QString currentTime();

    void loadHistory();
    void saveHistory() const;
    // Saves once the burst that is coming has come, or at once when the widget goes.
    void scheduleHistorySave();
    void flushHistory();
    void appendHistoryMessage(qint64 timestamp, const QString& source, const QString& text,
                              bool outgoing);
    void appendHistoryStatus(const QString& text);

    std::unique_ptr<Ui::ChatWidget> ui;
    ChatMessageModel* model_;     // A child.
    QAction* save_chat_action_;   // A child.
    QAction* clear_chat_action_;  // A child.
    QString display_name_;
    QString history_id_;
    bool history_enabled_ = false;
    ChatHistory::Entries history_;
    QTimer* status_clear_timer_;  // A child.
    QTimer* history_save_timer_;  // A child; runs while history_ is ahead of its file.

    Q_DISABLE_COPY(ChatWidget)
};

#endif  // COMMON_UI_CHAT_WIDGET_H
