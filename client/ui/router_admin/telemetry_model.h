#ifndef CLIENT_UI_ROUTER_ADMIN_TELEMETRY_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_TELEMETRY_MODEL_H

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QList>
#include <QString>

// The telemetry document a host reports, as a tree of groups and their parameters for display:
// version 1 of the document, only the values it recognises, each formatted for reading. The
// document comes from outside: it is bounded in size before it is parsed, and its texts reach the
// tree only as plain display text.
//
// GUI thread only; a child of the dialog that shows it.
class TelemetryModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // A document larger than this is not read at all.
    static constexpr qsizetype kMaxDocumentSize = 1024 * 1024;

    enum Result
    {
        RESULT_OK = 0,
        RESULT_EMPTY = 1,
        RESULT_UNREADABLE = 2,
        RESULT_NEWER_VERSION = 3
    };

    struct Parameter
    {
        QString name;
        QString value;
    };

    struct Group
    {
        QString title;
        QList<Parameter> parameters;
    };

    explicit TelemetryModel(QObject* parent = nullptr);
    ~TelemetryModel() override;

    // Replaces what the tree shows with what |data| holds; the model is empty unless RESULT_OK.
    int setTelemetry(const QByteArray& data);
    const QList<Group>& groups() const { return groups_; }

    static int parse(const QByteArray& data, QList<Group>* groups);
    static void parseVersion1(const QJsonObject& object, QList<Group>* groups);
    static void parseGeneralGroup(const QJsonObject& object, QList<Group>* groups);
    static void parseUpdateGroup(const QJsonObject& object, QList<Group>* groups);
    static void parseConnectsGroup(const QJsonObject& object, QList<Group>* groups);
    static void parseRouterGroup(const QJsonObject& object, QList<Group>* groups);
    static void parseUsersGroup(const QJsonObject& object, QList<Group>* groups);
    static void parseSecurityGroup(const QJsonObject& object, QList<Group>* groups);

    static QString timeToString(qint64 seconds);
    static QString countToString(int count);
    static QString checkFrequencyName(int days);
    static QString updateChannelName(const QString& channel);
    static QString checkResultName(const QString& result);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Group> groups_;

    Q_DISABLE_COPY(TelemetryModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_TELEMETRY_MODEL_H
