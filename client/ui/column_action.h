#ifndef CLIENT_UI_COLUMN_ACTION_H
#define CLIENT_UI_COLUMN_ACTION_H

#include <QAction>

class QHeaderView;
class QPoint;
class QWidget;

// An entry of a list header's menu that shows or hides one column: checkable, titled with the
// column's header text, and carrying the column's number. execMenu runs the whole menu.
//
// GUI thread; owned by the menu it is made for.
class ColumnAction : public QAction
{
public:
    ColumnAction(const QString& text, int column, QObject* parent);
    ~ColumnAction() override;

    int columnIndex() const { return column_; }

    // The column menu of |header| at |pos| (header viewport coordinates), owned by |parent|
    // while it runs: one entry per column but the first, which always stays visible, checked
    // while its column shows. The chosen entry shows or hides its column.
    static void execMenu(QHeaderView* header, const QPoint& pos, QWidget* parent);

private:
    const int column_;

    Q_DISABLE_COPY(ColumnAction)
};

#endif  // CLIENT_UI_COLUMN_ACTION_H
