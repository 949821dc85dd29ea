/*
 * Compares a typed name with the platform's forbidden characters, and either refuses the text in
 * validate or strips those characters in fixup.
 */
#include "client/ui/file_transfer/file_name_validator.h"

#include "common/file/file_platform_util.h"

FileNameValidator::FileNameValidator(QObject* parent) : QValidator(parent) {}

FileNameValidator::~FileNameValidator() = default;

QValidator::State FileNameValidator::validate(QString& input, int& /* pos */) const
{
    if (input.isEmpty())
        return Acceptable;

    const QList<QChar>& invalid = FilePlatformUtil::invalidFileNameCharacters();
    for (const QChar ch : std::as_const(input))
    {
        if (invalid.contains(ch))
        {
            // Sent once per refused text, since the loop ends at the first forbidden character.
            Q_EMIT sig_invalidNameEntered();
            return Invalid;
        }
    }
    return Acceptable;
}

void FileNameValidator::fixup(QString& input) const
{
    const QList<QChar>& invalid = FilePlatformUtil::invalidFileNameCharacters();
    input.removeIf([&invalid](QChar ch) { return invalid.contains(ch); });
}
