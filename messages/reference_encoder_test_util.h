#ifndef MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H
#define MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H

#include <functional>
#include <map>
#include <string>

// The messages of one golden table, by name, each built the way the client builds it.
using GoldenBuilders = std::map<std::string, std::function<std::string()>>;

// Runs tests/reference/messages_reference.py for |group| ("session" or "router"), which builds
// the same table with python3-protobuf, and expects every one of its encodings to equal ours
// byte for byte, with no name missing on either side.
void expectSameAsReferenceEncoder(const char* group, const GoldenBuilders& builders);

#endif  // MESSAGES_REFERENCE_ENCODER_TEST_UTIL_H
