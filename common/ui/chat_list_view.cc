/*
 * Turns row heights into row positions, positions into a scroll range, and the scroll value back
 * into the few rows that need a widget. Model signals, resizing, scrolling and a timer all end in
 * layOut(), which measures, sums the heights into tops, sets the scroll bar and places widgets, in
 * that order. The heights and their measured flags run parallel to the model's rows, while the
 * tops have one entry more. Widgets move between the map of shown rows and a pool per type.
 */
#include "common/ui/chat_list_view.h"

#include "common/ui/chat_incoming_message.h"
#include "common/ui/chat_message_model.h"
#include "common/ui/chat_outgoing_message.h"
#include "common/ui/chat_status_message.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace
{

constexpr int kSingleStep = 20;

// A hidden widget's nested layouts learn of a changed text only through layout requests that
// they act on once shown, and meanwhile answer from their caches: forget those before measuring.
void forgetCachedSizes(QWidget* widget)
{
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    for (QWidget* child : children) child->updateGeometry();
    const QList<QLayout*> layouts = widget->findChildren<QLayout*>();
    for (QLayout* layout : layouts) layout->invalidate();
}

}  // namespace

ChatListView::ChatListView(QWidget* parent)
    : QAbstractScrollArea(parent), item_palette_(palette()), layout_timer_(new QTimer(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kSingleStep);
    layout_timer_->setSingleShot(true);
    // With no delay and a single shot, requests made before the event loop comes round again share
    // one layout pass.
    layout_timer_->setInterval(0);
    connect(layout_timer_, &QTimer::timeout, this, &ChatListView::doLayout);
}

ChatListView::~ChatListView() = default;

void ChatListView::setModel(ChatMessageModel* model)
{
    // Without this the old model would go on adding rows to heights that now describe another
    // model.
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_)
    {
        connect(model_, &QAbstractItemModel::rowsInserted, this, &ChatListView::onRowsInserted);
        connect(model_, &QAbstractItemModel::modelReset, this, &ChatListView::onModelReset);
    }
    onModelReset();
}

void ChatListView::setItemPalette(const QPalette& palette)
{
    // Kept for the widgets takeWidget() creates later. Existing ones, shown or pooled, are
    // restyled below; a status item matches neither cast and stays as it is.
    item_palette_ = palette;
    auto apply = [&palette](ChatMessage* widget)
    {
        if (auto* incoming = qobject_cast<ChatIncomingMessage*>(widget))
            incoming->applyStyles(palette);
        else if (auto* outgoing = qobject_cast<ChatOutgoingMessage*>(widget))
            outgoing->applyStyles(palette);
    };
    for (ChatMessage* widget : std::as_const(shown_)) apply(widget);
    for (const QList<ChatMessage*>& spare : spare_)
    {
        for (ChatMessage* widget : spare) apply(widget);
    }
}

void ChatListView::scrollToBottom()
{
    stick_to_bottom_ = true;
    scheduleLayout();
}

ChatMessage* ChatListView::itemWidget(int row) const
{
    return shown_.value(row, nullptr);
}

QList<int> ChatListView::shownRows() const
{
    QList<int> rows = shown_.keys();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QRect ChatListView::rowRect(int row) const
{
    // A row just inserted has no top until the next layout, so it gets a null rectangle until
    // then.
    if (row < 0 || row >= tops_valid_ || size_t(row + 1) >= tops_.size())
        return QRect();
    return QRect(0, int(tops_[size_t(row)]), width_,
                 int(tops_[size_t(row) + 1] - tops_[size_t(row)]));
}

// Model ----------------------------------------------------------------------------------------

void ChatListView::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // With three rows known, an insertion must start at row 3 to count as an append.
    if (size_t(first) != heights_.size())
    {
        // Rows only ever come at the end; anything else starts the layout afresh.
        onModelReset();
        return;
    }
    const size_t count = size_t(last) + 1;
    // The -1 means no height yet, and updateTops() puts the one-line height in its place.
    // tops_valid_ stays at the old count, so the next layout sums only the new rows.
    heights_.resize(count, -1);
    measured_.resize(count, false);
    scheduleLayout();
}

void ChatListView::onModelReset()
{
    // The widgets go back to the pool before the map is cleared, since the map is what tracks the
    // shown ones.
    for (ChatMessage* widget : std::as_const(shown_)) releaseWidget(widget);
    shown_.clear();
    const size_t count = model_ ? size_t(model_->rowCount()) : 0;
    heights_.assign(count, -1);
    measured_.assign(count, false);
    measured_count_ = 0;
    measure_cursor_ = 0;
    // The leading 0 is the top of row 0, the base updateTops() adds to, and must exist even for an
    // empty list.
    tops_.assign(1, 0);
    tops_valid_ = 0;
    stick_to_bottom_ = true;
    scheduleLayout();
}

// Layout ---------------------------------------------------------------------------------------

void ChatListView::invalidateHeights()
{
    // The old heights stand in until each row is measured again.
    std::fill(measured_.begin(), measured_.end(), false);
    measured_count_ = 0;
    measure_cursor_ = 0;
    // One-line heights depend on width and font just as the rows do, so they are taken afresh too.
    std::fill(std::begin(one_line_height_), std::end(one_line_height_), -1);
    tops_valid_ = 0;
}

