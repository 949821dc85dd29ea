/*
 * Wraps one line edit whose changes are forwarded as the dialog's own signal. Text typed by the
 * user is announced, text set by the owner is not, so the two can be kept in step without a loop.
 */
#include "client/ui/management/search_dialog.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "ui_search_dialog.h"

#include <QIcon>
#include <QSignalBlocker>

SearchDialog::SearchDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SearchDialog>())
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);

    ui->edit_search->setClearButtonEnabled(true);
    ui->edit_search->addAction(GuiApplication::inkIcon(QStringLiteral(":/img/search.svg")),
                               QLineEdit::LeadingPosition);

    // Signal to signal: each keystroke goes out at once, without a delay.
    connect(ui->edit_search, &QLineEdit::textChanged, this, &SearchDialog::sig_searchTextChanged);

    // Only the width is the user's to change.
    setFixedHeight(sizeHint().height());
}

SearchDialog::~SearchDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void SearchDialog::setSearchText(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Silences the line edit until the end of this method, so textChanged never reaches the
    // forwarded signal.
    const QSignalBlocker blocker(ui->edit_search);
    ui->edit_search->setText(text);
}

QString SearchDialog::searchText() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui->edit_search->text();
}

void SearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repeated on every showing, since the dialog keeps its text while hidden.
    ui->edit_search->setFocus(Qt::OtherFocusReason);
    ui->edit_search->selectAll();
}
