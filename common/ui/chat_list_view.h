#ifndef COMMON_UI_CHAT_LIST_VIEW_H
#define COMMON_UI_CHAT_LIST_VIEW_H

#include "common/chat/chat_list_entry.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPalette>

#include <vector>

class ChatMessage;
class ChatMessageModel;
class QTimer;

// Shows the rows of a ChatMessageModel as a scrolling column of chat items. Only the rows on
// screen have item widgets (incoming, outgoing or status items, taken from a small pool and
// bound to the row they show), so a chat of any length costs the widgets of one screen; those
// widgets are the items' own, so selecting and copying text, the time's tooltip and the look are
// theirs. Every row has a height at the list's width: measured on the item widget, first for the
// rows on screen and then, a slice per event-loop pass, for the rest; a row not measured yet
// stands in with the height of a one-line item of its kind. Appending a row adds to the layout
// without laying out the earlier ones.
//
// GUI thread only; owned by its parent (the chat widget), the model is not owned.
class ChatListView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Measuring in the background stops for the pass after this much time.
    static constexpr int kSliceMs = 8;

    explicit ChatListView(QWidget* parent = nullptr);
    ~ChatListView() override;

    void setModel(ChatMessageModel* model);
    ChatMessageModel* model() const { return model_; }

    // The palette the message bubbles are tinted from; the items follow it at once.
    void setItemPalette(const QPalette& palette);
    // Shows the last row, and keeps showing the end as rows come until the user scrolls up.
    void scrollToBottom();

    // The item widget showing |row|, or null while the row is off screen.
    ChatMessage* itemWidget(int row) const;
    // The rows with an item widget now.
    QList<int> shownRows() const;
    // The rows whose height is measured at the list's current width.
    int measuredRowCount() const { return measured_count_; }
    // Where |row| lies in the whole column, at the list's width.
    QRect rowRect(int row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onModelReset();

    void invalidateHeights();
    void scheduleLayout();
    void doLayout();
    // Measures the rows on screen and, with |background|, what the slice allows of the others;
    // then places the item widgets and the scroll bar.
    void layOut(bool background);
    // The rows [first, last] of the visible band at the scroll bar's value.
    std::pair<int, int> visibleRows() const;
    // Measures |row| at width_; a row |on_screen| keeps the widget it was measured on.
    void measureRow(int row, bool on_screen);
    void updateTops(int from);
    void updateScrollBar();
    void placeWidgets();

    ChatMessage* takeWidget(ChatListEntry::Type type);
    void releaseWidget(ChatMessage* widget);
    void bind(ChatMessage* widget, int row) const;
    int oneLineHeight(ChatListEntry::Type type);

    ChatMessageModel* model_ = nullptr;  // Not owned.
    QPalette item_palette_;
    int width_ = 0;  // The width the heights are measured at.
    std::vector<int> heights_;
    std::vector<bool> measured_;
    int measured_count_ = 0;
    int measure_cursor_ = 0;    // Rows before it are measured, unless the screen came first.
    std::vector<qint64> tops_;  // tops_[i] is row i's top; one more entry for the end.
    int tops_valid_ = 0;        // tops_ holds the rows before this one.
    int one_line_height_[3] = {-1, -1, -1};
    bool stick_to_bottom_ = true;
    bool placing_ = false;
    QTimer* layout_timer_;  // A child; a zero-delay single shot.

    QHash<int, ChatMessage*> shown_;     // Children of the viewport.
    QList<ChatMessage*> spare_[3];       // Hidden children of the viewport, by type.
    static constexpr int kMaxSpare = 8;  // Per type.

    Q_DISABLE_COPY(ChatListView)
};

#endif  // COMMON_UI_CHAT_LIST_VIEW_H
