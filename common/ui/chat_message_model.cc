/*
 * Keeps the chat's rows in order of arrival and tells attached views about each change. Rows are
 * only added at the end or dropped all together, which lets the list view extend its layout
 * instead of rebuilding it. Times stay as seconds since the epoch and become text only on the way
 * out.
 */
#include "common/ui/chat_message_model.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

ChatMessageModel::ChatMessageModel(QObject* parent) : QAbstractListModel(parent) {}

ChatMessageModel::~ChatMessageModel() = default;

int ChatMessageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ChatMessageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return QVariant();
    const Row& r = rows_.at(index.row());
    switch (role)
    {
        case Qt::DisplayRole:
            return r.text;
        case TypeRole:
            return int(r.type);
        case TimeRole:
            return r.time;
        case SourceRole:
            return r.source;
        default:
            return QVariant();
    }
}

void ChatMessageModel::append(ChatListEntry::Type type, qint64 time, const QString& source,
                              const QString& text)
{
    Row r{type, time, source, text};
    // An empty source leaves last_source_ alone, so a line without one does not interrupt a run
    // from the same sender.
    if (!source.isEmpty())
    {
        // Equal names then share one string buffer through Qt's implicit sharing, instead of each
        // row holding its own.
        if (source == last_source_)
            r.source = last_source_;
        else
            last_source_ = source;
    }
    const int at = int(rows_.size());
    // Announced at the old size, as the view expects; the row must be in place before
    // endInsertRows(), when views read it.
    beginInsertRows(QModelIndex(), at, at);
    rows_.append(std::move(r));
    endInsertRows();
}

void ChatMessageModel::clear()
{
    beginResetModel();
    rows_ = QList<Row>();
    last_source_.clear();
    endResetModel();
}

ChatListEntries ChatMessageModel::entries(int first) const
{
    ChatListEntries result;
    // A negative first counts as 0; a first at or past the end gives an empty list.
    const qsizetype start = std::max(first, 0);
    if (start >= rows_.size())
        return result;
    result.reserve(rows_.size() - start);
    for (qsizetype i = start; i < rows_.size(); ++i)
    {
        const Row& r = rows_.at(i);
        ChatListEntry entry;
        entry.type = r.type;
        // Status entries keep the default time, and only incoming ones carry a source.
        if (r.type != ChatListEntry::STATUS)
            entry.time = timeText(r.time);
        if (r.type == ChatListEntry::INCOMING)
            entry.source = r.source;
        entry.text = r.text;
        result.append(std::move(entry));
    }
    return result;
}

// static
QString ChatMessageModel::timeText(qint64 time)
{
    // The time of day is in the local time zone.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(time).time(),
                              QStringLiteral("HH:mm:ss"));
}