void ChatListView::scheduleLayout()
{
    if (!layout_timer_->isActive())
        layout_timer_->start();
}

void ChatListView::doLayout()
{
    layOut(true);
}

void ChatListView::layOut(bool background)
{
    // Setting the scroll bar or placing items can call back into the event handlers below;
    // placing_ stops such a call from starting a second layout inside this one. A hidden list
    // waits for showEvent().
    if (!model_ || !isVisible() || placing_)
        return;
    const int width = viewport()->width();
    if (width <= 0)
        return;
    if (width != width_)
    {
        width_ = width;
        invalidateHeights();
    }

    placing_ = true;
    const int count = int(heights_.size());
    // The rows on screen first, so that what is seen is exact at once. Measuring may change
    // which rows those are; a few rounds settle it.
    for (int round = 0; round < 4; ++round)
    {
        // Sums again only from the first row whose height changed. The scroll bar must follow
        // before visibleRows() reads its value, above all while the list sticks to the end.
        updateTops(tops_valid_);
        updateScrollBar();
        const auto [first, last] = visibleRows();
        bool changed = false;
        for (int row = first; row <= last; ++row)
        {
            if (!measured_[size_t(row)])
            {
                measureRow(row, true);
                changed = true;
            }
        }
        if (!changed)
            break;
    }

    // Then the others, for as long as the slice lasts, so that the scroll bar comes to tell the
    // truth without holding the window.
    if (background && measured_count_ < count)
    {
        // A row of a long text takes a good part of the slice, so the clock is read after each.
        QElapsedTimer slice;
        slice.start();
        // Rows before the cursor are already measured, so once it reaches the count nothing is
        // left and the timer is no longer restarted below.
        while (measure_cursor_ < count && slice.elapsed() < kSliceMs)
        {
            if (!measured_[size_t(measure_cursor_)])
                measureRow(measure_cursor_, false);
            ++measure_cursor_;
        }
    }
    updateTops(tops_valid_);
    updateScrollBar();
    placeWidgets();
    placing_ = false;

    // Also reached after a scroll or resize, which measure only the visible rows and leave the
    // rest to the timer.
    if (measured_count_ < count)
        scheduleLayout();
}

std::pair<int, int> ChatListView::visibleRows() const
{
    const int count = int(heights_.size());
    // An empty range, so loops from first to last do not run.
    if (count == 0)
        return {0, -1};
    const qint64 top = verticalScrollBar()->value();
    const qint64 bottom = top + viewport()->height();
    // The first row ending below the top, through the last row starting above the bottom.
    auto begin = tops_.begin() + 1;
    auto end = tops_.begin() + count + 1;
    // Heights 20, 30 and 40 give tops 0, 20, 50, 90. A band from 20 to 50 finds first = 1, as row
    // 0 ends exactly at 20, and last = 1, as row 2 starts exactly at 50.
    const int first = int(std::upper_bound(begin, end, top) - begin);
    const int last =
        int(std::lower_bound(tops_.begin(), tops_.begin() + count, bottom) - tops_.begin()) - 1;
    return {std::min(first, count - 1), std::max(std::min(last, count - 1), first)};
}

void ChatListView::measureRow(int row, bool on_screen)
{
    // A row on screen is measured on the widget that will show it: binding a long text costs
    // as much as measuring it.
    ChatMessage* widget = shown_.value(row, nullptr);
    if (!widget)
    {
        widget = takeWidget(model_->row(row).type);
        bind(widget, row);
        if (on_screen)
            shown_.insert(row, widget);
    }
    const int height = widget->heightForWidth(width_);
    // heightForWidth() is negative for a widget whose height does not depend on its width; the
    // size hint serves then.
    heights_[size_t(row)] = height >= 0 ? height : widget->sizeHint().height();
    // A row measured in the background may already be on screen, and its widget must then stay
    // where it is.
    if (!on_screen && !shown_.contains(row))
        releaseWidget(widget);
    if (!measured_[size_t(row)])
    {
        measured_[size_t(row)] = true;
        ++measured_count_;
    }
    // The row's own top depends only on the rows before it and still holds; the tops after it do
    // not.
    tops_valid_ = std::min(tops_valid_, row);
}

void ChatListView::updateTops(int from)
{
    const int count = int(heights_.size());
    tops_.resize(size_t(count) + 1);
    for (int row = std::max(from, 0); row < count; ++row)
    {
        // Heights 20 and -1 with a one-line height of 18 give tops 0, 20 and 38.
        int height = heights_[size_t(row)];
        if (height < 0)
            height = oneLineHeight(model_->row(row).type);
        tops_[size_t(row) + 1] = tops_[size_t(row)] + height;
    }
    tops_valid_ = count;
}

