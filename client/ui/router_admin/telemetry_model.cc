/*
 * Turns a JSON telemetry document into a two-level, two-column tree for Qt views: titled groups at
 * the top, name and value pairs below them. setTelemetry() has parse() check size, syntax and
 * version, and the per-section parsers then fill the group list through GroupBuilder. Values
 * become display text during parsing, so data() just looks strings up. The tree has no node
 * objects: an index carries 0 for a group, or its group's row plus one for a parameter, and
 * index(), parent(), rowCount() and data() all depend on that encoding. groups_ is replaced only
 * inside a model reset, because existing indexes are bare positions in it.
 */
#include "client/ui/router_admin/telemetry_model.h"

#include "base/logging.h"
#include "common/text/formatter.h"

#include <QDateTime>
#include <QFont>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <limits>

namespace
{

// Counts from this value up are shown as "1000 or more" instead of exactly.
constexpr int kCountLimit = 1000;

// A whole number that fits, else 0.
int toInt32(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

// Same rule as toInt32() for 64 bits. The fallback 0 reaches timeToString() through timeText() and
// is shown as "Never".
qint64 toInt64(const QJsonValue& value)
{
    const double number = value.toDouble();
    // 2^63 itself does not fit; the largest double below it does.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9.2233720368547758e18 ||
        number >= 9.2233720368547758e18)
        return 0;
    return static_cast<qint64>(number);
}

// Appends one row per recognised key; the caller keeps the group only when it got a row.
class GroupBuilder
{
public:
    GroupBuilder(const QJsonObject& object, const QString& title) : object_(object)
    {
        group_.title = title;
    }

    // The formatter receives the raw QJsonValue, so each caller picks its own integer width and
    // wording. A missing key or one of another JSON type adds no row, while a number the formatter
    // cannot use still adds one: 2.5 as a count shows "0".
    template <class Format>
    void number(const char* key, const QString& label, Format format)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isDouble())
            group_.parameters.append({label, format(value)});
    }
    // Unlike number(), this hands the formatter a QString, which lets static functions such as
    // updateChannelName() be passed directly. An empty string still counts as present and gets a
    // row.
    template <class Format>
    void string(const char* key, const QString& label, Format format)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isString())
            group_.parameters.append({label, format(value.toString())});
    }
    void boolean(const char* key, const QString& label, const QString& on, const QString& off)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isBool())
            group_.parameters.append({label, value.toBool() ? on : off});
    }

    void appendTo(QList<TelemetryModel::Group>* groups)
    {
        if (!group_.parameters.isEmpty())
            groups->append(group_);
    }

private:
    // Held by reference, so the JSON object must outlive the builder. The section parsers meet
    // this by building and finishing the group within one call.
    const QJsonObject& object_;
    TelemetryModel::Group group_;
};

QString timeText(const QJsonValue& value)
{
    return TelemetryModel::timeToString(toInt64(value));
}

QString countText(const QJsonValue& value)
{
    return TelemetryModel::countToString(toInt32(value));
}

}  // namespace

TelemetryModel::TelemetryModel(QObject* parent) : QAbstractItemModel(parent) {}

TelemetryModel::~TelemetryModel() = default;

// Parses into a local list first, so the old groups stay intact until the reset begins. The swap
// happens whatever the result: after a failure the list is empty and the view is cleared instead
// of keeping stale rows.
int TelemetryModel::setTelemetry(const QByteArray& data)
{
    QList<Group> groups;
    const int result = parse(data, &groups);
    beginResetModel();
    groups_ = std::move(groups);
    endResetModel();
    return result;
}

// static
int TelemetryModel::parse(const QByteArray& data, QList<Group>* groups)
{
    // Cleared before any check, so each early return leaves the caller with an empty list.
    groups->clear();
    if (data.isEmpty())
        return RESULT_EMPTY;
    // Checked before parsing, so an oversized document costs no parsing time or memory.
    if (data.size() > kMaxDocumentSize)
    {
        LOG(LS_ERROR) << "Unable to parse telemetry: the document has" << data.size() << "bytes";
        return RESULT_UNREADABLE;
    }

    // Deeper nesting than the reader's limit is a parse error like any other.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
    {
        LOG(LS_ERROR) << "Unable to parse telemetry:"
                      << (error.error != QJsonParseError::NoError
                              ? error.errorString()
                              : QStringLiteral("not an object"));
        return RESULT_UNREADABLE;
    }

    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!version.isDouble())
    {
        LOG(LS_ERROR) << "Telemetry has no version";
        return RESULT_UNREADABLE;
    }
    // Any number other than 1 is refused here; 1.0 is accepted, as JSON does not separate it from
    // 1.
    const int version_number = toInt32(version);
    if (version_number != 1)
    {
        LOG(LS_ERROR) << "Unsupported telemetry version:" << version_number;
        return RESULT_NEWER_VERSION;
    }
    parseVersion1(object, groups);
    return RESULT_OK;
}

