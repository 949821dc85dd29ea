#ifndef CLIENT_ROUTER_ROUTER_CONTROLLER_H
#define CLIENT_ROUTER_ROUTER_CONTROLLER_H

#include "base/threading/thread_checker.h"
#include "client/router/router_event.h"

#include <QList>
#include <QObject>

#include <optional>

// The one object on the GUI thread through which the client relates to its router. So far it
// holds the router context (which exists while a router is configured) with the event log of the
// router link: at most kMaxEvents dated messages for the user, each also signalled as it comes.
//
// Lives on the GUI thread; a child of the management tab. At most one exists at a time, reached
// through instance().
class RouterController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxEvents = 100;

    explicit RouterController(QObject* parent = nullptr);
    ~RouterController() override;

    // The controller; a failed check when there is none.
    static RouterController* instance();

    void addEvent(RouterEvent::Severity severity, const QString& text);
    // A copy of the log, oldest first; empty without a context.
    QList<RouterEvent> events() const;
    // Empties the log and records that it was emptied.
    void clearEvents();

Q_SIGNALS:
    void sig_event(const RouterEvent& event);

protected:
    // What the controller knows of the configured router; the log is lost with it.
    struct RouterContext
    {
        QList<RouterEvent> events;
    };

    bool hasContext() const { return context_.has_value(); }
    void makeContext();
    void dropContext();

private:
    std::optional<RouterContext> context_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(RouterController)
};

#endif  // CLIENT_ROUTER_ROUTER_CONTROLLER_H
