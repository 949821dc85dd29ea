#include "client/ui/settings/profiles_tab.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/profile_store.h"
#include "client/ui/settings/profile_rules.h"
#include "common/ui/msg_box.h"
#include "ui_profiles_tab.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace
{

constexpr int kMaxContentWidth = 960;

QString resolutionText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

const char* findResultName(Database::FindResult result)
{
    return QMetaEnum::fromType<Database::FindResult>().valueToKey(static_cast<int>(result));
}

}  // namespace

ProfilesTab::ProfilesTab(QWidget* parent)
    : Tab(TYPE_PROFILES, QStringLiteral("profiles"), parent),
      ui_(std::make_unique<Ui_ProfilesTab>())
{
    LOG(LS_TRACE) << "Ctor";
    ui_->setupUi(this);
    // The form names itself; the tab keeps the name the main window knows it by.
    setObjectName(QStringLiteral("profiles"));

    // The column keeps a comfortable reading width, centred in wide tabs.
    ui_->profiles_content->setMaximumWidth(kMaxContentWidth);
    ui_->profiles_content->setSizePolicy(QSizePolicy::MinimumExpanding,
                                         ui_->profiles_content->sizePolicy().verticalPolicy());
    ui_->layout_profiles_outer->removeWidget(ui_->profiles_content);
    ui_->layout_profiles_outer->addStretch(1);
    ui_->layout_profiles_outer->addWidget(ui_->profiles_content, 2);
    ui_->layout_profiles_outer->addStretch(1);
    ui_->scroll_profiles->viewport()->setAutoFillBackground(false);
    ui_->profiles_body->setAutoFillBackground(false);

    ui_->combo_resolution->addItem(tr("None"), QSize());
    for (const QSize& size : ProfileRules::availableResolutions())
        ui_->combo_resolution->addItem(resolutionText(size), size);

    ui_->combo_quality->addItem(tr("Automatic"), 0u);
    ui_->combo_quality->addItem(tr("Low"), 1u);
    ui_->combo_quality->addItem(tr("Medium"), 5u);
    ui_->combo_quality->addItem(tr("High"), 10u);

    reloadProfiles(0, true);

    connect(RouterController::instance(), &RouterController::sig_profilesChanged, this,
            &ProfilesTab::onProfilesChanged);
    connect(ui_->combo_profile, &QComboBox::currentIndexChanged, this,
            &ProfilesTab::onProfileChanged);
    connect(ui_->action_add, &QAction::triggered, this, &ProfilesTab::onAddProfile);
    connect(ui_->action_rename, &QAction::triggered, this, &ProfilesTab::onRenameProfile);
    connect(ui_->action_delete, &QAction::triggered, this, &ProfilesTab::onDeleteProfile);

    for (QCheckBox* box : {ui_->checkbox_audio, ui_->checkbox_clipboard, ui_->checkbox_cursor_shape,
                           ui_->checkbox_enable_cursor_pos, ui_->checkbox_desktop_effects,
                           ui_->checkbox_desktop_wallpaper, ui_->checkbox_lock_at_disconnect,
                           ui_->checkbox_block_remote_input, ui_->checkbox_send_key_combinations,
                           ui_->checkbox_preferred_size, ui_->checkbox_record_autostart,
                           ui_->checkbox_udp_direct, ui_->checkbox_udp_hole_punching,
                           ui_->checkbox_udp_pcp, ui_->checkbox_udp_natpmp, ui_->checkbox_udp_upnp})
    {
        connect(box, &QCheckBox::toggled, this, &ProfilesTab::onDesktopFeatureChanged);
    }
    connect(ui_->combo_resolution, &QComboBox::currentIndexChanged, this,
            &ProfilesTab::onDesktopFeatureChanged);
    connect(ui_->combo_quality, &QComboBox::currentIndexChanged, this,
            &ProfilesTab::onDesktopFeatureChanged);
    connect(ui_->edit_record_dir, &QLineEdit::editingFinished, this,
            &ProfilesTab::onDesktopFeatureChanged);
    connect(ui_->button_select_record_dir, &QToolButton::clicked, this,
            &ProfilesTab::onSelectRecordingPath);

    addActions(ROLE_EDIT, {ui_->action_add, ui_->action_rename, ui_->action_delete});
}

ProfilesTab::~ProfilesTab()
{
    LOG(LS_TRACE) << "Dtor";
}

