#ifndef CLIENT_UI_MANAGEMENT_PROFILE_COMBO_BOX_H
#define CLIENT_UI_MANAGEMENT_PROFILE_COMBO_BOX_H

#include <QComboBox>

// Picks a connection profile of the address book: the default profile first (reference 0,
// whatever its stored name), then the others by name. It reads nothing until its owner first
// reloads it, and reloads itself whenever synchronisation changes the profiles, keeping the
// choice while that profile exists.
//
// GUI thread only; owned by its Qt parent. The router controller must exist when it is made.
class ProfileComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ProfileComboBox(QWidget* parent = nullptr);
    ~ProfileComboBox() override;

    // 0 (the default profile) when nothing is current.
    qint64 currentProfileId() const;
    // The first row when no row has |profile_id|.
    void setCurrentProfileId(qint64 profile_id);

public Q_SLOTS:
    // False when the list could not be read; the rows then stay as they were.
    bool onReload();

private:
    Q_DISABLE_COPY(ProfileComboBox)
};

#endif  // CLIENT_UI_MANAGEMENT_PROFILE_COMBO_BOX_H
