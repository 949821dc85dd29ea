#ifndef CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H
#define CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H

#include "client/ui/main_window/tab.h"

// The address book as the main window's first tab, which cannot be closed. It carries out the
// search that the main window's search field and search dialog edit.
//
// So far it holds only what the main window relies on: its kind, its name "hosts", the search
// text, and the router controller, which lives as long as this tab. The sidebar, the pages and
// the connect commands come with the address-book views.
//
// GUI thread only; owned by the main window's tab widget.
class ManagementTab : public Tab
{
    Q_OBJECT

public:
    explicit ManagementTab(QWidget* parent);
    ~ManagementTab() override;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;
    QString searchText() const override;
    // An empty text ends the search.
    void searchTextChanged(const QString& text) override;

private:
    QString search_text_;

    Q_DISABLE_COPY(ManagementTab)
};

#endif  // CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H
