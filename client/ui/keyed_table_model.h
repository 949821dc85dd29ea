#ifndef CLIENT_UI_KEYED_TABLE_MODEL_H
#define CLIENT_UI_KEYED_TABLE_MODEL_H

#include <QAbstractTableModel>

#include <functional>

// What the tables that sort on the client share: a re-order of the rows that keeps every
// persistent index (the views' current and selected rows) on the same item, each row being known
// by a key the subclass gives it.
//
// GUI thread only; a child of its page.
class KeyedTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KeyedTableModel(QObject* parent);
    ~KeyedTableModel() override;

protected:
    // Runs |reorder|, which moves the rows without adding or removing any, inside one layout
    // change, and moves each persistent index to the row that holds its item afterwards: |key_of|
    // names the item of a row (the row of a persistent index, maybe outside the rows), |row_of|
    // finds that item again (-1 when none, which leaves the index invalid).
    void reorderRows(const std::function<qint64(int row)>& key_of,
                     const std::function<int(qint64 key)>& row_of,
                     const std::function<void()>& reorder);

private:
    Q_DISABLE_COPY(KeyedTableModel)
};

#endif  // CLIENT_UI_KEYED_TABLE_MODEL_H
