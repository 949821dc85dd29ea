/*
 * Runs the chat panel on two stores kept side by side: the model, which the list shows in full,
 * and history_, which is trimmed and goes to the file. Messages from the peer and from the user
 * are added to both, while loading a history fills the model from history_ alone, so nothing is
 * written back. Typed text passes through the event filter to onSendMessage(), which shows it,
 * records it and then emits it for the owner to deliver. Changes to history_ start a single-shot
 * timer, and a new id or the destructor flushes that timer first.
 */
#include "common/ui/chat_widget.h"

#include "base/logging.h"
#include "base/save_file.h"
#include "base/threading/thread_checker.h"
#include "common/ui/chat_list_view.h"
#include "common/ui/chat_message.h"
#include "common/ui/chat_message_model.h"
#include "common/ui/msg_box.h"
#include "messages/chat.h"
#include "ui_chat_widget.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

// The two actions are made here and not in the form, so retranslate(), which touches nothing else,
// can run before setupUi(). The form's widgets may be used only after setupUi().
ChatWidget::ChatWidget(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::ChatWidget>()),
      model_(new ChatMessageModel(this)),
      save_chat_action_(new QAction(QIcon(QStringLiteral(":/img/save.svg")), QString(), this)),
      clear_chat_action_(new QAction(QIcon(QStringLiteral(":/img/clean.svg")), QString(), this)),
      display_name_(QHostInfo::localHostName()),
      status_clear_timer_(new QTimer(this)),
      history_save_timer_(new QTimer(this))
{
    retranslate();
    LOG(LS_INFO) << "Ctor";

    ChatHistory::removeOldFiles(QDateTime::currentDateTimeUtc());

    ui->setupUi(this);
    ui->label_status->setTextFormat(Qt::PlainText);
    ui->edit_message->document()->setDocumentMargin(2);
    ui->edit_message->setFixedHeight(kMinEditHeight);
    // Lets eventFilter() see the key presses before the edit box does; without it Return would
    // break the line instead of sending.
    ui->edit_message->installEventFilter(this);
    ui->list_messages->setModel(model_);
    refreshStyles();
    // Single shot, so that the timer turns inactive when it fires and the next change can start it
    // again; its active state also tells flushHistory() that a save is due.
    history_save_timer_->setSingleShot(true);
    history_save_timer_->setInterval(kHistorySaveDelay);

    connect(save_chat_action_, &QAction::triggered, this, &ChatWidget::onSaveChat);
    connect(clear_chat_action_, &QAction::triggered, this, &ChatWidget::onClearHistory);
    connect(status_clear_timer_, &QTimer::timeout, ui->label_status, &QLabel::clear);
    connect(history_save_timer_, &QTimer::timeout, this, &ChatWidget::saveHistory);
    connect(ui->edit_message, &QTextEdit::textChanged, this, &ChatWidget::onMessageTextChanged);
    connect(ui->button_send, &QToolButton::clicked, this, &ChatWidget::onSendMessage);
    connect(ui->button_tools, &QToolButton::clicked, this, &ChatWidget::showToolsMenu);

    ui->edit_message->setFocus();
}

// The flush belongs in this body, where history_, its id and the timer are still alive; members go
// right after it and the child objects later still.
ChatWidget::~ChatWidget()
{
    LOG(LS_INFO) << "Dtor";
    // What came in the last moments before the chat closed is kept too.
    flushHistory();
    // The model is the older child and goes first.
    ui->list_messages->setModel(nullptr);
}

// Runs from the constructor and again on a language change, as the form's own retranslateUi()
// knows nothing of these two actions.
void ChatWidget::retranslate()
{
    save_chat_action_->setText(tr("Save chat..."));
    clear_chat_action_->setText(tr("Clear chat"));
}

// Receiving ------------------------------------------------------------------------------------

void ChatWidget::readMessage(const proto::chat::Message& message)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The list and the history get the same prepared texts, so a chat loaded again reads as it did
    // when it arrived. The time is the sender's, not that of the arrival.
    const QString source = ChatHistory::peerText(message.source());
    const QString text = ChatHistory::peerText(message.text());
    addIncomingMessage(message.timestamp(), source, text);
    appendHistoryMessage(message.timestamp(), source, text, false);
}

