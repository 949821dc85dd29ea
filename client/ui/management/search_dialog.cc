#include "client/ui/management/search_dialog.h"

#include "base/threading/thread_checker.h"

#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent), edit_search_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SearchDialog"));
    setWindowTitle(tr("Search"));
    setModal(false);

    edit_search_->setObjectName(QStringLiteral("edit_search"));
    edit_search_->setPlaceholderText(tr("Search..."));
    edit_search_->setClearButtonEnabled(true);
    edit_search_->addAction(QIcon(QStringLiteral(":/img/search.svg")), QLineEdit::LeadingPosition);
    edit_search_->setMinimumWidth(300);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(edit_search_);

    connect(edit_search_, &QLineEdit::textChanged, this, &SearchDialog::sig_searchTextChanged);
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::setSearchText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QSignalBlocker blocker(edit_search_);
    edit_search_->setText(text);
}

QString SearchDialog::searchText() const
{
    return edit_search_->text();
}
