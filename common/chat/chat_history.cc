/*
 * Keeps chat messages on disk as compact JSON and reads them back. filePath() checks the id, makes
 * the folder and yields the path that save() takes; save() serialises through toJson(). Reading
 * goes through fromJson(), which tolerates odd members, shortens long texts and ends with trim(),
 * so a loaded list is bounded both in count and in text length. removeOldFiles() prunes files that
 * lie directly in the data directory. The functions share no state beyond the files themselves.
 */
#include "common/chat/chat_history.h"

#include "base/base_paths.h"
#include "base/logging.h"
#include "base/private_directory.h"
#include "base/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <limits>

const char ChatHistory::kHistoryDirName[] = "chat";
const char ChatHistory::kDefaultFileName[] = "host_chat.json";

namespace
{

constexpr int kIdLength = 32;

// A stored timestamp as whole seconds: integers exactly as written (the writer keeps the peer's
// value, which may lie at the edge of the range), other numbers truncated and held to the range.
qint64 wholeSeconds(const QJsonValue& value)
{
    // 2^63 is exact as a double while the largest qint64, 2^63 - 1, is not, hence the comparison
    // with >= below. Casting a double outside the range of qint64 is undefined behaviour, so both
    // ends are handled before the cast.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const double number = value.toDouble();
    qint64 truncated = 0;
    if (number >= kLimit)
        truncated = std::numeric_limits<qint64>::max();
    else if (number <= -kLimit)
        truncated = std::numeric_limits<qint64>::min();
    else
        truncated = static_cast<qint64>(number);
    // toInteger() returns a stored whole number that fits and falls back to its argument
    // otherwise: 12.9 gives 12, and a string or a missing member gives 0.
    return value.toInteger(truncated);
}

}  // namespace

