#include "client/ui/credentials/credential_combo_box.h"

#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/storage_test_util.h"
#include "client/ui/credentials/credential_test_util.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

class CredentialComboBoxTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        controller_ = std::make_unique<RouterController>();
    }
    void TearDown() override
    {
        controller_.reset();
        AddressBookTest::TearDown();
    }

    static qint64 add(const QString& name,
                      CredentialConfig::Type type = CredentialConfig::Type::ACCESS)
    {
        return test::addCredential(name, type);
    }

    void syncChanged() { Q_EMIT controller_->sig_credentialsChanged(); }

    static QStringList names(const CredentialComboBox& box)
    {
        QStringList result;
        for (int i = 0; i < box.count(); ++i) result.append(box.itemText(i));
        return result;
    }

    std::unique_ptr<RouterController> controller_;
};

TEST_F(CredentialComboBoxTest, ReadsNothingBeforeItsFirstReload)
{
    add(QStringLiteral("Office"));
    CredentialComboBox box;
    syncChanged();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentCredentialId(), 0);
    EXPECT_EQ(box.currentCredential(), nullptr);
}

TEST_F(CredentialComboBoxTest, ListsOnlyItsTypeByNameWithNothingCurrent)
{
    const qint64 zeta = add(QStringLiteral("zeta"));
    add(QStringLiteral("Alpha"));
    const qint64 os = add(QStringLiteral("Root"), CredentialConfig::Type::OS);

    CredentialComboBox box;
    QSignalSpy reloaded(&box, &CredentialComboBox::sig_reloaded);
    ASSERT_TRUE(box.onReload());
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(names(box), (QStringList{QStringLiteral("Alpha"), QStringLiteral("zeta")}));
    EXPECT_EQ(box.currentIndex(), -1);

    box.setCurrentCredentialId(zeta);
    ASSERT_NE(box.currentCredential(), nullptr);
    EXPECT_EQ(box.currentCredential()->username, QStringLiteral("zeta user"));
    // An id of another type is not in this box.
    box.setCurrentCredentialId(os);
    EXPECT_EQ(box.currentIndex(), -1);

    CredentialComboBox os_box;
    os_box.setCredentialType(CredentialConfig::Type::OS);
    ASSERT_TRUE(os_box.onReload());
    EXPECT_EQ(names(os_box), QStringList{QStringLiteral("Root")});
}

TEST_F(CredentialComboBoxTest, DamagedEntryOnlyWhenAskedFor)
{
    add(QStringLiteral("Good"));
    const qint64 bad = add(QStringLiteral("Bad"));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'00112233' WHERE id=%1").arg(bad)));

    CredentialComboBox box;
    ASSERT_TRUE(box.onReload());
    EXPECT_EQ(names(box), QStringList{QStringLiteral("Good")});

    box.setUnreadableShown(true);
    ASSERT_TRUE(box.onReload());
    EXPECT_EQ(names(box), (QStringList{QStringLiteral("Bad"), QStringLiteral("Good")}));
    box.setCurrentCredentialId(bad);
    ASSERT_NE(box.currentCredential(), nullptr);
    EXPECT_TRUE(box.currentCredential()->username.isEmpty());
    EXPECT_TRUE(box.currentCredential()->password.isEmpty());
}

TEST_F(CredentialComboBoxTest, FollowsSynchronisedChangesUntilCleared)
{
    const qint64 office = add(QStringLiteral("Office"));
    add(QStringLiteral("Lab"));
    CredentialComboBox box;
    ASSERT_TRUE(box.onReload());
    box.setCurrentCredentialId(office);

    // Renamed: still current, under its new name and place.
    CredentialConfig renamed;
    ASSERT_EQ(CredentialStore(db()).find(office, &renamed), Database::FindResult::FOUND);
    renamed.name = QStringLiteral("Accounts");
    ASSERT_TRUE(CredentialStore(db()).modify(renamed));
    syncChanged();
    EXPECT_EQ(box.currentCredentialId(), office);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("Accounts"));

    // Removed: nothing current.
    ASSERT_TRUE(CredentialStore(db()).remove(office));
    syncChanged();
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(names(box), QStringList{QStringLiteral("Lab")});

    box.clearCredentials();
    add(QStringLiteral("New"));
    syncChanged();
    EXPECT_EQ(box.count(), 0);
}

}  // namespace
