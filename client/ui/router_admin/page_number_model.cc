#include "client/ui/router_admin/page_number_model.h"

#include <algorithm>
#include <limits>

PageNumberModel::PageNumberModel(QObject* parent) : QAbstractListModel(parent) {}

PageNumberModel::~PageNumberModel() = default;

void PageNumberModel::setPageCount(qint64 page_count)
{
    const int count =
        static_cast<int>(std::clamp<qint64>(page_count, 0, std::numeric_limits<int>::max() - 1));
    if (count == page_count_)
        return;
    beginResetModel();
    page_count_ = count;
    endResetModel();
}

int PageNumberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : page_count_;
}

QVariant PageNumberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= page_count_ || index.column() != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::number(index.row() + 1);
    return QVariant();
}
