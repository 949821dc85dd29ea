// The dates the windows show follow the program's locale (QLocale's default, which the interface
// language sets on a system without a locale), not the C locale: one table over the places that
// write a date and two locales.

#include "client/config/local_host_config.h"
#include "client/router/router_host.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/telemetry_model.h"
#include "common/text/formatter.h"
#include "messages/file_transfer.pb.h"
#include "messages/router_admin.pb.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace Qt::StringLiterals;

class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(old_); }

private:
    const QLocale old_;
};

QString localHostCreated(qint64 time)
{
    LocalHostConfig config;
    config.id = 1;
    config.name = u"host"_s;
    config.create_time = time;
    LocalHostListModel model(nullptr);
    model.setHosts({config});
    return model.index(0, LocalHostListModel::COLUMN_CREATED).data().toString();
}

QString routerHostLastConnection(qint64 time)
{
    RouterHost host;
    host.host_id = 1234;
    host.last_connect = time;
    HostListModel model(HostListModel::allColumns(), nullptr);
    model.setHosts({host});
    return model.index(0, model.sectionOf(HostListModel::COLUMN_LAST_CONNECTION)).data().toString();
}

QString accessLogTime(qint64 time, int role)
{
    proto::router::AccessLogList list;
    list.add_entry()->set_time(time);
    AccessLogListModel model(nullptr);
    model.setEntries(list);
    return model.index(0, AccessLogListModel::COLUMN_TIME).data(role).toString();
}

QString clientConnectTime(qint64 time)
{
    proto::router::ClientList list;
    list.add_client()->set_timepoint(time);
    ClientListModel model(nullptr);
    model.setClients(list);
    return model.index(0, ClientListModel::COLUMN_CONNECT_TIME).data().toString();
}

QString fileModified(qint64 time)
{
    proto::file_transfer::List list;
    proto::file_transfer::List::Item* item = list.add_item();
    item->set_name("a.txt");
    item->set_modification_time(time);
    FileListModel model;
    model.setFileList(std::make_shared<const proto::file_transfer::List>(std::move(list)));
    return model.index(0, 3).data().toString();
}

}  // namespace

TEST(LocaleFormatsTest, DatesFollowTheProgramLocale)
{
    const qint64 time = QDateTime(QDate(2026, 12, 18), QTime(13, 45)).toSecsSinceEpoch();
    const std::pair<const char*, std::function<QString()>> places[] = {
        {"local host list",
         [&]
         {
             return localHostCreated(time);
         }},
        {"router host list",
         [&]
         {
             return routerHostLastConnection(time);
         }},
        {"access log",
         [&]
         {
             return accessLogTime(time, Qt::DisplayRole);
         }},
        {"connected clients",
         [&]
         {
             return clientConnectTime(time);
         }},
        {"host telemetry",
         [&]
         {
             return TelemetryModel::timeToString(time);
         }},
        {"file list",
         [&]
         {
             return fileModified(time);
         }},
        {"system information",
         [&]
         {
             return Formatter::timeToString(time);
         }},
    };
    const std::pair<QLocale, QString> locales[] = {
        {QLocale(QLocale::German, QLocale::Germany), u"18.12.26 13:45"_s},
        {QLocale(QLocale::Japanese, QLocale::Japan), u"2026/12/18 13:45"_s},
    };
    for (const auto& [locale, expected] : locales)
    {
        const ScopedDefaultLocale scoped(locale);
        for (const auto& [place, text] : places)
            EXPECT_EQ(text(), expected) << place << " in " << locale.name().toStdString();

        // The access log's tool tip has the long form of the same locale.
        const QString long_text = accessLogTime(time, Qt::ToolTipRole);
        EXPECT_TRUE(long_text.contains(locale.monthName(12))) << long_text.toStdString();
    }
}
