#ifndef CLIENT_UI_SETTINGS_PROFILES_TAB_H
#define CLIENT_UI_SETTINGS_PROFILES_TAB_H

#include "client/config/profile_config.h"
#include "client/ui/main_window/tab.h"

#include <array>
#include <memory>
#include <utility>

class QCheckBox;
class Ui_ProfilesTab;

// The main window's tab of the connection profiles of the open address book: a list that chooses
// the profile and, below it, the editor of that profile's desktop settings and UDP methods.
// There is no Apply button: every change is written at once and announced to the synchronised
// address book by a record exchange. The default profile can be edited but neither renamed nor
// deleted.
//
// GUI thread only; owned by the main window's tab widget once added.
class ProfilesTab : public Tab
{
    Q_OBJECT

public:
    explicit ProfilesTab(QWidget* parent);
    ~ProfilesTab() override;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;

Q_SIGNALS:
    // The desktop settings that session windows use may have changed.
    void sig_desktopConfigChanged();

private Q_SLOTS:
    void onProfileChanged();
    void onAddProfile();
    void onRenameProfile();
    void onDeleteProfile();
    void onProfilesChanged();
    void onDesktopFeatureChanged();
    void onSelectRecordingPath();

private:
    // Below 1 for the default profile.
    qint64 currentProfileId() const;
    void loadProfileList(qint64 profile_id, bool show_errors);
    void reloadProfiles(qint64 profile_id, bool show_errors);
    // Empty when cancelled.
    QString askProfileName(const QString& title, const QString& initial_name, qint64 excluded_id);
    void saveProfile();
    void showProfile(bool show_errors);
    ProfileConfig profileFromUi() const;
    // The UDP check boxes and the method each one stands for.
    std::array<std::pair<QCheckBox*, uint32_t>, 5> udpBoxes() const;

    std::unique_ptr<Ui_ProfilesTab> ui_;
    // Of the profile last shown or saved: tells whether a synchronised profile changed.
    qint64 current_modify_time_ = 0;

    Q_DISABLE_COPY(ProfilesTab)
};

#endif  // CLIENT_UI_SETTINGS_PROFILES_TAB_H
