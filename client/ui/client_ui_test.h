#ifndef CLIENT_UI_CLIENT_UI_TEST_H
#define CLIENT_UI_CLIENT_UI_TEST_H

#include "client/settings/instance_settings.h"
#include "client/storage/storage_test_util.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

// An empty, unlocked address book with the user's and the address book's settings files in the
// test's own directory, as the windows and dialogs of the client expect them.
class ClientUiTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        AddressBookTest::TearDown();
    }
};

#endif  // CLIENT_UI_CLIENT_UI_TEST_H