// static
void TelemetryModel::parseVersion1(const QJsonObject& object, QList<Group>* groups)
{
    using Parser = void (*)(const QJsonObject&, QList<Group>*);
    // The order of this table is the order of the groups in the view, whatever the order in the
    // document. A new section needs an entry here and a parser with the same signature.
    const std::pair<const char*, Parser> members[] = {
        {"general", &parseGeneralGroup},   {"update", &parseUpdateGroup},
        {"connects", &parseConnectsGroup}, {"router", &parseRouterGroup},
        {"users", &parseUsersGroup},       {"security", &parseSecurityGroup}};
    for (const auto& [name, parser] : members)
    {
        const QJsonValue member = object.value(QLatin1String(name));
        // A section that is absent or not an object is skipped without failing the document, so
        // RESULT_OK can come with few groups or none. The temporary from toObject() lives until
        // the parser returns, which covers the reference kept by GroupBuilder.
        if (member.isObject())
            parser(member.toObject(), groups);
    }
}

// static
void TelemetryModel::parseGeneralGroup(const QJsonObject& object, QList<Group>* groups)
{
    GroupBuilder group(object, tr("General"));
    group.number("start_time", tr("Service start time"), timeText);
    group.number("start_count", tr("Service starts in 7 days"), countText);
    group.appendTo(groups);
}

// static
void TelemetryModel::parseUpdateGroup(const QJsonObject& object, QList<Group>* groups)
{
    GroupBuilder group(object, tr("Updates"));
    group.string("channel", tr("Update channel"), &updateChannelName);
    // An empty address is a meaningful value and is shown as "Default"; a missing address gives no
    // row.
    group.string("address", tr("Update server"),
                 [](const QString& address)
                 { return address.isEmpty() ? tr("Default") : address; });
    group.boolean("auto_update", tr("Automatic updates"), tr("Enabled"), tr("Disabled"));
    group.number("check_frequency", tr("Update check frequency"),
                 [](const QJsonValue& value) { return checkFrequencyName(toInt32(value)); });
    group.number("last_check_time", tr("Last update check"), timeText);
    group.string("last_check_result", tr("Last update check result"), &checkResultName);
    group.appendTo(groups);
}

// static
void TelemetryModel::parseConnectsGroup(const QJsonObject& object, QList<Group>* groups)
{
    GroupBuilder group(object, tr("Connections"));
    group.number("last_connect_time", tr("Last incoming connection"), timeText);
    group.number("logins", tr("Successful logins in 7 days"), countText);
    group.number("logins_since_start", tr("Successful logins since service start"), countText);
    group.number("failed_logins", tr("Failed logins in 7 days"), countText);
    group.number("failed_logins_since_start", tr("Failed logins since service start"), countText);
    group.appendTo(groups);
}

// static
void TelemetryModel::parseRouterGroup(const QJsonObject& object, QList<Group>* groups)
{
    GroupBuilder group(object, tr("Router"));
    group.number("connects", tr("Connections in 7 days"), countText);
    group.number("connects_since_start", tr("Connections since service start"), countText);
    group.appendTo(groups);
}

// static
void TelemetryModel::parseUsersGroup(const QJsonObject& object, QList<Group>* groups)
{
    // Totals are printed exactly, without the limit countText() applies: 2500 users show as
    // "2500", where 2500 logins would show as "1000 or more".
    const auto decimal = [](const QJsonValue& value)
    {
        return QString::number(toInt32(value));
    };
    GroupBuilder group(object, tr("Users"));
    group.number("total", tr("Total users"), decimal);
    group.number("enabled", tr("Enabled users"), decimal);
    group.appendTo(groups);
}