// static
bool ChatHistory::isValidId(const QString& id)
{
    if (id.size() != kIdLength)
        return false;
    for (QChar c : id)
    {
        const char16_t u = c.unicode();
        // Upper-case digits are refused as well, so one digest has one spelling and one file.
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

// static
std::optional<QString> ChatHistory::directoryPath(const QString& id)
{
    const QString base = BasePaths::appUserDataDir();
    if (base.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to get app data directory";
        return std::nullopt;
    }
    // The empty id gets the base directory as it is; it is neither created here nor given new
    // permissions.
    if (id.isEmpty())
        return base;
    const QString dir = base + QLatin1Char('/') + QLatin1String(kHistoryDirName);
    if (!makePrivatePath(dir))
    {
        LOG(LS_ERROR) << "Unable to create directory";
        return std::nullopt;
    }
    // A folder made earlier with looser rights holds the same private conversations.
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

// static
std::optional<QString> ChatHistory::filePath(const QString& id)
{
    // The check comes before directoryPath(), so an invalid id does not even create the folder.
    if (!id.isEmpty() && !isValidId(id))
    {
        LOG(LS_ERROR) << "Invalid chat history id";
        return std::nullopt;
    }
    const std::optional<QString> dir = directoryPath(id);
    if (!dir)
        return std::nullopt;
    if (id.isEmpty())
        return *dir + QLatin1Char('/') + QLatin1String(kDefaultFileName);
    return *dir + QLatin1Char('/') + id + QStringLiteral(".json");
}

// static
QByteArray ChatHistory::toJson(const Entries& entries)
{
    QJsonArray array;
    for (const Entry& entry : entries)
    {
        QJsonObject object;
        // QJsonObject keeps its keys sorted, so the order of these insertions does not affect the
        // output.
        object.insert(QStringLiteral("outgoing"), entry.outgoing);
        object.insert(QStringLiteral("source"), entry.source);
        object.insert(QStringLiteral("status"), entry.status);
        object.insert(QStringLiteral("text"), entry.text);
        object.insert(QStringLiteral("timestamp"), entry.timestamp);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// static
std::optional<ChatHistory::Entries> ChatHistory::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;

    Entries entries;
    const QJsonArray array = document.array();
    for (const QJsonValue& value : array)
    {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        Entry entry;
        entry.timestamp = wholeSeconds(object.value(QStringLiteral("timestamp")));
        // Files of older versions kept a peer's texts whole, however long.
        entry.source = cutText(object.value(QStringLiteral("source")).toString());
        entry.text = cutText(object.value(QStringLiteral("text")).toString());
        entry.outgoing = object.value(QStringLiteral("outgoing")).toBool();
        entry.status = object.value(QStringLiteral("status")).toBool();
        // Tested after the conversion, so a text that is missing or not a string drops the entry
        // too. An empty source is accepted.
        if (entry.text.isEmpty())
            continue;
        entries.append(std::move(entry));
    }
    // Trimming after the loop means that skipped items take no places among the newest
    // kMaxEntries.
    trim(&entries);
    return entries;
}

// static
QString ChatHistory::cutText(const QString& text)
{
    if (text.size() <= kMaxTextLength)
        return text;
    qsizetype keep = kMaxTextLength;
    // If unit 2048 is the first half of a pair, 2047 units are kept and the mark makes 2048, which
    // a second call leaves alone. Otherwise the result has 2049 units; a second call cuts the mark
    // off and appends it again.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    QString cut = text.left(keep);
    cut.append(QChar(kCutMark));
    return cut;
}

// static
QString ChatHistory::peerText(std::string_view utf8)
{
    // A UTF-16 code unit takes at most three bytes (a pair four, an invalid byte one), so this
    // prefix decodes to more than kMaxTextLength units whenever the text is cut, and the piece of
    // a character that the prefix may split lies beyond the cut.
    constexpr size_t kMaxBytes = 4 * (size_t(kMaxTextLength) + 2);
    // The prefix is at most 8200 bytes. Three-byte characters give 2733 whole units from it, still
    // more than 2048, so cutText() sees that the text is too long and adds the mark.
    const size_t size = std::min(utf8.size(), kMaxBytes);
    return cutText(QString::fromUtf8(utf8.data(), qsizetype(size)));
}

// static
void ChatHistory::trim(Entries* entries)
{
    // Relies on the list running from oldest to newest: of 40 entries the first 10 go.
    if (entries->size() > kMaxEntries)
        entries->remove(0, entries->size() - kMaxEntries);
}

// static
bool ChatHistory::save(const QString& path, const Entries& entries)
{
    if (entries.isEmpty())
    {
        LOG(LS_INFO) << "Remove history file";
        QFile::remove(path);
        return true;
    }

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure before
    // that leaves the previous history intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LOG(LS_ERROR) << "Unable to open chat history file for writing:" << path;
        return false;
    }
    // Set before the first byte is written, so the conversation is not readable by others while
    // the file is being filled.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray json = toJson(entries);
    if (!writeWhole(&file, QByteArrayView(json)))
    {
        file.cancelWriting();
        LOG(LS_ERROR) << "Unable to write chat history";
        return false;
    }
    if (!commitSaveFile(&file, nullptr))
    {
        LOG(LS_ERROR) << "Unable to write chat history";
        return false;
    }
    return true;
}

// static
void ChatHistory::removeOldFiles(const QDateTime& now)
{
    const std::optional<QString> dir_path = directoryPath(QString());
    if (!dir_path)
        return;
    QDir dir(*dir_path);
    if (!dir.exists())
        return;

    // Counted in UTC, so a change to or from summer time does not shift the limit by an hour.
    const QDateTime cutoff = now.toUTC().addDays(-kMaxAgeDays);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::NoSort);
    for (const QFileInfo& info : files)
    {
        const QString name = info.fileName();
        // The name filter guarantees at least the five characters of ".json", which chopped()
        // needs as it must not remove more than the string holds.
        const bool ours = name == QLatin1String(kDefaultFileName) ||
                          isValidId(name.chopped(static_cast<qsizetype>(strlen(".json"))));
        // A file exactly kMaxAgeDays old stays; it must be older than the cutoff to go.
        if (!ours || info.lastModified().toUTC() >= cutoff)
            continue;
        if (!QFile::remove(info.absoluteFilePath()))
            LOG(LS_ERROR) << "Unable to remove old chat history file:" << info.absoluteFilePath();
    }
}
