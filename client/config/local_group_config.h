#ifndef CLIENT_CONFIG_LOCAL_GROUP_CONFIG_H
#define CLIENT_CONFIG_LOCAL_GROUP_CONFIG_H

#include <QByteArray>
#include <QString>

// A local group: a row of the local groups table. Groups are stored serialised, not sealed.
struct LocalGroupConfig
{
    bool isValid() const;

    QByteArray serializedData() const;
    // Parses the group data; false (members unchanged) when it does not parse.
    bool setSerializedData(const QByteArray& data);

    qint64 id = -1;
    qint64 parent_id = 0;
    QString guid;
    qint64 modify_time = 0;
    QString name;
    QString comment;
    QByteArray extra_fields;
};

#endif  // CLIENT_CONFIG_LOCAL_GROUP_CONFIG_H