// static
void TelemetryModel::parseSecurityGroup(const QJsonObject& object, QList<Group>* groups)
{
    GroupBuilder group(object, tr("Security"));
    // The second argument of tr() is a disambiguation, so translators can word these apart from
    // the "Enabled" and "Disabled" of automatic updates.
    group.boolean("settings_password", tr("Settings password protection"),
                  tr("Enabled", "password protection"), tr("Disabled", "password protection"));
    group.appendTo(groups);
}

// static
QString TelemetryModel::timeToString(qint64 seconds)
{
    if (seconds <= 0)
        return tr("Never");
    return Formatter::timeToString(seconds);
}

// static
QString TelemetryModel::countToString(int count)
{
    // 999 is printed as it is, 1000 becomes "1000 or more".
    if (count < kCountLimit)
        return QString::number(count);
    return tr("%1 or more").arg(kCountLimit);
}

// static
QString TelemetryModel::checkFrequencyName(int days)
{
    switch (days)
    {
        case 1:
            return tr("Once a day");
        case 7:
            return tr("Once a week");
        case 30:
            return tr("Once a month");
        default:
            // %n is replaced with the number and lets a translation choose the plural form, so 14
            // reads "Every 14 days".
            return tr("Every %n days", nullptr, days);
    }
}

// static
QString TelemetryModel::updateChannelName(const QString& channel)
{
    if (channel == QLatin1String("stable"))
        return tr("Stable");
    if (channel == QLatin1String("beta"))
        return tr("Beta");
    if (channel == QLatin1String("alpha"))
        return tr("Alpha");
    // An unknown channel is shown as reported, so a new name stays visible, though untranslated.
    return channel;
}

// static
QString TelemetryModel::checkResultName(const QString& result)
{
    // QT_TR_NOOP only marks the literals for translation extraction; the lookup happens in
    // tr(shown) below, at call time, so the current language applies. Codes not listed are
    // returned unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"no_update", QT_TR_NOOP("No updates")},
        {"check_failed", QT_TR_NOOP("Check failed")},
        {"unsupported_package", QT_TR_NOOP("Unsupported package")},
        {"download_failed", QT_TR_NOOP("Download failed")},
        {"damaged_package", QT_TR_NOOP("Damaged package")},
        {"install_failed", QT_TR_NOOP("Installation failed")},
        {"install_started", QT_TR_NOOP("Installation started")},
        {"install_succeeded", QT_TR_NOOP("Installation succeeded")}};
    for (const auto& [reported, shown] : names)
    {
        if (result == QLatin1String(reported))
            return tr(shown);
    }
    return result;
}

QModelIndex TelemetryModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column > 1)
        return QModelIndex();
    // The cast selects the overload of createIndex() that takes an integer id instead of a
    // pointer.
    if (!parent.isValid())
        return row < groups_.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only column 0 of a group has children. Parameters, whose id is not 0, are leaves, which
    // keeps the tree at two levels.
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= groups_.size())
        return QModelIndex();
    if (row >= groups_[parent.row()].parameters.size())
        return QModelIndex();
    // The id stores the group row plus one, because 0 already means a group. The third parameter
    // of the second group gets row 2 and id 2, and parent() turns that id back into row 1.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TelemetryModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    // The parent is given in column 0, the column index() and rowCount() accept for a parent.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int TelemetryModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    // Must refuse the same parents as index(), or a view would ask for children that index() does
    // not provide.
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= groups_.size())
        return 0;
    return static_cast<int>(groups_[parent.row()].parameters.size());
}

int TelemetryModel::columnCount(const QModelIndex& /* parent */) const
{
    return 2;
}

QVariant TelemetryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.internalId() == 0)
    {
        // Groups have an index in column 1 too, since columnCount() is 2 for every parent, but its
        // cell stays empty.
        if (index.row() >= groups_.size() || index.column() != 0)
            return QVariant();
        if (role == Qt::DisplayRole)
            return groups_[index.row()].title;
        if (role == Qt::FontRole)
        {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    }

    // Undoes the plus one from index(). Both positions are then checked against the current lists
    // before they are used.
    const qsizetype group = static_cast<qsizetype>(index.internalId() - 1);
    if (group >= groups_.size() || index.row() >= groups_[group].parameters.size() ||
        role != Qt::DisplayRole)
        return QVariant();
    const Parameter& parameter = groups_[group].parameters[index.row()];
    return index.column() == 0 ? parameter.name : parameter.value;
}

QVariant TelemetryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Parameter");
    if (section == 1)
        return tr("Value");
    return QVariant();
}
