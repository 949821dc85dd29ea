#include "client/ui/router_admin/paging_bar.h"

#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/page_number_model.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListView>
#include <QSignalBlocker>

PagingBar::PagingBar(const Widgets& widgets, PageModel* model, int default_size_index,
                     qint64 total_cap, QObject* parent)
    : QObject(parent), widgets_(widgets), model_(model), total_cap_(total_cap)
{
    page_numbers_ = new PageNumberModel(this);
    {
        const QSignalBlocker blocker(widgets_.page);
        // The default policy measures every item, which is one step per page.
        widgets_.page->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (auto* view = qobject_cast<QListView*>(widgets_.page->view()))
            view->setUniformItemSizes(true);
        widgets_.page->setModel(page_numbers_);
    }

    {
        const QSignalBlocker blocker(widgets_.page_size);
        for (qlonglong size : {25, 50, 100})
            widgets_.page_size->addItem(QString::number(size), size);
        widgets_.page_size->setCurrentIndex(default_size_index);
    }
    model_->setPageSize(widgets_.page_size->currentData().toLongLong());

    connect(widgets_.page_size, &QComboBox::currentIndexChanged, this,
            &PagingBar::onPageSizeChanged);
    connect(widgets_.page, &QComboBox::currentIndexChanged, this, &PagingBar::onPageChanged);
    connect(widgets_.previous, &QAbstractButton::clicked, this, &PagingBar::onPreviousClicked);
    connect(widgets_.next, &QAbstractButton::clicked, this, &PagingBar::onNextClicked);
}

PagingBar::~PagingBar() = default;

void PagingBar::update()
{
    const qint64 page_count = model_->pageCount();
    {
        const QSignalBlocker blocker(widgets_.page);
        page_numbers_->setPageCount(page_count);
        widgets_.page->setCurrentIndex(static_cast<int>(model_->current_page));
    }

    const int digits = static_cast<int>(QString::number(page_count).size());
    if (digits != digits_)
    {
        digits_ = digits;
        PageNumberModel::fitCombo(widgets_.page, page_count);
    }

    widgets_.page->setEnabled(page_count > 1);
    widgets_.previous->setEnabled(model_->current_page > 0);
    widgets_.next->setEnabled(model_->current_page < page_count - 1);
}

bool PagingBar::applyTotalCount(qint64 total_count)
{
    qint64 total = std::max<qint64>(total_count, 0);
    if (total_cap_ > 0)
        total = std::min(total, total_cap_);
    const bool moved = model_->setTotalCount(total);
    update();
    return moved;
}

void PagingBar::onPageSizeChanged(int index)
{
    if (index < 0)
        return;
    model_->setPageSize(widgets_.page_size->itemData(index).toLongLong());
    model_->setCurrentPage(0);
    Q_EMIT sig_fetch();
}

void PagingBar::onPageChanged(int index)
{
    if (index < 0 || index == model_->current_page)
        return;
    model_->setCurrentPage(index);
    Q_EMIT sig_fetch();
}

void PagingBar::onPreviousClicked()
{
    if (model_->current_page <= 0)
        return;
    model_->setCurrentPage(model_->current_page - 1);
    Q_EMIT sig_fetch();
}

void PagingBar::onNextClicked()
{
    if (model_->current_page >= model_->pageCount() - 1)
        return;
    model_->setCurrentPage(model_->current_page + 1);
    Q_EMIT sig_fetch();
}
