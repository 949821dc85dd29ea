#ifndef MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H
#define MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H

#include <functional>
#include <map>
#include <string>

// The messages of one golden table, by name, each built the way the client builds it.
using GoldenBuilders = std::map<std::string, std::function<std::string()>>;

// Runs tests/reference/messages_reference.py for |group| ("session", "router" or "system_info")
// and gives what python3-protobuf encoded, by name; a failed run fails the calling test.
std::map<std::string, std::string> referenceEncodings(const char* group);

// The reference encodings of |group|, which builds the same table, must equal ours byte for
// byte, with no name missing on either side.
void expectSameAsReferenceEncoder(const char* group, const GoldenBuilders& builders);

#endif  // MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H
