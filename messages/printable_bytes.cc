/*
 * Writes each byte as two digits, high nibble first; reading through unsigned char keeps both
 * table indexes within 0 to 15.
 */
#include "messages/printable_bytes.h"

QString printableBytes(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";

    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() * 2));
    for (unsigned char byte : bytes)
    {
        text.append(QLatin1Char(kDigits[byte >> 4]));
        text.append(QLatin1Char(kDigits[byte & 0x0F]));
    }
    return text;
}
