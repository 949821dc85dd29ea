#include "client/ui/router_admin/router_table_model.h"

#include "base/strings/name_collator.h"
#include "common/text/formatter.h"
#include "messages/peer.pb.h"

#include <QDateTime>
#include <QLocale>

RouterTableModel::RouterTableModel(QObject* parent)
    : KeyedTableModel(parent), collator_(nameCollator())
{
}

RouterTableModel::~RouterTableModel() = default;

void RouterTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    sort_column_ = column;
    sort_order_ = order;

    reorderRows([this](int row) { return idAt(row); }, [this](qint64 id) { return rowOfId(id); },
                [this]() { applySort(); });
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
