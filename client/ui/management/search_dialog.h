#ifndef CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H
#define CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H

#include <QDialog>

class QLineEdit;

// The search over the address book in a small window of its own, for when the main window's tool
// bar shows no search field. Not modal; closing it only hides it (QDialog::finished tells the
// main window to clear the search).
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

private:
    QLineEdit* edit_search_;

    Q_DISABLE_COPY(SearchDialog)
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_DIALOG_H