void ChatWidget::readStatus(const proto::chat::Status& status)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Stopped first so that an earlier notice's timeout cannot wipe a newer one: with notices at 0
    // and 500 ms the label is cleared at 1500 ms, not at 1000.
    status_clear_timer_->stop();
    const QString user = ChatHistory::peerText(status.source());
    // Lines carry the local time of arrival inside their text; the timestamp in the status is not
    // used.
    const QString now = currentTime();

    QString line;
    switch (status.code())
    {
        case proto::chat::Status::CODE_STARTED:
            line = tr("User %1 has joined the chat (%2)").arg(user, now);
            break;
        case proto::chat::Status::CODE_STOPPED:
            line = tr("User %1 has left the chat (%2)").arg(user, now);
            break;
        case proto::chat::Status::CODE_TYPING:
            // Leaves the line empty, so typing touches neither the list nor the history.
            ui->label_status->setText(tr("%1 is typing...").arg(user));
            break;
        case proto::chat::Status::CODE_USER_DISCONNECTED:
            line = tr("User %1 is not logged in (%2)").arg(user, now);
            break;
        case proto::chat::Status::CODE_USER_CONNECTED:
            line = tr("User %1 is logged in (%2)").arg(user, now);
            break;
        case proto::chat::Status::CODE_NO_USERS:
            line = tr("There are no connected users (%1)").arg(now);
            break;
        default:
            LOG(LS_ERROR) << "Unhandled status code:" << status.code();
            // Returns with the clearing timer stopped, so a notice already on the label stays
            // until a later known status restarts the timer.
            return;
    }
    if (!line.isEmpty())
    {
        addStatusMessage(line);
        appendHistoryStatus(line);
    }
    // Runs for list lines too: a typing notice still on the label goes within a second of the line
    // that says its user has left.
    status_clear_timer_->start(kStatusClearInterval);
}

// Sending --------------------------------------------------------------------------------------

void ChatWidget::onSendMessage()
{
    const QString text = ui->edit_message->toPlainText();
    if (text.isEmpty())
        return;
    // The limit itself is allowed: 2048 characters go out, 2049 bring the warning and stay in the
    // edit box for the user to shorten. The size counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    if (text.size() > kMaxMessageLength)
    {
        LOG(LS_ERROR) << "Too long message:" << text.size();
        MsgBox::warning(this,
                        tr("The message is too long. The maximum message length is %n characters.",
                           nullptr, kMaxMessageLength),
                        QMessageBox::Ok);
        return;
    }

    // One reading of the clock serves the list, the history and the message sent, so the three
    // cannot differ by a second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    addOutgoingMessage(now, text);
    appendHistoryMessage(now, display_name_, text, true);
    ui->edit_message->clear();
    ui->edit_message->setFocus();

    proto::chat::Message message;
    message.set_timestamp(now);
    message.set_source(display_name_.toStdString());
    message.set_text(text.toStdString());
    // Emitted last: a directly connected receiver runs inside this call and finds the message
    // already listed and the edit box empty.
    Q_EMIT sig_sendMessage(message);
}

bool ChatWidget::sendText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A widget in Qt counts as disabled when one of its parents is, so this also refuses text
    // while the whole panel is disabled.
    if (!ui->button_send->isEnabled())
        return false;
    // Text in the box is the user's draft, which setPlainText() below would replace.
    if (!ui->edit_message->toPlainText().isEmpty())
        return false;
    ui->edit_message->setPlainText(text);
    onSendMessage();
    // True means the text was taken, not that it was sent: one that is too long stays in the box
    // after the warning, and an empty one has no effect.
    return true;
}

void ChatWidget::sendStatus(proto::chat::Status_Code code)
{
    proto::chat::Status status;
    status.set_timestamp(QDateTime::currentSecsSinceEpoch());
    status.set_source(display_name_.toStdString());
    status.set_code(code);
    Q_EMIT sig_sendStatus(status);
}

