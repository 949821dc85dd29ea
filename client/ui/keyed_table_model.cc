#include "client/ui/keyed_table_model.h"

#include <QList>

KeyedTableModel::KeyedTableModel(QObject* parent) : QAbstractTableModel(parent) {}

KeyedTableModel::~KeyedTableModel() = default;

void KeyedTableModel::reorderRows(const std::function<qint64(int row)>& key_of,
                                  const std::function<int(qint64 key)>& row_of,
                                  const std::function<void()>& reorder)
{
    Q_EMIT layoutAboutToBeChanged();

    const QModelIndexList before = persistentIndexList();
    QList<qint64> keys;
    keys.reserve(before.size());
    for (const QModelIndex& index : before) keys.append(key_of(index.row()));

    reorder();

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
    {
        const int row = row_of(keys[i]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);

    Q_EMIT layoutChanged();
}
