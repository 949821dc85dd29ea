/*
 * Installs a TabBar in the constructor, because Qt wants the bar replaced before tabs exist.
 */
#include "client/ui/main_window/tab_widget.h"

#include "client/ui/main_window/tab_bar.h"

TabWidget::TabWidget(QWidget* parent) : QTabWidget(parent), tab_bar_(new TabBar(this))
{
    setTabBar(tab_bar_);
}

TabWidget::~TabWidget() = default;

TabBar* TabWidget::tabBar() const
{
    return tab_bar_;
}
