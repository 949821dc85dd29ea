#ifndef COMMON_UI_DATE_EDIT_H
#define COMMON_UI_DATE_EDIT_H

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

// A single-line date field in the user's locale (short format) with a calendar button that opens
// a calendar pop-up. An unreadable entry reverts to the last good date when the field is left.
//
// GUI thread only; owned by its Qt parent.
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);
    ~DateEdit() override;

    QDate date() const { return date_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the pop-up of |popup| size opens below a field at |field| (global coordinates) on a
    // screen whose available area is |available|: aligned with the field's leading edge, kept on
    // the screen, and above the field when there is no room below it.
    static QPoint popupPosition(const QRect& field, const QSize& popup, const QRect& available,
                                Qt::LayoutDirection direction);

public Q_SLOTS:
    void setDate(const QDate& date);
    void onShowCalendar();
    void onEditingFinished();

Q_SIGNALS:
    void sig_dateChanged(const QDate& date);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString dateText(const QDate& date) const;
    QIcon calendarIcon() const;

    QDate date_;
    QAction* calendar_action_ = nullptr;   // Child of the field.
    QCalendarWidget* calendar_ = nullptr;  // Child of the field; made on first use.
};

#endif  // COMMON_UI_DATE_EDIT_H