bool ChatWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == ui->edit_message && event->type() == QEvent::KeyPress)
    {
        auto* key_event = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key, Key_Enter the one on the number pad.
        const bool enter = key_event->key() == Qt::Key_Return || key_event->key() == Qt::Key_Enter;
        // Only Shift is looked at, so Return with Ctrl or Alt sends as well.
        if (enter && !(key_event->modifiers() & Qt::ShiftModifier))
        {
            onSendMessage();
            // Swallows the key; passed on, it would put a line break into the box that was just
            // emptied.
            return true;
        }
        sendStatus(proto::chat::Status::CODE_TYPING);
        // The edit box must still get the key to insert the character. This path takes arrows and
        // bare modifier keys too, so they also send a typing notice.
        return false;
    }
    return false;
}

// The list -------------------------------------------------------------------------------------

QList<ChatWidget::Message> ChatWidget::messages(int first) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return model_->entries(first);
}

int ChatWidget::messageCount() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return model_->rowCount();
}

QString ChatWidget::statusText() const
{
    return ui->label_status->text();
}

void ChatWidget::setDisplayName(const QString& name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // An empty name means the host name, so messages do not go out without a sender. Entries
    // already in history_ keep the name they were sent under.
    display_name_ = name.isEmpty() ? QHostInfo::localHostName() : name;
}

void ChatWidget::setToolsButtonVisible(bool visible)
{
    ui->button_tools->setVisible(visible);
}

QList<QAction*> ChatWidget::tabActions() const
{
    // The order matters to callers that pick by index: saving is 0, clearing is 1.
    return {save_chat_action_, clear_chat_action_};
}

// Like its two siblings below it changes the list only. The history is appended to separately,
// which lets loadHistory() use these methods without storing each entry a second time.
void ChatWidget::addIncomingMessage(qint64 time, const QString& source, const QString& text)
{
    model_->append(ChatListEntry::INCOMING, time, source, text);
    onUpdateSize();
}

void ChatWidget::addOutgoingMessage(qint64 time, const QString& text)
{
    // The row has no sender name; the user's own name goes only into the history and the message
    // sent.
    model_->append(ChatListEntry::OUTGOING, time, QString(), text);
    onUpdateSize();
}

void ChatWidget::addStatusMessage(const QString& text)
{
    // Time 0 stands for no time, and entries() turns it into an empty string.
    model_->append(ChatListEntry::STATUS, 0, QString(), text);
    onUpdateSize();
}

void ChatWidget::clearMessages()
{
    model_->clear();
}

void ChatWidget::onUpdateSize()
{
    // The list fits its items to its width itself, a screenful at a time; what is left here is
    // to show the newest item.
    ui->list_messages->scrollToBottom();
}

void ChatWidget::onMessageTextChanged()
{
    QTextEdit* edit = ui->edit_message;
    const QMargins margins = edit->contentsMargins();
    const int height =
        static_cast<int>(edit->document()->size().height()) + margins.top() + margins.bottom();
    // Follows the text within 32 to 120 pixels: a document 60 high with margins of 1 above and
    // below gives 62, one 200 high stops at 120 and scrolls.
    edit->setFixedHeight(std::clamp(height, kMinEditHeight, kMaxEditHeight));

    // A taller box takes height from the list, which would hide the newest row. A list at its end
    // is therefore scrolled there again, but only after the event loop has let the layout settle;
    // a user reading further up is left alone.
    QScrollBar* bar = ui->list_messages->verticalScrollBar();
    if (bar->value() == bar->maximum())
        QTimer::singleShot(0, ui->list_messages, &ChatListView::scrollToBottom);
}

// Styles and events ----------------------------------------------------------------------------