QVariantMap ProfilesTab::saveState()
{
    return QVariantMap();
}

void ProfilesTab::restoreState(const QVariantMap& /* state */) {}

void ProfilesTab::activate() {}

void ProfilesTab::deactivate() {}

void ProfilesTab::onProfileChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Profile changed:" << currentProfileId();
    showProfile(true);
}

void ProfilesTab::onAddProfile()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Add profile";
    const QString name = askProfileName(tr("Add Profile"), QString(), -1);
    if (name.isEmpty())
        return;

    // A new profile starts as a copy of what the editor shows.
    ProfileConfig profile = profileFromUi();
    profile.name = name;
    if (!ProfileStore(Database::instance()).add(profile))
    {
        MsgBox::warning(this, tr("Unable to add profile."));
        return;
    }
    RouterController::startSyncRecordExchange();
    reloadProfiles(profile.id, true);
}

void ProfilesTab::onRenameProfile()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Rename profile";
    const qint64 id = currentProfileId();
    if (id < 1)
        return;

    ProfileStore store(Database::instance());
    ProfileConfig profile;
    if (store.find(id, &profile) != Database::FindResult::FOUND)
    {
        MsgBox::warning(this, tr("Failed to read the profile."));
        return;
    }

    const QString name = askProfileName(tr("Rename Profile"), profile.name, id);
    if (name.isEmpty())
        return;

    // The dialog ran an event loop; take the settings as they are stored now.
    if (store.find(id, &profile) != Database::FindResult::FOUND)
    {
        LOG(LS_ERROR) << "Unable to read profile" << id;
        MsgBox::warning(this, tr("Failed to read the profile."));
        return;
    }
    profile.name = name;
    if (!store.modify(profile))
    {
        MsgBox::warning(this, tr("Unable to rename profile."));
        return;
    }
    RouterController::startSyncRecordExchange();
    reloadProfiles(id, true);
}

void ProfilesTab::onDeleteProfile()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Delete profile";
    const qint64 id = currentProfileId();
    if (id < 1)
        return;

    if (MsgBox::question(this, tr("Are you sure you want to delete profile \"%1\"?")
                                   .arg(ui_->combo_profile->currentText())) != MsgBox::Yes)
    {
        return;
    }

    if (!ProfileStore(Database::instance()).remove(id))
    {
        MsgBox::warning(this, tr("Unable to delete profile."));
        return;
    }
    RouterController::startSyncRecordExchange();
    reloadProfiles(0, true);
    Q_EMIT sig_desktopConfigChanged();
}

void ProfilesTab::onProfilesChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const qint64 noted_id = currentProfileId();
    loadProfileList(noted_id, false);

    const qint64 id = currentProfileId();
    ProfileConfig profile;
    if (id < 1)
    {
        profile = ProfileStore(Database::instance()).defaultProfile();
    }
    else
    {
        const Database::FindResult result = ProfileStore(Database::instance()).find(id, &profile);
        if (result != Database::FindResult::FOUND)
            LOG(LS_ERROR) << "Profile" << id << "is not read";
    }

    // An unchanged profile is not redrawn, so nothing the user sees jumps.
    if (id != noted_id || profile.modify_time != current_modify_time_)
        showProfile(false);
}

void ProfilesTab::onDesktopFeatureChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Desktop feature changed";
    saveProfile();
}

void ProfilesTab::onSelectRecordingPath()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Select recording path";
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("Choose path"), ui_->edit_record_dir->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Recording path selection rejected";
        return;
    }

    LOG(LS_INFO) << "[ACTION] Recording path selected:" << path;
    ui_->edit_record_dir->setText(path);
    onDesktopFeatureChanged();
}

qint64 ProfilesTab::currentProfileId() const
{
    if (ui_->combo_profile->currentIndex() < 0)
        return 0;
    return ui_->combo_profile->currentData().toLongLong();
}

