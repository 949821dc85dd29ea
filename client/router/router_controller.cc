#include "client/router/router_controller.h"

#include "base/logging.h"

namespace
{

RouterController* g_instance = nullptr;

}  // namespace

RouterController::RouterController(QObject* parent) : QObject(parent)
{
    LOG(LS_INFO) << "Ctor";
    CHECK(!g_instance);
    g_instance = this;
    qRegisterMetaType<RouterEvent>("RouterEvent");
}

RouterController::~RouterController()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    g_instance = nullptr;
    context_.reset();
}

// static
RouterController* RouterController::instance()
{
    CHECK(g_instance);
    return g_instance;
}

void RouterController::addEvent(RouterEvent::Severity severity, const QString& text)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    RouterEvent event;
    event.time = QDateTime::currentDateTime();
    event.severity = severity;
    event.text = text;

    if (context_)
    {
        QList<RouterEvent>& events = context_->events;
        events.append(event);
        while (events.size() > kMaxEvents) events.removeFirst();
    }

    Q_EMIT sig_event(event);
}

QList<RouterEvent> RouterController::events() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return context_ ? context_->events : QList<RouterEvent>();
}

void RouterController::clearEvents()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (context_)
        context_->events.clear();
    addEvent(RouterEvent::INFO, tr("Event history cleared."));
}

void RouterController::makeContext()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    context_.emplace();
}

void RouterController::dropContext()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    context_.reset();
}
