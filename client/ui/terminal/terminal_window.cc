#include "client/ui/terminal/terminal_window.h"

#include "base/codec/zstd_stream_decompressor.h"
#include "base/crypto/secure_string.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/mcp/mcp_utils.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/terminal/terminal_widget.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <string>

namespace
{

constexpr int kAccessDenied = proto::terminal::Result::CODE_ACCESS_DENIED;

// Overwrites a string's characters before it is cleared: the serialised copy is sent, this one
// must not linger with a password in it.
void wipe(std::string* text)
{
    std::fill(text->begin(), text->end(), '\0');
    text->clear();
}

}  // namespace

TerminalWindow::TerminalWindow(QWidget* parent)
    : ClientWindow(proto::peer::SESSION_TYPE_TERMINAL, parent),
      terminal_(new TerminalWidget(this)),
      credential_panel_(new CredentialPanel(this))
{
    LOG(LS_INFO) << "Ctor";

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(terminal_);
    setFocusProxy(terminal_);
    terminal_->installEventFilter(this);

    connect(terminal_, &TerminalWidget::sig_credentials, this, &TerminalWindow::onCredentials);
    connect(terminal_, &TerminalWidget::sig_input, this, &TerminalWindow::onInput);
    connect(terminal_, &TerminalWidget::sig_resize, this, &TerminalWindow::onResize);
    connect(terminal_, &TerminalWidget::sig_outputWritten, this, &TerminalWindow::processMessages);
    connect(credential_panel_, &CredentialPanel::sig_credentialSelected, this,
            [this](qint64 credential_id, const QString& user_name, const SecureString& password)
            {
                setOsCredentialId(credential_id);
                terminal_->login(user_name, password);
            });
}

TerminalWindow::~TerminalWindow()
{
    LOG(LS_INFO) << "Dtor";
}

void TerminalWindow::onInternalReset() {}

void TerminalWindow::onRegisterWorkers()
{
    decompressor_ = std::make_shared<ZstdStreamDecompressor>();
    backlog_.reset();
    if (NetworkWorker* worker = networkWorker())
    {
        // Released when the widget has taken a message's output, not when the slot returns.
        backlog_ =
            worker->countReceived(proto::peer::CHANNEL_ID_0, backlog_high_mark_, backlog_low_mark_);
        // Each message keeps the stream and the backlog of its own attempt, also when it is
        // still queued here after a reconnection has replaced both.
        connect(
            worker, &NetworkWorker::sig_channel_0, this,
            [this, stream = decompressor_, backlog = backlog_](const QByteArray& buffer)
            { receiveMessage(buffer, stream, backlog); },
            Qt::QueuedConnection);
    }
}

qint64 TerminalWindow::backlogBytes() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return backlog_ ? backlog_->bytes() : 0;
}

void TerminalWindow::setBacklogMarksForTesting(qint64 high_mark, qint64 low_mark)
{
    DCHECK_ON_OBJECT_THREAD(this);
    backlog_high_mark_ = high_mark;
    backlog_low_mark_ = low_mark;
}

void TerminalWindow::onSessionStarted()
{
    credential_panel_->popup(osCredentialId(), QString());
}

void TerminalWindow::onCredentials(const QString& user_name, const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    credential_panel_->onDismiss();

    proto::terminal::ClientToHost message;
    proto::terminal::Credentials* credentials = message.mutable_credentials();
    credentials->set_user_name(user_name.toStdString());
    const SecureByteArray password_utf8 = password.toUtf8();
    credentials->set_password(password_utf8.constData(), static_cast<size_t>(password_utf8.size()));
    std::string serialized = message.SerializeAsString();
    wipe(credentials->mutable_password());
    wipe(credentials->mutable_user_name());

    sendMessage(proto::peer::CHANNEL_ID_0,
                QByteArray(serialized.data(), static_cast<qsizetype>(serialized.size())));
    wipe(&serialized);
}

void TerminalWindow::onInput(const QByteArray& data)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::terminal::ClientToHost message;
    message.mutable_data()->set_data(data.constData(), static_cast<size_t>(data.size()));
    sendMessage(proto::peer::CHANNEL_ID_0, QByteArray::fromStdString(message.SerializeAsString()));
}

void TerminalWindow::onResize(int columns, int rows)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::terminal::ClientToHost message;
    message.mutable_resize()->set_columns(static_cast<uint32_t>(columns));
    message.mutable_resize()->set_rows(static_cast<uint32_t>(rows));
    sendMessage(proto::peer::CHANNEL_ID_0, QByteArray::fromStdString(message.SerializeAsString()));
}

