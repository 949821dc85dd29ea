/*
 * Lets the user type a target and pick a session type, which the caller reads through host() and
 * sessionType() after the dialog is accepted. The constructor restores the stored geometry and
 * holds the last type in session_type_ until onLoadData() has filled the combo boxes. A click on
 * Connect validates the target and saves the history before accepting. The destructor stores
 * geometry and type after a cancel too, so only the history depends on acceptance.
 */
#include "client/ui/main_window/quick_connect_dialog.h"

#include "base/logging.h"
#include "base/net/address.h"
#include "base/peer/host_id.h"
#include "base/threading/thread_checker.h"
#include "client/session/session_state.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "common/text/session_name.h"
#include "common/ui/msg_box.h"
#include "ui_quick_connect_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

// Both keys name entries in the stored state, so renaming one makes the value saved under the old
// name unreachable.
const char kGeometryKey[] = "geometry";
const char kSessionTypeKey[] = "session_type";

// The order here is the order in the combo box. A type left out cannot be picked, and findData()
// will not find it as the stored one.
const proto::peer::SessionType kSessionTypes[] = {
    proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_TERMINAL,
    proto::peer::SESSION_TYPE_FILE_TRANSFER, proto::peer::SESSION_TYPE_CHAT,
    proto::peer::SESSION_TYPE_SYSTEM_INFO};

}  // namespace

QuickConnectDialog::QuickConnectDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_QuickConnectDialog>())
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);
    setWindowTitle(tr("Quick Connect"));

    const QVariantMap state = UserSettings().quickConnectState();
    const auto geometry = state.constFind(QLatin1String(kGeometryKey));
    if (geometry != state.constEnd())
        restoreGeometry(geometry->toByteArray());
    session_type_ = state.value(QLatin1String(kSessionTypeKey), 0).toInt();

    QPushButton* connect_button =
        ui_->button_box->addButton(tr("Connect"), QDialogButtonBox::AcceptRole);
    connect_button->setDefault(true);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this,
            &QuickConnectDialog::onButtonBoxClicked);

    ui_->combo_address->lineEdit()->setPlaceholderText(tr("Host name, IP address or ID"));
    ui_->combo_address->setFocus();

    // Runs at the next event loop turn. With the dialog as context, the call is dropped if the
    // dialog is destroyed first.
    QTimer::singleShot(0, this, &QuickConnectDialog::onLoadData);
}

QuickConnectDialog::~QuickConnectDialog()
{
    LOG(LS_TRACE) << "Dtor";
    // The widgets can still be read here, because ui_ is destroyed only after this body ends.
    QVariantMap state;
    state.insert(QLatin1String(kGeometryKey), saveGeometry());
    state.insert(QLatin1String(kSessionTypeKey), static_cast<int>(sessionType()));
    UserSettings().setQuickConnectState(state);
}

HostConfig QuickConnectDialog::host() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // An ID goes through a number, so "000123" gives the address "123".
    const QString text = target();
    if (isHostId(text))
        return HostConfig::forRouterHost(stringToHostId(text), QString());

    // The port, if typed, stays in the address; the default applies when the session connects.
    HostConfig host;
    host.address = text;
    return host;
}

proto::peer::SessionType QuickConnectDialog::sessionType() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return static_cast<proto::peer::SessionType>(ui_->combo_session_type->currentData().toInt());
}

// static
QStringList QuickConnectDialog::addToHistory(QStringList history, const QString& text)
{
    // Removed before the prepend, so a known target moves to the front in its new spelling:
    // "office.LAN" replaces "Office.lan". The size cut then drops the oldest entries, at the back.
    history.removeIf([&text](const QString& entry)
                     { return entry.compare(text, Qt::CaseInsensitive) == 0; });
    history.prepend(text);
    if (history.size() > kMaxHistory)
        history.resize(kMaxHistory);
    return history;
}

// static
bool QuickConnectDialog::isValidTarget(const QString& text)
{
    // The default port only lets an address without one parse; it is not added to the text.
    return isHostId(text) || Address::fromString(text, SessionState::kDefaultHostPort).isValid();
}

void QuickConnectDialog::onLoadData()
{
    ui_->combo_address->addItems(InstanceSettings().quickConnectHistory());
    // Filling an empty combo box selects its first entry; -1 clears the field again so that the
    // placeholder shows.
    ui_->combo_address->setCurrentIndex(-1);

    for (proto::peer::SessionType type : kSessionTypes)
        ui_->combo_session_type->addItem(sessionIcon(type), sessionName(type),
                                         static_cast<int>(type));
    const int index = ui_->combo_session_type->findData(session_type_);
    if (index != -1)
        ui_->combo_session_type->setCurrentIndex(index);

    // The layout is brought up to date first, so the hint reflects the filled boxes. Fixing the
    // height afterwards overrides the restored one and leaves only the width to the user.
    layout()->activate();
    setFixedHeight(sizeHint().height());
}

void QuickConnectDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui_->button_box->buttonRole(button) != QDialogButtonBox::AcceptRole)
    {
        LOG(LS_INFO) << "[ACTION] Quick connect rejected by user";
        reject();
        return;
    }

    const QString text = target();
    if (!isValidTarget(text))
    {
        MsgBox::warning(this, tr("An invalid host address was entered."));
        // The dialog stays open, ready for the text to be corrected.
        ui_->combo_address->setFocus();
        ui_->combo_address->lineEdit()->selectAll();
        return;
    }

    InstanceSettings settings;
    // Stores the text as typed, apart from trimming, so an ID keeps its leading zeros in the
    // history.
    settings.setQuickConnectHistory(addToHistory(settings.quickConnectHistory(), text));

    LOG(LS_INFO) << "[ACTION] Quick connect accepted by user";
    accept();
}

QString QuickConnectDialog::target() const
{
    return ui_->combo_address->currentText().trimmed();
}
