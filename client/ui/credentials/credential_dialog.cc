#include "client/ui/credentials/credential_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_checks.h"
#include "common/ui/msg_box.h"
#include "ui_credential_dialog.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace
{

constexpr qint64 kNewCredential = -1;

QString bold(const QString& text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

// How operating-system account names are written: a bulleted list of three sentences whose
// examples are inserted as markup only after the translated sentence was escaped.
QString hintText()
{
    const QString user = QStringLiteral("jsmith");
    const QString local_prefix = QStringLiteral(".\\");
    const QString sentences[] = {
        CredentialDialog::tr(
            "Enter the user name, for example %1. On a computer in a domain, this is a domain "
            "account.")
            .toHtmlEscaped()
            .arg(bold(user)),
        CredentialDialog::tr(
            "For an account of another domain, add the domain, for example %1 or %2.")
            .toHtmlEscaped()
            .arg(bold(QStringLiteral("CONTOSO\\") + user),
                 bold(user + QStringLiteral("@contoso.com"))),
        CredentialDialog::tr(
            "For a local account on a computer in a domain, add %1 before the name, for "
            "example %2.")
            .toHtmlEscaped()
            .arg(bold(local_prefix), bold(local_prefix + user)),
    };

    QString rows;
    for (const QString& sentence : sentences)
    {
        rows += QStringLiteral(
                    "<tr><td valign=\"top\">&#8226;</td><td style=\"padding-left: 6px; "
                    "padding-bottom: 3px;\">%1</td></tr>")
                    .arg(sentence);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">%1</table>").arg(rows);
}

}  // namespace

CredentialDialog::CredentialDialog(qint64 credential_id, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_CredentialDialog>()), credential_id_(credential_id)
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);

    ui_->combo_type->addItem(QIcon(QStringLiteral(":/img/keys.svg")), tr("Fyrel Credentials"),
                             static_cast<int>(CredentialConfig::Type::ACCESS));
    ui_->combo_type->addItem(QIcon(QStringLiteral(":/img/key-os.svg")), tr("OS Credentials"),
                             static_cast<int>(CredentialConfig::Type::OS));
    ui_->edit_name->setMaxLength(CredentialChecks::kMaxNameLength);
    ui_->edit_password->setShowPasswordButtonVisible(true);
    ui_->label_hint->setText(hintText());

    setWindowTitle(credential_id_ == kNewCredential ? tr("Add Credentials")
                                                    : tr("Edit Credentials"));
    onTypeChanged();

    connect(RouterController::instance(), &RouterController::sig_credentialsChanged, this,
            &CredentialDialog::onCredentialsChanged);
    connect(ui_->combo_type, &QComboBox::currentIndexChanged, this,
            &CredentialDialog::onTypeChanged);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this,
            &CredentialDialog::onButtonBoxClicked);

    ui_->edit_name->setFocus();
    QTimer::singleShot(0, this, &CredentialDialog::onLoadData);
}

CredentialDialog::~CredentialDialog()
{
    LOG(LS_TRACE) << "Dtor";
}

void CredentialDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

void CredentialDialog::onCredentialsChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (credential_id_ == kNewCredential || isHidden())
        return;

    // Only a newer readable version replaces what the user may have typed.
    CredentialConfig credential;
    if (CredentialStore(Database::instance()).find(credential_id_, &credential) !=
            Database::FindResult::FOUND ||
        !credential.isValid() || credential.modify_time == modify_time_)
    {
        return;
    }
    onLoadData();
}

void CredentialDialog::onButtonBoxClicked(QAbstractButton* button)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (ui_->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        reject();
        return;
    }

    const auto type = static_cast<CredentialConfig::Type>(ui_->combo_type->currentData().toInt());
    const QString name = ui_->edit_name->text();
    const QString user_name = ui_->edit_username->text();
    SecureString password = ui_->edit_password->password();

    const CredentialChecks::Problem problem =
        CredentialChecks::check(type, name, user_name, password);
    if (problem != CredentialChecks::Problem::NONE)
    {
        MsgBox::warning(this, CredentialChecks::problemText(problem, type));
        switch (problem)
        {
            case CredentialChecks::Problem::NAME_EMPTY:
                ui_->edit_name->setFocus();
                break;
            case CredentialChecks::Problem::NAME_TOO_LONG:
                ui_->edit_name->setFocus();
                ui_->edit_name->selectAll();
                break;
            case CredentialChecks::Problem::INVALID_USER_NAME:
                ui_->edit_username->setFocus();
                ui_->edit_username->selectAll();
                break;
            default:
                ui_->edit_password->setFocus();
                break;
        }
        return;
    }

    CredentialConfig credential;
    credential.id = credential_id_;
    credential.type = type;
    credential.name = name;
    credential.username = user_name;
    credential.password = std::move(password);

    CredentialStore store(Database::instance());
    if (credential_id_ == kNewCredential)
    {
        if (!store.add(credential))
        {
            MsgBox::warning(this, tr("Unable to add credentials"));
            LOG(LS_INFO) << "Unable to add credentials to database";
            return;
        }
        credential_id_ = credential.id;
    }
    else if (!store.modify(credential))
    {
        MsgBox::warning(this, tr("Unable to modify credentials"));
        LOG(LS_INFO) << "Unable to modify credentials in database";
        return;
    }

    RouterController::startSyncRecordExchange();
    accept();
}

void CredentialDialog::onTypeChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->label_hint->setVisible(ui_->combo_type->currentData().toInt() ==
                                static_cast<int>(CredentialConfig::Type::OS));
    fitHeight();
}

void CredentialDialog::onLoadData()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (credential_id_ == kNewCredential)
        return;

    CredentialConfig credential;
    const Database::FindResult result =
        CredentialStore(Database::instance()).find(credential_id_, &credential);
    // An entry whose sealed part cannot be opened is still there to be typed in again.
    if (result != Database::FindResult::FOUND && result != Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Unable to find credentials with id" << credential_id_;
        MsgBox::warning(this, tr("Failed to read the credentials."));
        reject();
        return;
    }

    modify_time_ = credential.modify_time;
    const int type_index = ui_->combo_type->findData(static_cast<int>(credential.type));
    if (type_index != -1)
        ui_->combo_type->setCurrentIndex(type_index);
    ui_->combo_type->setEnabled(false);
    ui_->edit_name->setText(credential.name);
    ui_->edit_username->setText(credential.username);
    ui_->edit_password->setPassword(credential.password);

    if (result == Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Data of credentials" << credential_id_ << "could not be read";
        MsgBox::warning(this, tr("The credentials are damaged. Enter them again."));
    }
}

void CredentialDialog::fitHeight()
{
    QLayout* top = layout();
    if (top && top->hasHeightForWidth())
        setFixedHeight(top->totalHeightForWidth(width()));
    else
        setFixedHeight(sizeHint().height());
}