void ChatListView::updateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const qint64 total = tops_.back();
    const int page = viewport()->height();
    const qint64 maximum = std::max<qint64>(0, total - page);
    // A column of 1000 in a viewport of 300 scrolls from 0 to 700; one shorter than the viewport
    // gets 0. The bar counts in int while the tops are 64-bit, hence the cap.
    bar->setRange(0, int(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
    bar->setPageStep(page);
    // Has to follow setRange(), so that the maximum is the new one.
    if (stick_to_bottom_)
        bar->setValue(bar->maximum());
}

void ChatListView::placeWidgets()
{
    const auto [first, last] = visibleRows();
    // Rows that left the screen give up their widgets first, so the loop below can take them from
    // the pool instead of creating more.
    for (auto it = shown_.begin(); it != shown_.end();)
    {
        if (it.key() < first || it.key() > last)
        {
            releaseWidget(it.value());
            it = shown_.erase(it);
        }
        else
        {
            ++it;
        }
    }
    const qint64 value = verticalScrollBar()->value();
    for (int row = first; row <= last; ++row)
    {
        ChatMessage* widget = shown_.value(row, nullptr);
        if (!widget)
        {
            // A row measured in the background or on an earlier visit has its height but no
            // widget, so it is bound again here.
            widget = takeWidget(model_->row(row).type);
            bind(widget, row);
            shown_.insert(row, widget);
        }
        const QRect rect = rowRect(row);
        widget->setFixedSize(rect.width(), rect.height());
        // From column to viewport coordinates: a top of 950 at scroll value 700 lands at y = 250.
        widget->move(0, int(rect.top() - value));
        widget->show();
    }
}

// Item widgets ---------------------------------------------------------------------------------

ChatMessage* ChatListView::takeWidget(ChatListEntry::Type type)
{
    // The type is used directly as an index here and in one_line_height_, so a new type needs room
    // in both arrays as well as a case below.
    QList<ChatMessage*>& spare = spare_[type];
    if (!spare.isEmpty())
        return spare.takeLast();
    ChatMessage* widget = nullptr;
    switch (type)
    {
        case ChatListEntry::INCOMING:
        {
            auto* incoming = new ChatIncomingMessage(viewport());
            incoming->applyStyles(item_palette_);
            widget = incoming;
            break;
        }
        case ChatListEntry::OUTGOING:
        {
            auto* outgoing = new ChatOutgoingMessage(viewport());
            outgoing->applyStyles(item_palette_);
            widget = outgoing;
            break;
        }
        case ChatListEntry::STATUS:
            widget = new ChatStatusMessage(viewport());
            break;
    }
    widget->hide();
    // Qt would otherwise polish the widget only when it is first shown, and it is measured before
    // that, when its style sheet font has to be in force.
    widget->ensurePolished();
    return widget;
}

// Does not touch shown_: the caller has to remove the entry, or the row would keep pointing at a
// pooled or deleted widget.
void ChatListView::releaseWidget(ChatMessage* widget)
{
    widget->hide();
    QList<ChatMessage*>& spare = spare_[widget->messageType()];
    if (spare.size() < kMaxSpare)
        spare.append(widget);
    else
        widget->deleteLater();  // It may be the one an event is on its way through.
}

void ChatListView::bind(ChatMessage* widget, int row) const
{
    const ChatMessageModel::Row& r = model_->row(row);
    // The time goes in before the text because setting the text is what writes the time label.
    widget->setTime(r.time);
    if (auto* incoming = qobject_cast<ChatIncomingMessage*>(widget))
        incoming->setSource(r.source);
    widget->setMessageText(r.text);
    forgetCachedSizes(widget);
}

int ChatListView::oneLineHeight(ChatListEntry::Type type)
{
    // Measured once per type and kept until invalidateHeights() sets it back to -1, so a long
    // unmeasured chat costs one sample item per type.
    int& height = one_line_height_[type];
    if (height < 0)
    {
        ChatMessage* widget = takeWidget(type);
        widget->setTime(0);
        if (auto* incoming = qobject_cast<ChatIncomingMessage*>(widget))
            incoming->setSource(QStringLiteral("x"));
        widget->setMessageText(QStringLiteral("x"));
        forgetCachedSizes(widget);
        height = width_ > 0 ? widget->heightForWidth(width_) : -1;
        if (height < 0)
            height = widget->sizeHint().height();
        releaseWidget(widget);
    }
    return height;
}

// Events ---------------------------------------------------------------------------------------

void ChatListView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A resize caused by the layout itself waits for the next pass. Any other lays out the visible
    // rows at once, leaving background measuring to the timer.
    if (placing_)
        scheduleLayout();
    else
        layOut(false);
}

void ChatListView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    scheduleLayout();
}

void ChatListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    {
        // layOut() goes on only with a viewport width above 0, so 0 is sure to differ and drops
        // all heights.
        width_ = 0;  // Measured again at the next layout.
        scheduleLayout();
    }
    QAbstractScrollArea::changeEvent(event);
}

// The base class's scrolling is replaced: the items are placed anew at the bar's current value.
// Changes made by layOut() itself are ignored, so they cannot alter stick_to_bottom_.
void ChatListView::scrollContentsBy(int /* dx */, int /* dy */)
{
    if (placing_)
        return;
    // The user's own scrolling decides whether the end holds the list while rows are measured.
    stick_to_bottom_ = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    layOut(false);
}
