#include "client/ui/credentials/credential_panel.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/credentials/credential_combo_box.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kBottomGap = 16;
constexpr qreal kCornerRadius = 8;

}  // namespace

CredentialPanel::CredentialPanel(QWidget* parent)
    : QWidget(parent),
      message_label_(new QLabel(this)),
      credential_box_(new CredentialComboBox(this)),
      sign_in_button_(new QToolButton(this)),
      close_button_(new QToolButton(this))
{
    DCHECK(parent);

    message_label_->setAlignment(Qt::AlignCenter);
    message_label_->setStyleSheet(QStringLiteral("color: #e5484d;"));
    // The reason comes from the session window; never let it be read as rich text.
    message_label_->setTextFormat(Qt::PlainText);
    message_label_->setVisible(false);

    credential_box_->setCredentialType(CredentialConfig::Type::OS);
    credential_box_->setUnreadableShown(false);
    credential_box_->setPlaceholderText(tr("Not Selected"));
    credential_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    const QSize icon_size(24, 24);
    sign_in_button_->setIcon(QIcon(QStringLiteral(":/img/login.svg")));
    sign_in_button_->setIconSize(icon_size);
    sign_in_button_->setToolTip(tr("Sign In"));
    sign_in_button_->setAutoRaise(true);
    sign_in_button_->setEnabled(false);

    close_button_->setIcon(QIcon(QStringLiteral(":/img/close.svg")));
    close_button_->setIconSize(icon_size);
    close_button_->setToolTip(tr("Close"));
    close_button_->setAutoRaise(true);

    auto* row = new QHBoxLayout();
    row->addWidget(credential_box_);
    row->addWidget(sign_in_button_);
    row->addWidget(close_button_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_label_);
    layout->addLayout(row);

    connect(credential_box_, &QComboBox::currentIndexChanged, this,
            &CredentialPanel::onCurrentCredentialChanged);
    connect(credential_box_, &CredentialComboBox::sig_reloaded, this, &CredentialPanel::onReloaded);
    connect(sign_in_button_, &QToolButton::clicked, this, &CredentialPanel::onSignIn);
    connect(close_button_, &QToolButton::clicked, this, &CredentialPanel::onDismiss);

    parent->installEventFilter(this);
    setVisible(false);
}

CredentialPanel::~CredentialPanel() = default;

void CredentialPanel::popup(qint64 credential_id, const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!credential_box_->onReload() || credential_box_->count() == 0)
    {
        onDismiss();
        return;
    }

    credential_box_->setCurrentCredentialId(credential_id);
    onCurrentCredentialChanged();

    message_label_->setText(text);
    message_label_->setVisible(!text.isEmpty());

    adjustSize();
    updatePosition();
    show();
    raise();
}

bool CredentialPanel::signIn()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const CredentialConfig* current = credential_box_->currentCredential();
    if (!current)
        return false;

    // Dismissing empties the box, which ends the life of the entry it holds.
    const qint64 id = current->id;
    const QString user_name = current->username;
    const SecureString password = current->password;

    LOG(LS_INFO) << "[ACTION] Sign in with saved credentials";
    onDismiss();
    Q_EMIT sig_credentialSelected(id, user_name, password);
    return true;
}

void CredentialPanel::onDismiss()
{
    DCHECK_ON_OBJECT_THREAD(this);
    QWidget* focus = QApplication::focusWidget();
    const bool focus_inside = focus && (focus == this || isAncestorOf(focus));

    hide();
    credential_box_->clearCredentials();
    message_label_->clear();
    message_label_->setVisible(false);

    if (focus_inside)
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void CredentialPanel::onSignIn()
{
    DCHECK_ON_OBJECT_THREAD(this);
    signIn();
}

void CredentialPanel::onCurrentCredentialChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    sign_in_button_->setEnabled(credential_box_->currentCredential() != nullptr);
}

bool CredentialPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        updatePosition();
    return QWidget::eventFilter(watched, event);
}

void CredentialPanel::paintEvent(QPaintEvent* /* event */)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(palette().color(QPalette::Mid), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(palette().window());
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kCornerRadius,
                            kCornerRadius);
}

void CredentialPanel::onReloaded()
{
    // Synchronisation may have taken away the last entry while the panel was up.
    if (!isHidden() && credential_box_->count() == 0)
        onDismiss();
}

void CredentialPanel::updatePosition()
{
    const QWidget* parent = parentWidget();
    const int x = (parent->width() - 1) / 2 - width() / 2;
    const int y = parent->height() - 1 - height() - kBottomGap;
    move(x, y);
}
