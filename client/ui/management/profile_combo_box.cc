/*
 * Fills the combo box with one row per profile and keeps the profile id in the row's user data, so
 * a choice is read and restored by id, not by row. A change signal from the router controller runs
 * the same reload that the owner calls for the first fill.
 */
#include "client/ui/management/profile_combo_box.h"

#include "base/logging.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/profile_store.h"

ProfileComboBox::ProfileComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(RouterController::instance(), &RouterController::sig_profilesChanged, this,
            &ProfileComboBox::onReload);
}

ProfileComboBox::~ProfileComboBox() = default;

qint64 ProfileComboBox::currentProfileId() const
{
    if (currentIndex() < 0)
        return 0;
    return currentData(Qt::UserRole).toLongLong();
}

void ProfileComboBox::setCurrentProfileId(qint64 profile_id)
{
    const int index = findData(profile_id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index >= 0 ? index : 0);
}

bool ProfileComboBox::onReload()
{
    QList<ProfileConfig> profiles;
    // Only a failed read leaves the old rows in place; an incomplete one is logged and the
    // profiles that were read are shown.
    switch (ProfileStore(Database::instance()).list(&profiles))
    {
        case Database::ReadResult::FAILED:
            LOG(LS_ERROR) << "Unable to read the list of profiles";
            return false;
        case Database::ReadResult::INCOMPLETE:
            LOG(LS_ERROR) << "Unable to read some of the profiles";
            break;
        case Database::ReadResult::OK:
            break;
    }

    // Taken before clear(), which drops the current row. On the first load there is none, so this
    // gives 0 and selects the default profile.
    const qint64 current = currentProfileId();
    clear();
    const QIcon icon(QStringLiteral(":/img/dashboard-layout.svg"));
    for (const ProfileConfig& profile : std::as_const(profiles))
    {
        if (profile.isDefault())
            addItem(icon, tr("Default"), qint64(0));
        else
            addItem(icon, profile.name, profile.id);
    }
    setCurrentProfileId(current);
    return true;
}
