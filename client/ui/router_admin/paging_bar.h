#ifndef CLIENT_UI_ROUTER_ADMIN_PAGING_BAR_H
#define CLIENT_UI_ROUTER_ADMIN_PAGING_BAR_H

#include <QObject>

class PageModel;
class PageNumberModel;
class QAbstractButton;
class QComboBox;

// The paging bar of a router page, over the widgets of the page's form: previous and next
// buttons, the page combo and the page-size combo ("25", "50", "100"). It keeps the bar in step
// with the page's PageModel and asks the page to fetch whenever the user moves to another page or
// page size. The page combo lists its numbers through a PageNumberModel and is as wide as the
// page count's digits, so neither a reply nor a layout pass costs one step per page.
//
// GUI thread only; a child of its page, which owns the widgets and the PageModel (not owned here).
class PagingBar : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QAbstractButton* previous = nullptr;
        QComboBox* page = nullptr;
        QAbstractButton* next = nullptr;
        QComboBox* page_size = nullptr;
    };

    // Fills the page-size combo, selects |default_size_index| and sets the model's page size from
    // it; |total_cap| is the largest total a reply may set (0: none).
    PagingBar(const Widgets& widgets, PageModel* model, int default_size_index, qint64 total_cap,
              QObject* parent);
    ~PagingBar() override;

    // The page combo's items, the selected page and which controls are enabled.
    void update();
    // A reply's total: a negative one counts as 0, one above the cap as the cap. Updates the bar;
    // true when the page shown no longer exists and the current page moved (fetch it).
    bool applyTotalCount(qint64 total_count);

    PageNumberModel* pageNumbers() const { return page_numbers_; }

Q_SIGNALS:
    // The user chose another page or page size; the model says which.
    void sig_fetch();

private:
    void onPageSizeChanged(int index);
    void onPageChanged(int index);
    void onPreviousClicked();
    void onNextClicked();

    const Widgets widgets_;
    PageModel* const model_;  // Not owned.
    const qint64 total_cap_;
    PageNumberModel* page_numbers_ = nullptr;
    int digits_ = 0;

    Q_DISABLE_COPY(PagingBar)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_PAGING_BAR_H
