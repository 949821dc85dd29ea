#ifndef MESSAGES_PRINTABLE_BYTES_H
#define MESSAGES_PRINTABLE_BYTES_H

#include <QString>

#include <string>

// A bytes field as the printers show it: two lowercase hexadecimal digits per byte, nothing
// between them; empty for an empty field.
QString printableBytes(const std::string& bytes);

#endif  // MESSAGES_PRINTABLE_BYTES_H
