#include "client/storage/storage_test_util.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/sql/sql_query.h"
#include "client/config/record_limits.h"

void AddressBookTest::SetUp()
{
    data_dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(data_dir_->isValid());
    old_data_home_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_dir_->path().toLocal8Bit());

    DataCryptor::instance().setKey(randomKey());

    database_id_ = makeGuid();
    Database::select(database_id_);
    ASSERT_TRUE(Database::instance().isValid());
}

void AddressBookTest::TearDown()
{
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    qputenv("XDG_DATA_HOME", old_data_home_);
    data_dir_.reset();
}

qint64 AddressBookTest::queryInt(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    SqlQuery query(db().db(), std::string_view(utf8.constData(), utf8.size()));
    if (query.next() != SqlQuery::ROW)
        return -1;
    return query.columnInt64(0);
}

QString AddressBookTest::queryText(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    SqlQuery query(db().db(), std::string_view(utf8.constData(), utf8.size()));
    if (query.next() != SqlQuery::ROW)
        return QString();
    return query.columnText(0);
}

bool AddressBookTest::exec(const QString& sql)
{
    return db().db().exec(sql.toUtf8().constData());
}

// static
SecureByteArray AddressBookTest::randomKey()
{
    return SecureByteArray(Random::byteArray(32));
}
