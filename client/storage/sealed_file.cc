#include "client/storage/sealed_file.h"

#include "base/crypto/data_cryptor.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "client/config/record_sealing.h"
#include "client/storage/key_verifier.h"
#include "client/storage/storage_util.h"

#include <QFile>

#include <google/protobuf/message_lite.h>

// static
QByteArray SealedFile::serializeFile(const google::protobuf::MessageLite& file)
{
    return serialize(file);
}

// static
SealedFile::Result SealedFile::write(const Format& format, const QString& path,
                                     const SecureByteArray& key, const QByteArray& salt,
                                     const QByteArray& verifier,
                                     const google::protobuf::MessageLite& content,
                                     const Serializer& serialize_head, int data_field)
{
    // The whole content as the one piece.
    return writeInPieces(
        format, path, key, salt, verifier,
        [&content](const PieceSink& sink) { return sink(serializeToSecure(content).view()); },
        serialize_head, data_field);
}

// static
SealedFile::Result SealedFile::writeInPieces(const Format& format, const QString& path,
                                             const SecureByteArray& key, const QByteArray& salt,
                                             const QByteArray& verifier, const Producer& produce,
                                             const Serializer& serialize_head, int data_field)
{
    QByteArray sealed;
    DataCryptor cryptor(key);
    if (verifier.isEmpty() || !cryptor.beginSeal(&sealed))
    {
        LOG(LS_ERROR) << "Unable to encrypt" << format.content_name;
        return Result::SEAL_ERROR;
    }
    // A producer that gives up has said why.
    if (!produce([&cryptor, &sealed](QByteArrayView piece)
                 { return cryptor.sealPiece(piece, &sealed); }))
    {
        return Result::SEAL_ERROR;
    }
    if (!cryptor.finishSeal(&sealed))
    {
        LOG(LS_ERROR) << "Unable to encrypt" << format.content_name;
        return Result::SEAL_ERROR;
    }

    Envelope envelope;
    envelope.version = format.version;
    envelope.salt = salt;
    envelope.verifier = verifier;
    QByteArray head = serialize_head(envelope);
    if (head.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to serialize" << format.file_name << "file";
        return Result::SEAL_ERROR;
    }

    // The data field follows as the message's own serialisation would put it, last: its key
    // (length-delimited) and its length as varints, then the bytes.
    auto appendVarint = [&head](uint64_t value)
    {
        while (value >= 0x80)
        {
            head.append(static_cast<char>((value & 0x7F) | 0x80));
            value >>= 7;
        }
        head.append(static_cast<char>(value));
    };
    appendVarint((static_cast<uint64_t>(data_field) << 3) | 2);
    appendVarint(static_cast<uint64_t>(sealed.size()));

    if (!writePrivateFile(path, {head, sealed}))
        return Result::FILE_ERROR;
    return Result::OK;
}

// static
SealedFile::Result SealedFile::read(const Format& format, const QString& path,
                                    const KeyForSalt& key_for_salt,
                                    google::protobuf::MessageLite* content, const Parser& parser)
{
    CHECK(content);

    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            LOG(LS_ERROR) << "Unable to open file" << path << ":" << file.errorString();
            return Result::FILE_ERROR;
        }
        if (file.size() > format.max_file_size)
        {
            LOG(LS_ERROR) << "The" << format.file_name << "file is too large:" << file.size();
            return Result::INVALID_FILE;
        }
        bytes = file.readAll();
    }
    if (bytes.isEmpty())
        return Result::INVALID_FILE;

    Envelope envelope;
    if (!parser(bytes, &envelope))
    {
        LOG(LS_ERROR) << "Unable to parse" << format.file_name << "file";
        return Result::INVALID_FILE;
    }

    if (envelope.salt.size() != kSaltSize || envelope.verifier.isEmpty() || envelope.data.isEmpty())
    {
        return Result::INVALID_FILE;
    }
    if (envelope.version != format.version)
        return Result::UNSUPPORTED_VERSION;

    const SecureByteArray key = key_for_salt(envelope.salt);
    if (!KeyVerifier::opens(key, envelope.verifier))
        return Result::WRONG_KEY;

    DataCryptor cryptor(key);
    std::optional<QByteArray> opened = cryptor.decrypt(envelope.data);
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt" << format.content_name;
        return Result::INVALID_FILE;
    }

    const SecureByteArray plain(std::move(*opened));
    if (!content->ParseFromArray(plain.constData(), static_cast<int>(plain.size())))
    {
        LOG(LS_ERROR) << "Unable to parse" << format.content_name;
        return Result::INVALID_FILE;
    }
    return Result::OK;
}
