#include "client/ui/router_admin/router_table_model.h"

#include "base/strings/name_collator.h"
#include "common/text/formatter.h"
#include "messages/peer.pb.h"

#include <QDateTime>
#include <QLocale>

RouterTableModel::RouterTableModel(QObject* parent)
    : QAbstractTableModel(parent), collator_(nameCollator())
{
}

RouterTableModel::~RouterTableModel() = default;

void RouterTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    sort_column_ = column;
    sort_order_ = order;

    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<qint64> ids;
    ids.reserve(before.size());
    for (const QModelIndex& index : before) ids.append(idAt(index.row()));

    applySort();

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
    {
        const int row = rowOfId(ids[i]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

// static
QString RouterTableModel::localTime(qint64 seconds, QLocale::FormatType format)
{
    return Formatter::timeToString(seconds, format);
}

// static
QString RouterTableModel::versionText(const proto::peer::Version& version)
{
    return QStringLiteral("%1.%2.%3")
        .arg(version.major())
        .arg(version.minor())
        .arg(version.patch());
}
