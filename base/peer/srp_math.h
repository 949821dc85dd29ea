#ifndef BASE_PEER_SRP_MATH_H
#define BASE_PEER_SRP_MATH_H

#include "base/peer/big_num.h"
#include "base/peer/srp_groups.h"

#include <QByteArray>
#include <QString>

#include <optional>

class SecureByteArray;
class SecureString;

// The client's side of SRP-6a over the three large groups the program knows, with BLAKE2b-512
// in place of SHA-1 and the user name lower-cased before it is hashed. Stateless and reentrant:
// every function makes its own context and scratch numbers and clears them before it returns,
// so any thread may call it. Every failure logs one ERROR line and gives an unset number (or
// false for the two checks).
class SrpMath
{
public:
    using NgPair = SrpNgPair;

    static constexpr const NgPair& kNgPair_4096 = kSrpNgPair_4096;
    static constexpr const NgPair& kNgPair_6144 = kSrpNgPair_6144;
    static constexpr const NgPair& kNgPair_8192 = kSrpNgPair_8192;

    // The pair of the group named "4096", "6144" or "8192" exactly; nothing otherwise.
    static std::optional<NgPair> pairByGroup(const QString& group);

    // x = H(s | H(lower(I) | ":" | p)).
    static BigNum calc_x(const BigNum& s, const QString& I, const SecureByteArray& p);
    static BigNum calc_x(const BigNum& s, const QString& I, const SecureString& p);

    // v = g^x mod N.
    static BigNum calc_v(const QString& I, const SecureString& p, const BigNum& s, const BigNum& N,
                         const BigNum& g);

    // A = g^a mod N.
    static BigNum calc_A(const BigNum& a, const BigNum& N, const BigNum& g);

    // u = H(PAD(A) | PAD(B)); unset when A or B is not below N or u is 0.
    static BigNum calc_u(const BigNum& A, const BigNum& B, const BigNum& N);

    // S = (B - k * g^x) ^ (a + u * x) mod N, unhashed.
    static BigNum calcClientKey(const BigNum& N, const BigNum& B, const BigNum& g, const BigNum& x,
                                const BigNum& a, const BigNum& u);

    // B mod N != 0.
    static bool verify_B_mod_N(const BigNum& B, const BigNum& N);

    // 1 < v < N - 1.
    static bool verify_v(const BigNum& v, const BigNum& N);

private:
    // H(PAD(x) | PAD(y)); x and y must be below N unless they are N itself.
    static BigNum calc_xy(const BigNum& x, const BigNum& y, const BigNum& N);
    // k = H(N | PAD(g)).
    static BigNum calc_k(const BigNum& N, const BigNum& g);

    SrpMath() = delete;
};

#endif  // BASE_PEER_SRP_MATH_H