void ProfilesTab::loadProfileList(qint64 profile_id, bool show_errors)
{
    QList<ProfileConfig> profiles;
    if (ProfileStore(Database::instance()).list(&profiles) == Database::ReadResult::FAILED &&
        show_errors)
    {
        MsgBox::warning(this, tr("Failed to read the list of profiles."));
    }

    const QSignalBlocker blocker(ui_->combo_profile);
    ui_->combo_profile->clear();
    const QIcon icon(QStringLiteral(":/img/dashboard-layout.svg"));
    for (const ProfileConfig& profile : profiles)
    {
        if (profile.isDefault())
            ui_->combo_profile->addItem(icon, tr("Default"), qint64(0));
        else
            ui_->combo_profile->addItem(icon, profile.name, profile.id);
    }

    int index = 0;
    for (int i = 0; i < ui_->combo_profile->count(); ++i)
    {
        if (ui_->combo_profile->itemData(i).toLongLong() == profile_id)
        {
            index = i;
            break;
        }
    }
    ui_->combo_profile->setCurrentIndex(ui_->combo_profile->count() ? index : -1);
}

void ProfilesTab::reloadProfiles(qint64 profile_id, bool show_errors)
{
    loadProfileList(profile_id, show_errors);
    showProfile(show_errors);
}

QString ProfilesTab::askProfileName(const QString& title, const QString& initial_name,
                                    qint64 excluded_id)
{
    AutoQPointer<QInputDialog> dialog(new QInputDialog(this));
    dialog->setWindowTitle(title);
    dialog->setLabelText(tr("Name:"));
    dialog->setTextValue(initial_name);
    // Left to itself the dialog is as narrow as its field, which cuts the title in the window's
    // title bar; the field makes room for the title beside the window manager's buttons (the
    // dialog's layout sizes the window from its contents).
    constexpr int kMinimumWidth = 360;
    constexpr int kTitleBarExtras = 160;
    if (auto* edit = dialog->findChild<QLineEdit*>())
    {
        edit->setMinimumWidth(std::max(
            kMinimumWidth, dialog->fontMetrics().horizontalAdvance(title) + kTitleBarExtras));
    }

    for (;;)
    {
        if (dialog->exec() != QDialog::Accepted || !dialog)
            return QString();

        const QString name = dialog->textValue().trimmed();
        QList<std::pair<QString, qint64>> listed;
        for (int i = 0; i < ui_->combo_profile->count(); ++i)
        {
            listed.append(
                {ui_->combo_profile->itemText(i), ui_->combo_profile->itemData(i).toLongLong()});
        }

        const ProfileRules::NameProblem problem =
            ProfileRules::checkName(name, listed, excluded_id);
        if (problem == ProfileRules::NameProblem::NONE)
            return name;
        MsgBox::warning(this, ProfileRules::nameProblemText(problem));
        if (!dialog)
            return QString();
    }
}

void ProfilesTab::saveProfile()
{
    const qint64 id = currentProfileId();
    const ProfileConfig edited = profileFromUi();

    ProfileStore store(Database::instance());
    ProfileConfig profile;
    if (id < 1)
    {
        // Only the settings change; the identity and the data carried for others stay.
        profile = store.defaultProfile();
        profile.desktop = edited.desktop;
        profile.udp_methods = edited.udp_methods;
    }
    else
    {
        profile = edited;
        profile.id = id;
        profile.name = ui_->combo_profile->currentText();
    }

    if (!store.modify(profile))
    {
        MsgBox::warning(this, tr("Unable to save profile."));
        return;
    }
    current_modify_time_ = profile.modify_time;
    RouterController::startSyncRecordExchange();
    Q_EMIT sig_desktopConfigChanged();
}