void ChatWidget::refreshStyles()
{
    // The sheets go to the child widgets and not to this one, so setting them does not bring a
    // StyleChange back to changeEvent() and start a loop.
    const QPalette pal = palette();
    auto color = [&pal](QPalette::ColorRole role)
    {
        return ChatMessage::styleColor(pal.color(role));
    };

    // Hover, selection and focus are made transparent so that the view paints no highlight behind
    // the bubbles.
    ui->list_messages->setStyleSheet(
        QStringLiteral("#list_messages { border: 0; outline: 0; background: %1; } "
                       "#list_messages::item:hover { background: transparent; } "
                       "#list_messages::item:selected { background: transparent; } "
                       "#list_messages::item:focus { background: transparent; outline: 0; }")
            .arg(color(QPalette::Base)));
    ui->edit_message->setStyleSheet(
        QStringLiteral("#edit_message { border: 1px solid %1; border-radius: 3px; background: %2; "
                       "color: %3; padding: 4px; }")
            .arg(color(QPalette::Mid), color(QPalette::Midlight), color(QPalette::Text)));
    ui->label_status->setStyleSheet(
        QStringLiteral("#label_status { color: %1; font-style: italic; font-size: 10px; "
                       "padding: 2px; }")
            .arg(color(QPalette::PlaceholderText)));
    // The six colours are passed in one arg() call and so replaced in a single pass; %5 serves
    // twice, as the hover border and the pressed background.
    const QString button_style =
        QStringLiteral(
            "QToolButton { color: %1; font: bold 11px; background-color: %2; border: 1px solid "
            "%3; border-radius: 3px; padding: 2px 2px 2px 2px; } QToolButton:hover { background: "
            "%4; border: 1px solid %5; border-radius: 2px; } QToolButton:pressed { background: "
            "%5; border: 1px solid %6; border-radius: 2px; }")
            .arg(color(QPalette::ButtonText), color(QPalette::Button), color(QPalette::Mid),
                 color(QPalette::Midlight), color(QPalette::Dark), color(QPalette::Shadow));
    ui->button_send->setStyleSheet(button_style);
    ui->button_tools->setStyleSheet(button_style);

    // The sheets above stop at the list itself, so the view gets the palette for the items it
    // makes.
    ui->list_messages->setItemPalette(pal);
}

void ChatWidget::changeEvent(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
            refreshStyles();
            break;
        case QEvent::LanguageChange:
            // Resets the texts that come from the form; the actions' texts follow separately.
            ui->retranslateUi(this);
            retranslate();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void ChatWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void ChatWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Put off to the event loop, since the list does not have its final size yet while the show
    // event is handled.
    QTimer::singleShot(0, this, &ChatWidget::onUpdateSize);
}

void ChatWidget::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event detected";
    Q_EMIT sig_textChatClosed();
    QWidget::closeEvent(event);
}

void ChatWidget::showToolsMenu()
{
    LOG(LS_INFO) << "[ACTION] Show tool menu";
    QMenu menu(this);
    menu.addAction(save_chat_action_);
    menu.addAction(clear_chat_action_);
    // A menu knows its size only once it has been laid out; showing and hiding it does that before
    // the position is worked out.
    menu.show();
    const QSize size = menu.size();
    menu.hide();
    const QPoint corner = ui->button_tools->mapToGlobal(QPoint(ui->button_tools->width() - 1, 0));
    // Puts the menu's lower right corner at the button's upper right one. With that corner at
    // (800, 600) and a menu of 150 by 60 it opens at (650, 540).
    menu.exec(QPoint(corner.x() - size.width(), corner.y() - size.height()));
}

// static
QString ChatWidget::currentTime()
{
    return QLocale().toString(QTime::currentTime(), QStringLiteral("HH:mm:ss"));
}

// History --------------------------------------------------------------------------------------

void ChatWidget::setHistoryId(const QString& id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The entries still on their way belong to the file of the id they came under.
    flushHistory();
    // Changed only after the flush, because saveHistory() takes its path from this field.
    history_id_ = id;
    history_enabled_ = true;
    loadHistory();
}

void ChatWidget::loadHistory()
{
    // Emptied before the first possible return, so a failed load cannot leave one peer's messages
    // under another's id. Entries that came before the first id are dropped here too.
    clearMessages();
    history_.clear();

    // There is no path for an id that is not accepted as a file name. The chat then works from
    // memory alone, as saveHistory() stops at the same check.
    const std::optional<QString> path = ChatHistory::filePath(history_id_);
    if (!path)
    {
        LOG(LS_ERROR) << "Unable to get history file path";
        return;
    }
    LOG(LS_INFO) << "Load chat history from" << *path;

    // A peer chatted with for the first time has no file yet; that is no fault.
    if (!QFileInfo::exists(*path))
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        LOG(LS_ERROR) << "Unable to open history file";
        return;
    }
    const QByteArray json = file.readAll();
    if (json.isEmpty())
    {
        LOG(LS_INFO) << "Empty history file";
        return;
    }
    std::optional<ChatHistory::Entries> entries = ChatHistory::fromJson(json);
    if (!entries)
    {
        LOG(LS_ERROR) << "Invalid chat history format";
        return;
    }
    history_ = std::move(*entries);
    for (const HistoryMessage& entry : std::as_const(history_))
    {
        // Status is tested first, because a status entry has outgoing set to false and would
        // otherwise be shown as an incoming message.
        if (entry.status)
            addStatusMessage(entry.text);
        else if (entry.outgoing)
            addOutgoingMessage(entry.timestamp, entry.text);
        else
            addIncomingMessage(entry.timestamp, entry.source, entry.text);
    }
}

