#ifndef CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_FIXTURE_H
#define CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_FIXTURE_H

#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/ui/management/management_tab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSettings>

#include <memory>

// The management tab's tests over the router fixture's temporary address book: its settings
// select that book, the online check is off, and the tab in |tab_| goes before the router.
class ManagementTabFixture : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        // The sidebar's name order is the collator's, made once from the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        UserSettings().setOnlineCheckEnabled(false);
    }
    void TearDown() override
    {
        tab_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<ManagementTab> tab_;
};

#endif  // CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_FIXTURE_H