void ProfilesTab::showProfile(bool show_errors)
{
    const qint64 id = currentProfileId();
    ProfileStore store(Database::instance());

    ProfileConfig profile;
    if (id < 1)
    {
        profile = store.defaultProfile();
        current_modify_time_ = profile.modify_time;
    }
    else
    {
        const Database::FindResult result = store.find(id, &profile);
        current_modify_time_ = profile.modify_time;
        if (result != Database::FindResult::FOUND)
        {
            // The user sees the defaults; the first change stores them over the damaged data.
            profile.desktop = defaultDesktopConfig();
            profile.udp_methods = ProfileConfig::kUdpAll;
            if (show_errors)
            {
                MsgBox::warning(this, result == Database::FindResult::UNREADABLE
                                          ? tr("The profile is damaged. Fix or delete it.")
                                          : tr("Failed to read the profile."));
            }
            else
            {
                LOG(LS_ERROR) << "Profile" << id << "is not read:" << findResultName(result);
            }
        }
    }

    ui_->action_rename->setEnabled(id >= 1);
    ui_->action_delete->setEnabled(id >= 1);

    // Filling the widgets must neither save nor switch profiles.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* widget : ui_->profiles_content->findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(widget));

    const proto::control::Config& desktop = profile.desktop;
    ui_->checkbox_audio->setChecked(desktop.audio());
    ui_->checkbox_clipboard->setChecked(desktop.clipboard());
    ui_->checkbox_cursor_shape->setChecked(desktop.cursor_shape());
    ui_->checkbox_enable_cursor_pos->setChecked(desktop.cursor_position());
    ui_->checkbox_desktop_effects->setChecked(!desktop.effects());
    ui_->checkbox_desktop_wallpaper->setChecked(!desktop.wallpaper());
    ui_->checkbox_lock_at_disconnect->setChecked(desktop.lock_at_disconnect());
    ui_->checkbox_block_remote_input->setChecked(desktop.block_input());
    ui_->checkbox_send_key_combinations->setChecked(!desktop.disable_key_combinations());
    ui_->checkbox_preferred_size->setChecked(!desktop.disable_preferred_size());
    ui_->checkbox_record_autostart->setChecked(desktop.record_sessions());

    for (const auto& [box, bit] : udpBoxes()) box->setChecked(profile.udp_methods & bit);

    int resolution_index = 0;
    if (desktop.has_preferred_resolution() && desktop.preferred_resolution().width() >= 1 &&
        desktop.preferred_resolution().height() >= 1)
    {
        const QSize size(desktop.preferred_resolution().width(),
                         desktop.preferred_resolution().height());
        resolution_index = ui_->combo_resolution->findData(size);
        if (resolution_index == -1)
        {
            ui_->combo_resolution->addItem(resolutionText(size), size);
            resolution_index = ui_->combo_resolution->count() - 1;
        }
    }
    ui_->combo_resolution->setCurrentIndex(resolution_index);

    ui_->combo_quality->setCurrentIndex(ui_->combo_quality->findData(desktop.quality()));
    ui_->edit_record_dir->setText(recordingPath(desktop));
}

ProfileConfig ProfilesTab::profileFromUi() const
{
    ProfileConfig profile;
    proto::control::Config& desktop = profile.desktop;
    desktop.set_audio(ui_->checkbox_audio->isChecked());
    desktop.set_clipboard(ui_->checkbox_clipboard->isChecked());
    desktop.set_cursor_shape(ui_->checkbox_cursor_shape->isChecked());
    desktop.set_cursor_position(ui_->checkbox_enable_cursor_pos->isChecked());
    desktop.set_effects(!ui_->checkbox_desktop_effects->isChecked());
    desktop.set_wallpaper(!ui_->checkbox_desktop_wallpaper->isChecked());
    desktop.set_lock_at_disconnect(ui_->checkbox_lock_at_disconnect->isChecked());
    desktop.set_block_input(ui_->checkbox_block_remote_input->isChecked());
    desktop.set_disable_key_combinations(!ui_->checkbox_send_key_combinations->isChecked());
    desktop.set_disable_preferred_size(!ui_->checkbox_preferred_size->isChecked());
    desktop.set_record_sessions(ui_->checkbox_record_autostart->isChecked());
    desktop.set_quality(
        ui_->combo_quality->currentIndex() < 0 ? 0 : ui_->combo_quality->currentData().toUInt());
    desktop.set_recording_path(ui_->edit_record_dir->text().toStdString());

    const QSize resolution = ui_->combo_resolution->currentData().toSize();
    if (resolution.isValid())
    {
        desktop.mutable_preferred_resolution()->set_width(resolution.width());
        desktop.mutable_preferred_resolution()->set_height(resolution.height());
    }

    uint32_t udp_methods = 0;
    for (const auto& [box, bit] : udpBoxes())
    {
        if (box->isChecked())
            udp_methods |= bit;
    }
    profile.udp_methods = udp_methods;
    return profile;
}

std::array<std::pair<QCheckBox*, uint32_t>, 5> ProfilesTab::udpBoxes() const
{
    return {{{ui_->checkbox_udp_direct, ProfileConfig::kUdpDirect},
             {ui_->checkbox_udp_hole_punching, ProfileConfig::kUdpHolePunching},
             {ui_->checkbox_udp_pcp, ProfileConfig::kUdpPcp},
             {ui_->checkbox_udp_natpmp, ProfileConfig::kUdpNatPmp},
             {ui_->checkbox_udp_upnp, ProfileConfig::kUdpUpnp}}};
}
