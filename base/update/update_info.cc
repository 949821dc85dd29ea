#include "base/update/update_info.h"

#include "base/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <limits>

namespace
{

constexpr qint64 kSchemaFormat = 1;

// The top-level object of a rules file or manifest, or an empty object when the document is
// refused.
QJsonObject rootObject(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (!document.isObject())
    {
        LOG(LS_ERROR) << "Unable to parse JSON:" << error.errorString();
        return QJsonObject();
    }

    const QJsonObject root = document.object();
    const qint64 format = root.value(QLatin1String("format")).toInteger(0);
    if (format != kSchemaFormat)
    {
        LOG(LS_ERROR) << "Unsupported schema format:" << format;
        return QJsonObject();
    }
    return root;
}

QString stringOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonObject objectOf(const QJsonObject& object, const QString& key)
{
    return object.value(key).toObject();
}

bool isLowerHex(const QString& text)
{
    for (const QChar c : text)
    {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

}  // namespace

// static
QVersionNumber UpdateInfo::parseVersion(QStringView text)
{
    // Written out rather than left to QVersionNumber::fromString, which lets strtoull skip
    // leading blanks and signs.
    constexpr qint64 kMaxSegment = std::numeric_limits<int>::max();
    QList<int> segments;
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
    {
        qint64 value = 0;
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
        {
            value = value * 10 + (text[pos].unicode() - u'0');
            if (value > kMaxSegment)
                return QVersionNumber(std::move(segments));
            ++pos;
        }
        segments.append(static_cast<int>(value));

        if (pos + 1 >= text.size() || text[pos] != u'.')
            break;
        ++pos;
        if (text[pos] < u'0' || text[pos] > u'9')
            break;
    }
    return QVersionNumber(std::move(segments));
}

// static
std::optional<QVersionNumber> UpdateInfo::targetVersion(const QByteArray& rules,
                                                        const QVersionNumber& current)
{
    const QJsonObject root = rootObject(rules);
    if (root.isEmpty())
        return std::nullopt;

    const QVersionNumber normalized_current = current.normalized();
    const QJsonArray updates = root.value(QLatin1String("updates")).toArray();
    for (const QJsonValue& element : updates)
    {
        const QJsonObject rule = element.toObject();
        const QVersionNumber source = parseVersion(stringOf(rule, "source")).normalized();
        if (source != normalized_current)
            continue;

        QString target = stringOf(rule, "target");
        if (target.startsWith(u'@'))
        {
            const QString label = target.mid(1);
            target = objectOf(root, QStringLiteral("targets")).value(label).toString();
            if (target.isEmpty())
            {
                LOG(LS_ERROR) << "Unknown label:" << label;
                return std::nullopt;
            }
        }

        const QVersionNumber version = parseVersion(target);
        if (version.isNull())
        {
            LOG(LS_ERROR) << "Invalid target version:" << target;
            return std::nullopt;
        }
        return version;
    }

    LOG(LS_INFO) << "No rule for version" << current.toString();
    return QVersionNumber();
}

// static
std::optional<UpdateInfo> UpdateInfo::fromManifest(const QByteArray& manifest,
                                                   const QString& package, const QString& os,
                                                   const QString& arch, const QString& format)
{
    const QJsonObject root = rootObject(manifest);
    if (root.isEmpty())
        return std::nullopt;

    const QJsonObject packages = objectOf(root, QStringLiteral("packages"));
    const QJsonArray files = objectOf(objectOf(packages, package), os).value(arch).toArray();
    if (files.isEmpty())
    {
        LOG(LS_INFO) << "Release has no files for" << package << os << arch;
        return UpdateInfo();
    }

    QJsonObject entry = files.first().toObject();
    if (!format.isEmpty())
    {
        for (const QJsonValue& element : files)
        {
            const QJsonObject candidate = element.toObject();
            if (stringOf(candidate, "format") == format)
            {
                entry = candidate;
                break;
            }
        }
    }

    QString path = stringOf(root, "path");
    while (path.endsWith(u'/')) path.chop(1);
    const QString file = stringOf(entry, "file");

    UpdateInfo info;
    info.version = parseVersion(stringOf(root, "version"));
    info.description = stringOf(root, "description");
    info.sha256 = stringOf(entry, "sha256").toLower();
    info.format = stringOf(entry, "format");
    if (!path.isEmpty() && !file.isEmpty())
        info.url = path + u'/' + file;

    if (info.version.isNull())
    {
        LOG(LS_ERROR) << "Manifest without a version";
        return std::nullopt;
    }
    if (info.description.size() > kMaxDescriptionLength)
    {
        LOG(LS_ERROR) << "Too many characters in description";
        return std::nullopt;
    }
    if (path.isEmpty())
    {
        LOG(LS_ERROR) << "Manifest without a path";
        return std::nullopt;
    }
    if (file.isEmpty())
    {
        LOG(LS_ERROR) << "Entry without a file name";
        return std::nullopt;
    }
    if (info.url.size() < kMinUrlLength || info.url.size() > kMaxUrlLength)
    {
        LOG(LS_ERROR) << "Incorrect number of characters in URL";
        return std::nullopt;
    }
    if (info.sha256.size() != 64 || !isLowerHex(info.sha256))
    {
        LOG(LS_ERROR) << "Invalid sha256 of file" << info.url;
        return std::nullopt;
    }
    if (info.format.isEmpty())
    {
        LOG(LS_ERROR) << "File without a format:" << info.url;
        return std::nullopt;
    }

    info.has_update = true;
    return info;
}
