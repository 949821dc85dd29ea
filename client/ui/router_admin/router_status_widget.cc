/*
 * Shows a router's events as rows in a tree, with a frame above or beside them that reflects the
 * two-factor state. A full list replaces the rows through showRouter, while onEvent appends a
 * single one; both go through addEvent, which also enforces the row limit. The two-factor frame
 * holds no state of its own here: it is rebuilt from RouterController after every list load, event
 * or status change. A button click is only passed on as a signal.
 */
#include "client/ui/router_admin/router_status_widget.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/two_factor_prompt.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "ui_router_status_widget.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace
{

constexpr int kDateColumnWidth = 200;
constexpr int kIconSize = 24;

// An unlisted severity yields an empty string, which addEvent takes to mean that the row gets no
// icon.
QString iconPath(int severity)
{
    switch (severity)
    {
        case RouterEvent::INFO:
            return QStringLiteral(":/img/info.svg");
        case RouterEvent::WARNING:
            return QStringLiteral(":/img/box-important.svg");
        case RouterEvent::ERROR:
            return QStringLiteral(":/img/high-importance.svg");
        default:
            return QString();
    }
}

}  // namespace

RouterStatusWidget::RouterStatusWidget(QWidget* parent) : ContentWidget(ROUTER_STATUS, parent)
{
    LOG(LS_INFO) << "Ctor";

    ui = std::make_unique<Ui::RouterStatusWidget>();
    ui->setupUi(this);
    // These pointers are valid only after setupUi has created the widgets, and the other methods
    // rely on them.
    frame_two_factor_ = ui->frame_two_factor;
    label_two_factor_ = ui->label_two_factor;
    button_two_factor_ = ui->button_two_factor;
    tree_events_ = ui->tree_events;

    ui->label_two_factor_icon->setPixmap(
        GuiApplication::svgPixmap(QStringLiteral(":/img/lock.svg"), QSize(kIconSize, kIconSize)));
    tree_events_->header()->resizeSection(0, kDateColumnWidth);
    // Oldest first until the user picks another order.
    tree_events_->sortByColumn(0, Qt::AscendingOrder);

    // Stays hidden until updateTwoFactorPrompt finds a prompt to show.
    frame_two_factor_->hide();
    connect(button_two_factor_, &QPushButton::clicked, this,
            &RouterStatusWidget::onTwoFactorClicked);
}

RouterStatusWidget::~RouterStatusWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterStatusWidget::showRouter(const QList<RouterEvent>& events)
{
    tree_events_->clear();
    for (const RouterEvent& event : events) addEvent(event);
    tree_events_->scrollToBottom();
    updateTwoFactorPrompt();
}

QVariantMap RouterStatusWidget::saveState()
{
    return RouterPageFrame::saveColumns(tree_events_->header());
}

void RouterStatusWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(tree_events_->header(), state);
}

void RouterStatusWidget::onEvent(const RouterEvent& event)
{
    addEvent(event);
    tree_events_->scrollToBottom();
    updateTwoFactorPrompt();
}

void RouterStatusWidget::onStatusChanged()
{
    updateTwoFactorPrompt();
}

void RouterStatusWidget::onTwoFactorClicked()
{
    Q_EMIT sig_twoFactorClicked();
}

void RouterStatusWidget::addEvent(const RouterEvent& event)
{
    // The texts are filled in before the item joins the tree, so a sorted view can place it by its
    // final values.
    auto* item = new QTreeWidgetItem();
    item->setText(0, event.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    item->setText(1, event.text);
    const QString icon = iconPath(event.severity);
    if (!icon.isEmpty())
        item->setIcon(0, QIcon(icon));
    tree_events_->addTopLevelItem(item);

    // The oldest goes first whatever order the user sorts by; the time text sorts by time.
    while (tree_events_->topLevelItemCount() > kMaxRows)
    {
        // Compares text, which works because the fields are zero-padded and run from year to
        // second: "09:59:59" sorts before "10:00:00" on the same day. On equal times the upper row
        // goes. The row just added can itself be the one removed if its time is the earliest.
        int oldest = 0;
        for (int row = 1; row < tree_events_->topLevelItemCount(); ++row)
        {
            if (tree_events_->topLevelItem(row)->text(0) <
                tree_events_->topLevelItem(oldest)->text(0))
            {
                oldest = row;
            }
        }
        // takeTopLevelItem hands ownership to the caller, so the item must be deleted here.
        delete tree_events_->takeTopLevelItem(oldest);
    }
}

void RouterStatusWidget::updateTwoFactorPrompt()
{
    const TwoFactorPrompt* prompt = RouterController::twoFactorPrompt();
    if (!prompt)
    {
        frame_two_factor_->hide();
        return;
    }

    // Blocked is tested first, so it wins even when a URI is present. It hides the button, which
    // is why both other branches must show it again.
    if (prompt->isBlocked())
    {
        label_two_factor_->setText(
            tr("Two-factor authentication is blocked after too many failed attempts."));
        button_two_factor_->hide();
    }
    else if (!prompt->uri().isEmpty())
    {
        label_two_factor_->setText(
            tr("Two-factor authentication has to be set up for this router."));
        button_two_factor_->setText(tr("Set Up"));
        button_two_factor_->show();
    }
    else
    {
        label_two_factor_->setText(tr("The router is waiting for a two-factor code."));
        button_two_factor_->setText(tr("Enter Code"));
        button_two_factor_->show();
    }
    frame_two_factor_->show();
}
