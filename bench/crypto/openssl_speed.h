#ifndef BENCH_CRYPTO_OPENSSL_SPEED_H
#define BENCH_CRYPTO_OPENSSL_SPEED_H

#include <string>

// Runs `openssl speed <args> -mr -bytes <size> -seconds <seconds>` and returns the bytes per
// second it reports for that size, or 0 when it could not be run or read.
double opensslSpeed(const std::string& args, int size, int seconds);

#endif  // BENCH_CRYPTO_OPENSSL_SPEED_H
