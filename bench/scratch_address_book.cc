/*
 * Points XDG_DATA_HOME at a temporary directory, installs a random key and selects a new book; the
 * destructor deselects it, clears the key and writes the saved variable back.
 */
#include "bench/scratch_address_book.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/record_limits.h"
#include "client/storage/database.h"

ScratchAddressBook::ScratchAddressBook() : old_data_home_(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    Database::select(makeGuid());
}

ScratchAddressBook::~ScratchAddressBook()
{
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    qputenv("XDG_DATA_HOME", old_data_home_);
}
