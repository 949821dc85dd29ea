#ifndef TESTS_PEERS_FAKE_SYSTEM_INFO_HOST_H
#define TESTS_PEERS_FAKE_SYSTEM_INFO_HOST_H

#include "messages/system_info.pb.h"

#include <QByteArray>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The system-information side of a host: answers each request on channel 0 with the reply of its
// category (fixtures encoded by the independent Python encoder), and records the requests. A test
// can keep a category silent or answer it with bytes of its own (garbage, invalid UTF-8, a reply
// near or over the channel's limit); an unasked reply, a drop and a restart go through FakeHost.
//
// Plug answer() into FakeHost::Options::responder. Safe to call from any thread.
class FakeSystemInfoHost
{
public:
    // |fixtures| by any name, each a serialised SystemInfo; its header names the category.
    void setFixtures(const std::map<std::string, std::string>& fixtures);

    // Silent: the request is recorded and never answered.
    void setSilent(const std::string& category, bool silent);
    // Answers |category| with |payload| instead of its fixture from now on.
    void setOverride(const std::string& category, const QByteArray& payload);
    void clearOverride(const std::string& category);

    // From now on, event-log requests of |log| are answered from |events| (newest first) in pages
    // of the requested size (at most 1000), with cursors of the host's own making that mean
    // nothing to the client. Other logs keep their fixture.
    void setEventLog(proto::system_info::EventLogs_Event_Type log,
                     std::vector<proto::system_info::EventLogs_Event> events);
    // The cursor this host gives the event at |index| of the log (0 the newest).
    static std::string eventCursor(int index);

    std::optional<QByteArray> answer(uint8_t channel_id, const QByteArray& payload);

    std::vector<proto::system_info::SystemInfoRequest> requests() const;
    // The requests as they came, byte for byte.
    std::vector<QByteArray> payloads() const;
    void clearRequests();
    // The fixture of |category| as sent, empty when there is none.
    QByteArray fixture(const std::string& category) const;

    // A reply of |category| whose serialised size is exactly |size| bytes: the fixture-free
    // computer field with a name that fills it up.
    static QByteArray replyOfSize(const std::string& category, int size);

private:
    QByteArray eventLogPage(const proto::system_info::SystemInfoRequest& request) const;

    mutable std::mutex mutex_;
    std::map<std::string, QByteArray> replies_;
    std::map<std::string, QByteArray> overrides_;
    std::set<std::string> silent_;
    std::vector<proto::system_info::SystemInfoRequest> requests_;
    std::vector<QByteArray> payloads_;
    std::map<int, std::vector<proto::system_info::EventLogs_Event>> event_logs_;
};

#endif  // TESTS_PEERS_FAKE_SYSTEM_INFO_HOST_H
