#include "client/ui/credentials/credential_list_model.h"

#include "base/strings/name_collator.h"
#include "base/threading/thread_checker.h"
#include "common/text/display_text.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <vector>

namespace
{

constexpr int kColumnCount = 3;

bool isColumn(int column)
{
    return column >= 0 && column < kColumnCount;
}

}  // namespace

CredentialListModel::CredentialListModel(QObject* parent)
    : KeyedTableModel(parent),
      collator_(nameCollator()),
      product_icon_(QStringLiteral(":/img/keys.svg")),
      os_icon_(QStringLiteral(":/img/key-os.svg")),
      damaged_icon_(QStringLiteral(":/img/key-corrupted.svg"))
{
}

CredentialListModel::~CredentialListModel() = default;

// static
QString CredentialListModel::textAt(const CredentialConfig& credential, int column)
{
    switch (column)
    {
        // A file or a synchronised book may bring a user name of millions of characters; the
        // view and the sort get what a cell can show.
        case COLUMN_NAME:
            return cutDisplayText(credential.name);
        case COLUMN_USER_NAME:
            return cutDisplayText(credential.username);
        case COLUMN_TYPE:
            return typeText(credential.type);
        default:
            return QString();
    }
}

// static
QString CredentialListModel::typeText(CredentialConfig::Type type)
{
    return type == CredentialConfig::Type::OS ? tr("OS Credentials") : tr("Fyrel Credentials");
}

const CredentialConfig* CredentialListModel::credentialAt(int row) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (row < 0 || row >= credentials_.size())
        return nullptr;
    return &credentials_[row];
}

int CredentialListModel::rowOf(qint64 id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (int row = 0; row < credentials_.size(); ++row)
    {
        if (credentials_[row].id == id)
            return row;
    }
    return -1;
}

void CredentialListModel::setCredentials(QList<CredentialConfig> credentials)
{
    DCHECK_ON_OBJECT_THREAD(this);
    beginResetModel();
    credentials_ = std::move(credentials);
    applySort();
    endResetModel();
}

int CredentialListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(credentials_.size());
}

int CredentialListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CredentialListModel::data(const QModelIndex& index, int role) const
{
    const CredentialConfig* credential = credentialAt(index.row());
    if (!credential || !isColumn(index.column()))
        return QVariant();

    if (role == Qt::DisplayRole)
        return textAt(*credential, index.column());

    if (role == Qt::DecorationRole && index.column() == COLUMN_NAME)
    {
        if (!credential->isValid())
            return damaged_icon_;
        return credential->type == CredentialConfig::Type::OS ? os_icon_ : product_icon_;
    }
    return QVariant();
}

QVariant CredentialListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_USER_NAME:
            return tr("User Name");
        case COLUMN_TYPE:
            return tr("Type");
        default:
            return QVariant();
    }
}

void CredentialListModel::sort(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A view that clears its sort indicator asks for column -1.
    if (!isColumn(column))
        return;

    sort_column_ = column;
    sort_order_ = order;

    reorderRows(
        [this](int row)
        {
            const CredentialConfig* credential = credentialAt(row);
            return credential ? credential->id : qint64(-1);
        },
        [this](qint64 id) { return rowOf(id); }, [this]() { applySort(); });
}

void CredentialListModel::applySort()
{
    if (!isColumn(sort_column_) || credentials_.size() < 2)
        return;

    // One key per entry: comparing keys is far cheaper than asking the collator per comparison.
    struct Keyed
    {
        QCollatorSortKey key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<size_t>(credentials_.size()));
    for (qsizetype i = 0; i < credentials_.size(); ++i)
        keyed.push_back({collator_.sortKey(textAt(credentials_[i], sort_column_)), i});

    const bool ascending = sort_order_ == Qt::AscendingOrder;
    std::stable_sort(keyed.begin(), keyed.end(),
                     [ascending](const Keyed& a, const Keyed& b)
                     {
                         const int result = a.key.compare(b.key);
                         return ascending ? result < 0 : result > 0;
                     });

    QList<CredentialConfig> sorted;
    sorted.reserve(credentials_.size());
    for (Keyed& item : keyed) sorted.append(std::move(credentials_[item.index]));
    credentials_ = std::move(sorted);
}
