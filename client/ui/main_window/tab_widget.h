#ifndef CLIENT_UI_MAIN_WINDOW_TAB_WIDGET_H
#define CLIENT_UI_MAIN_WINDOW_TAB_WIDGET_H

#include <QTabWidget>

class TabBar;

// The main window's tab widget: a QTabWidget with our TabBar. GUI thread only; a child of the
// main window's form.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget* parent = nullptr);
    ~TabWidget() override;

    TabBar* tabBar() const;

private:
    TabBar* tab_bar_;  // A child.

    Q_DISABLE_COPY(TabWidget)
};

#endif  // CLIENT_UI_MAIN_WINDOW_TAB_WIDGET_H