void TerminalWindow::onChannelMessage(const QByteArray& buffer)
{
    receiveMessage(buffer, decompressor_, nullptr);
}

void TerminalWindow::receiveMessage(const QByteArray& buffer,
                                    std::shared_ptr<ZstdStreamDecompressor> stream,
                                    std::shared_ptr<ReceiveBacklog> backlog)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::terminal::HostToClient message;
    if (!parseFromBytes(buffer, &message))
    {
        LOG(LS_ERROR) << "Unable to parse message";
        releaseMessage(backlog, buffer.size());
        return;
    }
    pending_.push_back(
        PendingMessage{std::move(message), std::move(stream), std::move(backlog), buffer.size()});
    processMessages();
}

void TerminalWindow::popMessage()
{
    const std::shared_ptr<ReceiveBacklog> backlog = std::move(pending_.front().backlog);
    const qint64 size = pending_.front().size;
    pending_.pop_front();
    releaseMessage(backlog, size);
}

void TerminalWindow::releaseMessage(const std::shared_ptr<ReceiveBacklog>& backlog, qint64 size)
{
    // The backlog tells its worker when that lets it read again; an earlier attempt's worker no
    // longer listens.
    if (backlog)
        backlog->release(size);
}

void TerminalWindow::processMessages()
{
    DCHECK_ON_OBJECT_THREAD(this);
    while (!pending_.empty())
    {
        PendingMessage& next = pending_.front();
        if (next.message.has_data())
        {
            if (!terminal_->readyForOutput())
                return;
            last_output_time_ = mcpNow();
            QByteArray output;
            if (next.stream)
                output = next.stream->decompress(next.message.data().data(), kMaxOutputSize);
            next.message.clear_data();
            terminal_->writeOutput(output);
        }
        if (next.message.has_result())
        {
            // After all of the output before it is on the screen.
            if (terminal_->hasPendingOutput())
                return;
            const int code = next.message.result().code();
            popMessage();
            onResult(code);
            continue;
        }
        popMessage();
    }
}

void TerminalWindow::onResult(int code)
{
    terminal_->onResult(code);
    if (code == kAccessDenied)
        credential_panel_->popup(osCredentialId(), tr("Invalid user name or password."));
}

bool TerminalWindow::eventFilter(QObject* object, QEvent* event)
{
    if (object == terminal_ && event->type() == QEvent::KeyPress &&
        !credential_panel_->isHidden() && !static_cast<QKeyEvent*>(event)->text().isEmpty())
    {
        credential_panel_->onDismiss();
    }
    return ClientWindow::eventFilter(object, event);
}

// MCP ------------------------------------------------------------------------------------------

McpController::SignInResult TerminalWindow::mcpSignIn()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!mcpHasLoginPrompt())
        return McpController::SignInResult::NOT_REQUESTED;
    return credential_panel_->signIn() ? McpController::SignInResult::STARTED
                                       : McpController::SignInResult::NOT_SELECTED;
}

bool TerminalWindow::mcpHasLoginPrompt() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const TerminalWidget::Mode mode = terminal_->mode();
    return mode == TerminalWidget::LOGIN_USER || mode == TerminalWidget::LOGIN_PASSWORD;
}

void TerminalWindow::mcpSendText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    last_input_time_ = mcpNow();
    terminal_->sendText(text);
}

void TerminalWindow::mcpSendKey(int key, Qt::KeyboardModifiers modifiers)
{
    DCHECK_ON_OBJECT_THREAD(this);
    last_input_time_ = mcpNow();
    terminal_->sendKey(key, modifiers);
}

QSize TerminalWindow::mcpGridSize() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return QSize(terminal_->columns(), terminal_->rows());
}

QPoint TerminalWindow::mcpCursorPosition() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return terminal_->cursorPosition();
}

QStringList TerminalWindow::mcpLines(int n) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return terminal_->linesWithoutSavedNames(n);
}

QImage TerminalWindow::mcpScreenshot() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return terminal_->pictureWithoutSavedNames();
}

std::chrono::steady_clock::time_point TerminalWindow::mcpLastInputTime() const
{
    return last_input_time_;
}

std::chrono::steady_clock::time_point TerminalWindow::mcpLastOutputTime() const
{
    return last_output_time_;
}
