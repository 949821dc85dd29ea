#include "client/ui/management/management_tab.h"

#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"

ManagementTab::ManagementTab(QWidget* parent)
    : Tab(TYPE_MANAGEMENT, QStringLiteral("hosts"), parent)
{
    new RouterController(this);
}

ManagementTab::~ManagementTab() = default;

QVariantMap ManagementTab::saveState()
{
    return QVariantMap();
}

void ManagementTab::restoreState(const QVariantMap& /* state */) {}

void ManagementTab::activate() {}

void ManagementTab::deactivate() {}

QString ManagementTab::searchText() const
{
    return search_text_;
}

void ManagementTab::searchTextChanged(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    search_text_ = text;
}
