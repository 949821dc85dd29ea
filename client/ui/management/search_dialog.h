#ifndef CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H
#define CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H

#include <QDialog>

#include <memory>

namespace Ui
{
class SearchDialog;
}

// The search over the address book in a small window of its own, for when the main window's tool
// bar shows no search field. Not modal; closing it only hides it (QDialog::finished tells the
// main window to clear the search). It knows nothing of the search: it passes every change of
// its text on at once, and lets the main window set the text silently.
//
// GUI thread only; a child of the main window, made once and kept.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SearchDialog(QWidget* parent);
    ~SearchDialog() override;

    // Sets the text without raising sig_searchTextChanged.
    void setSearchText(const QString& text);
    QString searchText() const;

Q_SIGNALS:
    void sig_searchTextChanged(const QString& text);

protected:
    // The whole text is selected and focused, so that the next key replaces it.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::SearchDialog> ui;

    Q_DISABLE_COPY(SearchDialog)
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H
