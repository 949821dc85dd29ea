#ifndef BASE_STRINGS_STRING_UTIL_H
#define BASE_STRINGS_STRING_UTIL_H

#include <cstddef>
#include <string_view>

// |str| without leading and trailing ASCII white space.
std::string_view strTrimmed(std::string_view str);

// Number of UTF-16 code units of the UTF-8 text |str| once decoded.
size_t strLength(std::string_view str);

#endif // BASE_STRINGS_STRING_UTIL_H
