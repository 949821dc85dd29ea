/*
 * Stores a message encrypted in a file, inside a protobuf envelope that also carries a version, a
 * salt and a key verifier. Writing seals the content piece by piece, has the caller's serializer
 * produce the other envelope fields and splices the sealed bytes in between as the data field.
 * Reading goes the other way: it checks the envelope, gets the key from the salt, tests it against
 * the verifier and only then decrypts and hands the plain bytes to a reader. The Result tells a
 * wrong key from an unsupported version, a damaged file and a file error.
 */
#include "client/storage/sealed_file.h"

#include "base/crypto/data_cryptor.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "client/config/record_sealing.h"
#include "client/storage/key_verifier.h"
#include "client/storage/storage_util.h"

#include <QFile>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

// static
QByteArray SealedFile::serializeFile(const google::protobuf::MessageLite& file)
{
    return serialize(file);
}

// static
bool SealedFile::splitAroundData(const QByteArray& fields, int data_field, QByteArray* before,
                                 QByteArray* after)
{
    using google::protobuf::internal::WireFormatLite;

    // The fields come in field-number order; everything numbered below the data goes before it.
    if (fields.isEmpty())
        return false;
    // The stream is used just to find field boundaries; the bytes are copied unchanged from
    // |fields|.
    google::protobuf::io::CodedInputStream input(
        reinterpret_cast<const uint8_t*>(fields.constData()), static_cast<int>(fields.size()));
    for (;;)
    {
        // Taken before the tag is read, so that the copied range includes the tag as well as the
        // value.
        const int start = input.CurrentPosition();
        const uint32_t tag = input.ReadTag();
        // ReadTag() returns 0 both at the end and on a malformed tag. Only a start equal to the
        // full size is a real end.
        if (tag == 0)
            return start == fields.size();
        // The serializer must leave the data field out: one already present would end up in the
        // file twice, so it is refused.
        if (WireFormatLite::GetTagFieldNumber(tag) == data_field ||
            !WireFormatLite::SkipField(&input, tag))
        {
            return false;
        }
        // With data_field 4, fields 1 to 3 go to |before| and field 5 to |after|.
        QByteArray* part = WireFormatLite::GetTagFieldNumber(tag) < data_field ? before : after;
        part->append(fields.constData() + start, input.CurrentPosition() - start);
    }
}

// static
SealedFile::Result SealedFile::write(const Format& format, const QString& path,
                                     const SecureByteArray& key, const QByteArray& salt,
                                     const QByteArray& verifier,
                                     const google::protobuf::MessageLite& content,
                                     const Serializer& serialize_fields, int data_field)
{
    // The whole content as the one piece.
    return writeInPieces(
        format, path, key, salt, verifier,
        [&content](const PieceSink& sink) { return sink(serializeToSecure(content).view()); },
        serialize_fields, data_field);
}

