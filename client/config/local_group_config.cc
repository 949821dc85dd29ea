#include "client/config/local_group_config.h"

#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "messages/storage.pb.h"

bool LocalGroupConfig::isValid() const
{
    return !name.isEmpty() && name.size() <= kMaxNameLength && comment.size() <= kMaxCommentLength;
}

QByteArray LocalGroupConfig::serializedData() const
{
    proto::storage::GroupData data;
    data.set_extra_fields(extra_fields.toStdString());
    return serialize(data);
}

bool LocalGroupConfig::setSerializedData(const QByteArray& bytes)
{
    proto::storage::GroupData data;
    if (!parseFromBytes(bytes, &data))
        return false;
    extra_fields = QByteArray::fromStdString(data.extra_fields());
    return true;
}