// Later entries do not restart a running timer. Under a steady flood the file is thus still
// written about every 500 ms, where a restart per entry would put the save off for as long as the
// flood lasts.
void ChatWidget::scheduleHistorySave()
{
    // A burst of entries ends up in the file once: the file is rewritten whole, and a host that
    // floods the chat must not turn every message into a rewrite.
    if (history_enabled_ && !history_save_timer_->isActive())
        history_save_timer_->start();
}

void ChatWidget::flushHistory()
{
    // An inactive timer means that no change is waiting, so there is nothing to write.
    if (!history_save_timer_->isActive())
        return;
    history_save_timer_->stop();
    saveHistory();
}

void ChatWidget::saveHistory() const
{
    if (!history_enabled_)
        return;
    const std::optional<QString> path = ChatHistory::filePath(history_id_);
    if (!path)
    {
        LOG(LS_ERROR) << "Unable to get history file path";
        return;
    }
    ChatHistory::save(*path, history_);
}

void ChatWidget::appendHistoryMessage(qint64 timestamp, const QString& source, const QString& text,
                                      bool outgoing)
{
    // The last two values are outgoing and status. Unlike the list row, an outgoing entry keeps
    // the user's name.
    history_.append(HistoryMessage{timestamp, source, text, outgoing, false});
    // Trims the history only; older rows stay in the list until it is cleared or another history
    // is loaded.
    ChatHistory::trim(&history_);
    scheduleHistorySave();
}

void ChatWidget::appendHistoryStatus(const QString& text)
{
    // The finished line is stored, time and language included, so a reload shows it as it was even
    // after a language change.
    history_.append(HistoryMessage{0, QString(), text, false, true});
    ChatHistory::trim(&history_);
    scheduleHistorySave();
}

void ChatWidget::onClearHistory()
{
    LOG(LS_INFO) << "[ACTION] Clear history";
    clearMessages();
    history_.clear();
    // The save that was due would only repeat the one made here. Saving the empty history removes
    // the peer's file.
    history_save_timer_->stop();
    saveHistory();
}

void ChatWidget::onSaveChat()
{
    LOG(LS_INFO) << "[ACTION] Save chat";
    QString selected_filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"), QString(),
                                                      tr("TXT files (*.txt)"), &selected_filter);
    if (path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(LS_INFO) << "File path not selected";
        return;
    }
    LOG(LS_INFO) << "Selected file path:" << path;

    // Writes to a temporary file that takes the target's place on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LOG(LS_ERROR) << "Unable to open file:" << file.errorString();
        MsgBox::warning(this, tr("Could not open file for writing."), QMessageBox::Ok);
        return;
    }
    // Limits access to the owner before a word of the chat is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QByteArray text;
    // Exports the list and not history_, so it can hold more entries than the history keeps.
    for (const Message& message : messages())
    {
        switch (message.type)
        {
            case ChatListEntry::INCOMING:
                text += "[" + message.time.toUtf8() + "] " + message.source.toUtf8() + "\n";
                break;
            case ChatListEntry::OUTGOING:
                text += "[" + message.time.toUtf8() + "] \n";
                break;
            case ChatListEntry::STATUS:
                // No heading: a status line has its time in its text. An incoming message becomes
                // "[12:00:05] Name", its text on the next line and a blank line.
                break;
        }
        text += message.text.toUtf8() + "\n\n";
    }
    const bool written = writeWhole(&file, QByteArrayView(text));
    // Taken before cancelWriting() so that the log names the write's own error; a failing commit
    // can replace it through the pointer.
    QString error_string = file.errorString();
    if (!written)
        file.cancelWriting();
    if (!written || !commitSaveFile(&file, &error_string))
    {
        LOG(LS_ERROR) << "Unable to write file:" << error_string;
        MsgBox::warning(this, tr("Unable to write file."), QMessageBox::Ok);
    }
}