// static
SealedFile::Result SealedFile::writeInPieces(const Format& format, const QString& path,
                                             const SecureByteArray& key, const QByteArray& salt,
                                             const QByteArray& verifier, const Producer& produce,
                                             const Serializer& serialize_fields, int data_field)
{
    // Collects the whole encrypted content in memory; it is the plain text that can arrive in
    // pieces.
    QByteArray sealed;
    DataCryptor cryptor(key);
    // An empty verifier is refused here because read() would reject the resulting file.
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
    // Must follow the last piece: read() opens the result with a single decrypt() call, which
    // needs the completed form.
    if (!cryptor.finishSeal(&sealed))
    {
        LOG(LS_ERROR) << "Unable to encrypt" << format.content_name;
        return Result::SEAL_ERROR;
    }

    // The data member stays empty, as splitAroundData() expects, and the sealed bytes are not
    // copied through the message.
    Envelope envelope;
    envelope.version = format.version;
    envelope.salt = salt;
    envelope.verifier = verifier;
    QByteArray before;
    QByteArray after;
    if (!splitAroundData(serialize_fields(envelope), data_field, &before, &after))
    {
        LOG(LS_ERROR) << "Unable to serialize" << format.file_name << "file";
        return Result::SEAL_ERROR;
    }

    // The data field goes where the message's own serialisation would put it, in field-number
    // order: its key (length-delimited) and its length as varints, then the bytes.
    QByteArray data_head;
    // Seven bits per byte, lowest first, with the high bit set on all but the last. 300 becomes
    // 0xAC 0x02: its low bits 0x2C with the high bit added, then 300 >> 7 = 2.
    auto appendVarint = [&data_head](uint64_t value)
    {
        while (value >= 0x80)
        {
            data_head.append(static_cast<char>((value & 0x7F) | 0x80));
            value >>= 7;
        }
        data_head.append(static_cast<char>(value));
    };
    // Wire type 2 sits in the low three bits under the field number. Field 4 gives 34, a single
    // byte, while field 16 gives 130 and needs two.
    appendVarint((static_cast<uint64_t>(data_field) << 3) | 2);
    appendVarint(static_cast<uint64_t>(sealed.size()));

    // The order of the parts matters, since together they form one serialised message for the
    // parser in read().
    if (!writePrivateFile(path, {before, data_head, sealed, after}))
        return Result::FILE_ERROR;
    return Result::OK;
}

// static
SealedFile::ContentReader SealedFile::messageReader(const Format& format,
                                                    google::protobuf::MessageLite* content)
{
    CHECK(content);
    // The reader keeps the bare |content| pointer, so the message must outlive it.
    return [content, name = format.content_name](QByteArrayView plain)
    {
        if (!parseFromBytes(plain.data(), static_cast<size_t>(plain.size()), content))
        {
            LOG(LS_ERROR) << "Unable to parse" << name;
            return false;
        }
        return true;
    };
}

// static
SealedFile::Result SealedFile::read(const Format& format, const QString& path,
                                    const KeyForSalt& key_for_salt,
                                    const ContentReader& read_content, const Parser& parser)
{
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            LOG(LS_ERROR) << "Unable to open file" << path << ":" << file.errorString();
            return Result::FILE_ERROR;
        }
        // Checked before readAll(), so an oversized file is never loaded. A file of exactly the
        // maximum size is accepted.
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
    const bool parsed = parser(bytes, &envelope);
    // The envelope holds its own copy of the content; the file's bytes are not needed again.
    bytes = QByteArray();
    if (!parsed)
    {
        LOG(LS_ERROR) << "Unable to parse" << format.file_name << "file";
        return Result::INVALID_FILE;
    }

    // Runs before the version check, so a file of another version is reported as
    // UNSUPPORTED_VERSION only if it has these three parts too; otherwise it is INVALID_FILE.
    if (envelope.salt.size() != kSaltSize || envelope.verifier.isEmpty() || envelope.data.isEmpty())
    {
        return Result::INVALID_FILE;
    }
    if (envelope.version != format.version)
        return Result::UNSUPPORTED_VERSION;

    const SecureByteArray key = key_for_salt(envelope.salt);
    // Testing the key on the verifier first separates a wrong key from damaged content, which
    // fails in decrypt() below and gives INVALID_FILE.
    if (!KeyVerifier::opens(key, envelope.verifier))
        return Result::WRONG_KEY;

    DataCryptor cryptor(key);
    std::optional<QByteArray> opened = cryptor.decrypt(envelope.data);
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt" << format.content_name;
        return Result::INVALID_FILE;
    }

    // Releases the encrypted copy before the content is parsed, so the two don't take up memory
    // together.
    envelope.data = QByteArray();
    const SecureByteArray plain(std::move(*opened));
    // The view points into |plain|, which ends with this function, so the reader must copy
    // whatever it wants to keep.
    if (!read_content(plain.view()))
        return Result::INVALID_FILE;
    return Result::OK;
}
