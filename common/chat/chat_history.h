#ifndef COMMON_CHAT_CHAT_HISTORY_H
#define COMMON_CHAT_CHAT_HISTORY_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

// The files of the chat histories: where a peer's history lives, its JSON form, and the pruning
// of old files. A history is the last kMaxEntries messages and status lines of one peer, kept in
// "chat/<id>.json" under the user's data directory; the id is 32 lower-case hexadecimal digits
// (a digest), and any other id gets no file, so that an id can never name a path elsewhere.
// Files are private to the user (0600 in a 0700 folder) and replaced atomically.
//
// Stateless; the functions run on the caller's thread (the chat widget's, the GUI thread).
class ChatHistory
{
public:
    struct Entry
    {
        qint64 timestamp = 0;
        QString source;
        QString text;
        bool outgoing = false;
        bool status = false;

        bool operator==(const Entry&) const = default;
    };
    using Entries = QList<Entry>;

    static constexpr int kMaxEntries = 30;
    // The longest text a client sends (UTF-16 code units); longer texts from a peer or an old
    // file are cut to it and marked with kCutMark.
    static constexpr int kMaxTextLength = 2048;
    static constexpr char16_t kCutMark = u'\u2026';
    static constexpr int kMaxAgeDays = 30;
    static const char kHistoryDirName[];
    static const char kDefaultFileName[];

    // True for 32 lower-case hexadecimal digits.
    static bool isValidId(const QString& id);

    // The folder of |id|'s file, made when missing: the "chat" folder for a non-empty id, the
    // data directory itself for the empty one. Nothing when there is no data directory or the
    // folder cannot be made.
    static std::optional<QString> directoryPath(const QString& id);
    // The file of |id|; nothing for an id that is neither empty nor valid.
    static std::optional<QString> filePath(const QString& id);

    // The compact JSON of |entries|, members sorted by key.
    static QByteArray toJson(const Entries& entries);
    // The entries of |json|, read leniently and cut to the newest kMaxEntries; nothing when the
    // root is not an array.
    static std::optional<Entries> fromJson(const QByteArray& json);
    // |text| cut to kMaxTextLength with kCutMark after it (never between the halves of a
    // surrogate pair); unchanged when it is not longer. Cutting a cut text changes nothing.
    static QString cutText(const QString& text);
    // A peer's UTF-8 text, cut as cutText does; decodes no more of a huge text than it keeps.
    static QString peerText(std::string_view utf8);
    // Drops the oldest entries beyond kMaxEntries.
    static void trim(Entries* entries);

    // Writes |entries| to |path| atomically with mode 0600, or removes the file when there are
    // none. False (logged) when the previous file had to stay.
    static bool save(const QString& path, const Entries& entries);

    // Removes chat history files directly in the data directory (kDefaultFileName and
    // "<id>.json" for a valid id) last modified before |now| minus kMaxAgeDays. Other files there
    // belong to someone else and stay.
    static void removeOldFiles(const QDateTime& now);
};

#endif  // COMMON_CHAT_CHAT_HISTORY_H
