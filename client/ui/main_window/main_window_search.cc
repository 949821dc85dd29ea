// The main window's search: the field at the end of the tool bar, the Find dialog for when the
// field is hidden, and the text both hand to the current tab.

#include "client/ui/main_window/main_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/search_dialog.h"
#include "ui_main_window.h"

#include <QLineEdit>
#include <QSignalBlocker>

void MainWindow::onSearchTextChanged(const QString& text)
{
    ManagementTab* tab = managementTab();
    if (!tab)
        return;
    tab->searchTextChanged(text);

    // Typing a search shows its results; clearing it leaves the user where they are.
    if (tab != current_tab_ && !text.isEmpty())
    {
        const int index = ui_->tabs->indexOf(tab);
        if (index != -1)
            ui_->tabs->setCurrentIndex(index);
    }
}

void MainWindow::onFindAction()
{
    if (!managementTab())
        return;
    if (ui_->action_search_field->isChecked())
    {
        search_field_->setFocus(Qt::OtherFocusReason);
        search_field_->selectAll();
        return;
    }
    showSearchDialog();
}

void MainWindow::onSearchFieldToggled(bool on)
{
    if (on)
    {
        // Closing the dialog clears the search.
        if (search_dialog_)
            search_dialog_->close();
    }
    else
    {
        search_field_->clear();
    }
    search_field_action_->setVisible(on);
}

void MainWindow::showSearchDialog()
{
    if (!search_dialog_)
    {
        search_dialog_ = new SearchDialog(this);
        connect(search_dialog_, &SearchDialog::sig_searchTextChanged, this,
                &MainWindow::onSearchTextChanged);
        connect(search_dialog_, &QDialog::finished, this,
                [this]() { onSearchTextChanged(QString()); });
    }
    if (ManagementTab* tab = managementTab())
        search_dialog_->setSearchText(tab->searchText());
    search_dialog_->show();
    search_dialog_->raise();
    search_dialog_->activateWindow();
}

void MainWindow::syncSearchField()
{
    ManagementTab* tab = managementTab();
    if (!tab)
        return;
    const QString text = tab->searchText();
    if (text == search_field_->text())
        return;
    const QSignalBlocker blocker(search_field_);
    search_field_->setText(text);
}
