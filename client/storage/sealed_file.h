#ifndef CLIENT_STORAGE_SEALED_FILE_H
#define CLIENT_STORAGE_SEALED_FILE_H

#include "base/crypto/secure_byte_array.h"
#include "base/serialization.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace google::protobuf
{
class MessageLite;
}  // namespace google::protobuf

// The envelope that backups and credentials files share: a small message that holds the format
// version, the salt the key is derived from, a verifier sealed under the key and the sealed
// content. Reading checks each layer before it touches the next one: the file size before it is
// read, the envelope's fields before a key is derived, the verifier before the content is opened.
// The content message belongs to the caller, who wipes its secrets. Stateless; any thread.
class SealedFile
{
public:
    enum class Result
    {
        OK = 0,
        FILE_ERROR = 1,
        INVALID_FILE = 2,
        UNSUPPORTED_VERSION = 3,
        WRONG_KEY = 4,
        SEAL_ERROR = 5
    };

    // What tells one kind of sealed file from another.
    struct Format
    {
        uint32_t version;
        // A larger file is refused before it is read into memory.
        qint64 max_file_size;
        // Named in log lines: "The <file_name> file is too large:".
        const char* file_name;
        // Named in log lines: "Unable to decrypt <content_name>".
        const char* content_name;
    };

    // The envelope's fields, whichever message numbers them.
    struct Envelope
    {
        uint32_t version = 0;
        QByteArray salt;
        QByteArray verifier;
        QByteArray data;
    };

    static constexpr qsizetype kSaltSize = 32;

    // The file's key for the salt read from it.
    using KeyForSalt = std::function<SecureByteArray(const QByteArray& salt)>;

    // Seals |content| under |key| and writes it with |salt| and |verifier| (empty when making one
    // failed) to |path| in a |FileMessage|, readable by the user alone, as a whole or not at all.
    template <class FileMessage>
    static Result write(const Format& format, const QString& path, const SecureByteArray& key,
                        const QByteArray& salt, const QByteArray& verifier,
                        const google::protobuf::MessageLite& content)
    {
        return write(format, path, key, salt, verifier, content, fieldsSerializer<FileMessage>(),
                     FileMessage::kDataFieldNumber);
    }

    // Hands each piece of the plain content to the sink it gets, in order; false gives up.
    using PieceSink = std::function<bool(QByteArrayView piece)>;
    using Producer = std::function<bool(const PieceSink& sink)>;

    // Writes the same file as write() for content that |produce| serialises in pieces (a message
    // serialises as the concatenation of its fields' serialisations), sealing each piece as it
    // comes: no plain copy of the whole content is ever held. SEAL_ERROR when |produce| gives up;
    // nothing is written then.
    template <class FileMessage>
    static Result writeInPieces(const Format& format, const QString& path,
                                const SecureByteArray& key, const QByteArray& salt,
                                const QByteArray& verifier, const Producer& produce)
    {
        return writeInPieces(format, path, key, salt, verifier, produce,
                             fieldsSerializer<FileMessage>(), FileMessage::kDataFieldNumber);
    }

    // Reads the |FileMessage| at |path| and opens its content into |content| with the key that
    // |key_for_salt| gives for the file's salt. |content| is only parsed into when every check
    // before it passed.
    template <class FileMessage>
    static Result read(const Format& format, const QString& path, const KeyForSalt& key_for_salt,
                       google::protobuf::MessageLite* content)
    {
        return read(format, path, key_for_salt, messageReader(format, content),
                    envelopeParser<FileMessage>());
    }

    // Takes in the opened plain content and says whether it is sound; a reader that refuses has
    // said why in the log.
    using ContentReader = std::function<bool(QByteArrayView plain)>;

    // As read() above, for content that |read_content| takes in by itself (entry by entry, say)
    // rather than as one message. INVALID_FILE when it refuses.
    template <class FileMessage>
    static Result read(const Format& format, const QString& path, const KeyForSalt& key_for_salt,
                       const ContentReader& read_content)
    {
        return read(format, path, key_for_salt, read_content, envelopeParser<FileMessage>());
    }

private:
    using Serializer = std::function<QByteArray(const Envelope& envelope)>;

    // The file message's fields other than its data, serialised.
    template <class FileMessage>
    static Serializer fieldsSerializer()
    {
        return [](const Envelope& envelope)
        {
            FileMessage file;
            file.set_version(envelope.version);
            file.set_salt(envelope.salt.toStdString());
            file.set_verifier(envelope.verifier.toStdString());
            return serializeFile(file);
        };
    }
    using Parser = std::function<bool(const QByteArray& bytes, Envelope* envelope)>;

    template <class FileMessage>
    static Parser envelopeParser()
    {
        return [](const QByteArray& bytes, Envelope* envelope)
        {
            FileMessage file;
            if (!parseFromBytes(bytes, &file))
                return false;
            envelope->version = file.version();
            envelope->salt = QByteArray::fromStdString(file.salt());
            envelope->verifier = QByteArray::fromStdString(file.verifier());
            envelope->data = QByteArray::fromStdString(file.data());
            return true;
        };
    }

    // Parses the plain content into |content|.
    static ContentReader messageReader(const Format& format,
                                       google::protobuf::MessageLite* content);

    static QByteArray serializeFile(const google::protobuf::MessageLite& file);

    // Cuts |fields|, a serialised file message without its data, into the fields numbered below
    // |data_field| and those above it. False when |fields| is empty or does not read as fields.
    static bool splitAroundData(const QByteArray& fields, int data_field, QByteArray* before,
                                QByteArray* after);

    static Result write(const Format& format, const QString& path, const SecureByteArray& key,
                        const QByteArray& salt, const QByteArray& verifier,
                        const google::protobuf::MessageLite& content,
                        const Serializer& serialize_fields, int data_field);
    static Result read(const Format& format, const QString& path, const KeyForSalt& key_for_salt,
                       const ContentReader& read_content, const Parser& parser);
    static Result writeInPieces(const Format& format, const QString& path,
                                const SecureByteArray& key, const QByteArray& salt,
                                const QByteArray& verifier, const Producer& produce,
                                const Serializer& serialize_fields, int data_field);

    SealedFile() = delete;
};

#endif  // CLIENT_STORAGE_SEALED_FILE_H
