#include "base/peer/srp_groups.h"

#include <openssl/bn.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{

// The same primes as OpenSSL publishes them, for an independent byte-for-byte comparison.
std::string openSslPrime(BIGNUM* (*get)(BIGNUM*))
{
    std::unique_ptr<BIGNUM, decltype(&BN_free)> prime(get(nullptr), &BN_free);
    std::string bytes(static_cast<size_t>(BN_num_bytes(prime.get())), '\0');
    BN_bn2bin(prime.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

TEST(SrpGroupsTest, PrimesAndGeneratorsAreThePublishedOnes)
{
    struct Case
    {
        const SrpNgPair& pair;
        BIGNUM* (*reference)(BIGNUM*);
        size_t size;
        char generator;
    };
    const Case cases[] = {
        {kSrpNgPair_4096, &BN_get_rfc3526_prime_4096, 512, 5},
        {kSrpNgPair_6144, &BN_get_rfc3526_prime_6144, 768, 5},
        {kSrpNgPair_8192, &BN_get_rfc3526_prime_8192, 1024, 19},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pair.N.size(), c.size);
        EXPECT_TRUE(c.pair.N == openSslPrime(c.reference)) << c.size;
        ASSERT_EQ(c.pair.g.size(), 1u);
        EXPECT_EQ(c.pair.g[0], c.generator);
    }
}

}  // namespace
