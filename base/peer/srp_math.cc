#include "base/peer/srp_math.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/crypto/secure_string.h"
#include "base/logging.h"

#include <openssl/bn.h>

namespace
{

BigNum fromDigest(const QByteArray& digest)
{
    return BigNum::fromByteArray(digest);
}

}  // namespace

// static
std::optional<SrpMath::NgPair> SrpMath::pairByGroup(const QString& group)
{
    if (group == QLatin1String("8192"))
        return kNgPair_8192;
    if (group == QLatin1String("6144"))
        return kNgPair_6144;
    if (group == QLatin1String("4096"))
        return kNgPair_4096;
    return std::nullopt;
}

// static
BigNum SrpMath::calc_x(const BigNum& s, const QString& I, const SecureByteArray& p)
{
    if (!s.isValid() || I.isEmpty() || p.isEmpty())
    {
        LOG(LS_ERROR) << "Invalid arguments (s=" << s.isValid() << "I=" << !I.isEmpty()
                      << "p=" << !p.isEmpty() << ")";
        return BigNum();
    }

    GenericHash hash(GenericHash::BLAKE2b512);
    hash.addData(I.toLower().toUtf8());
    hash.addData(":", 1);
    hash.addData(p);
    const SecureByteArray inner(hash.result());

    hash.reset();
    hash.addData(s.toByteArray());
    hash.addData(inner);
    SecureByteArray digest(hash.result());

    return BigNum::fromByteArray(digest.toByteArray());
}

// static
BigNum SrpMath::calc_x(const BigNum& s, const QString& I, const SecureString& p)
{
    return calc_x(s, I, p.toUtf8());
}

// static
BigNum SrpMath::calc_xy(const BigNum& x, const BigNum& y, const BigNum& N)
{
    if (!x.isValid() || !y.isValid() || !N.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (x=" << x.isValid() << "y=" << y.isValid()
                      << "N=" << N.isValid() << ")";
        return BigNum();
    }

    if (&x != &N && BN_ucmp(x, N) >= 0)
        return BigNum();
    if (&y != &N && BN_ucmp(y, N) >= 0)
        return BigNum();

    const int length = BN_num_bytes(N);
    QByteArray buffer(length * 2, Qt::Uninitialized);
    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.data());

    if (BN_bn2binpad(x, out, length) < 0 || BN_bn2binpad(y, out + length, length) < 0)
        return BigNum();

    return fromDigest(GenericHash::hash(GenericHash::BLAKE2b512, buffer));
}

// static
BigNum SrpMath::calc_k(const BigNum& N, const BigNum& g)
{
    if (!N.isValid() || !g.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (N=" << N.isValid() << "g=" << g.isValid() << ")";
        return BigNum();
    }
    return calc_xy(N, g, N);
}

// static
BigNum SrpMath::calc_u(const BigNum& A, const BigNum& B, const BigNum& N)
{
    if (!A.isValid() || !B.isValid() || !N.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (A=" << A.isValid() << "B=" << B.isValid()
                      << "N=" << N.isValid() << ")";
        return BigNum();
    }

    BigNum u = calc_xy(A, B, N);
    if (!u.isValid())
        return BigNum();

    if (BN_is_zero(u))
    {
        LOG(LS_ERROR) << "u == 0 (RFC 5054 violation)";
        return BigNum();
    }

    return u;
}

// static
BigNum SrpMath::calc_A(const BigNum& a, const BigNum& N, const BigNum& g)
{
    if (!a.isValid() || !N.isValid() || !g.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (a=" << a.isValid() << "N=" << N.isValid()
                      << "g=" << g.isValid() << ")";
        return BigNum();
    }

    BigNum::Context ctx = BigNum::Context::create();
    BigNum A = BigNum::create();
    if (!ctx.isValid() || !A.isValid())
    {
        LOG(LS_ERROR) << "BigNum::Context::create or BigNum::create failed";
        return BigNum();
    }

    if (!BN_mod_exp(A, g, a, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_exp failed";
        return BigNum();
    }

    return A;
}

// static
BigNum SrpMath::calc_v(const QString& I, const SecureString& p, const BigNum& s, const BigNum& N,
                       const BigNum& g)
{
    if (I.isEmpty() || p.isEmpty() || !N.isValid() || !g.isValid() || !s.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (I=" << !I.isEmpty() << "p=" << !p.isEmpty()
                      << "N=" << N.isValid() << "g=" << g.isValid() << "s=" << s.isValid() << ")";
        return BigNum();
    }

    BigNum::Context ctx = BigNum::Context::create();
    BigNum v = BigNum::create();
    if (!ctx.isValid() || !v.isValid())
    {
        LOG(LS_ERROR) << "BigNum::Context::create or BigNum::create failed";
        return BigNum();
    }

    BigNum x = calc_x(s, I, p);
    if (!x.isValid())
    {
        LOG(LS_ERROR) << "calc_x failed";
        return BigNum();
    }

    if (!BN_mod_exp(v, g, x, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_exp failed";
        return BigNum();
    }

    return v;
}

// static
BigNum SrpMath::calcClientKey(const BigNum& N, const BigNum& B, const BigNum& g, const BigNum& x,
                              const BigNum& a, const BigNum& u)
{
    if (!N.isValid() || !B.isValid() || !g.isValid() || !x.isValid() || !a.isValid() ||
        !u.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (N=" << N.isValid() << "B=" << B.isValid()
                      << "g=" << g.isValid() << "x=" << x.isValid() << "a=" << a.isValid()
                      << "u=" << u.isValid() << ")";
        return BigNum();
    }

    BigNum::Context ctx = BigNum::Context::create();
    if (!ctx.isValid())
    {
        LOG(LS_ERROR) << "BigNum::Context::create failed";
        return BigNum();
    }

    BigNum tmp = BigNum::create();
    BigNum tmp2 = BigNum::create();
    BigNum tmp3 = BigNum::create();
    if (!tmp.isValid() || !tmp2.isValid() || !tmp3.isValid())
    {
        LOG(LS_ERROR) << "BigNum::create failed (tmp=" << tmp.isValid() << "tmp2=" << tmp2.isValid()
                      << "tmp3=" << tmp3.isValid() << ")";
        return BigNum();
    }

    // x only ever enters the exponentiation through this constant-time view of it.
    BigNum xtmp = BigNum::create();
    if (!xtmp.isValid())
    {
        LOG(LS_ERROR) << "BigNum::create failed";
        return BigNum();
    }
    BN_with_flags(xtmp, x, BN_FLG_CONSTTIME);
    BN_set_flags(tmp, BN_FLG_CONSTTIME);

    if (!BN_mod_exp(tmp, g, xtmp, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_exp failed";
        return BigNum();
    }

    BigNum k = calc_k(N, g);
    if (!k.isValid())
    {
        LOG(LS_ERROR) << "calc_k failed";
        return BigNum();
    }

    if (!BN_mod_mul(tmp2, tmp, k, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_mul failed";
        return BigNum();
    }

    if (!BN_mod_sub(tmp, B, tmp2, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_sub failed";
        return BigNum();
    }

    if (!BN_mul(tmp3, u, xtmp, ctx))
    {
        LOG(LS_ERROR) << "BN_mul failed";
        return BigNum();
    }

    if (!BN_add(tmp2, a, tmp3))
    {
        LOG(LS_ERROR) << "BN_add failed";
        return BigNum();
    }

    BigNum S = BigNum::create();
    if (!S.isValid())
    {
        LOG(LS_ERROR) << "BigNum::create failed";
        return BigNum();
    }

    if (!BN_mod_exp(S, tmp, tmp2, N, ctx))
    {
        LOG(LS_ERROR) << "BN_mod_exp failed";
        return BigNum();
    }

    return S;
}

// static
bool SrpMath::verify_B_mod_N(const BigNum& B, const BigNum& N)
{
    if (!B.isValid() || !N.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (B=" << B.isValid() << "N=" << N.isValid() << ")";
        return false;
    }

    BigNum::Context ctx = BigNum::Context::create();
    BigNum r = BigNum::create();
    if (!ctx.isValid() || !r.isValid())
    {
        LOG(LS_ERROR) << "BigNum::Context::create or BigNum::create failed";
        return false;
    }

    if (!BN_nnmod(r, B, N, ctx))
    {
        LOG(LS_ERROR) << "BN_nnmod failed";
        return false;
    }

    return !BN_is_zero(r);
}

// static
bool SrpMath::verify_v(const BigNum& v, const BigNum& N)
{
    if (!v.isValid() || !N.isValid())
    {
        LOG(LS_ERROR) << "Invalid arguments (v=" << v.isValid() << "N=" << N.isValid() << ")";
        return false;
    }

    BigNum n_minus_one = BigNum::create();
    if (!n_minus_one.isValid())
    {
        LOG(LS_ERROR) << "BigNum::create failed";
        return false;
    }

    if (!BN_copy(n_minus_one, N) || !BN_sub_word(n_minus_one, 1))
    {
        LOG(LS_ERROR) << "BN_copy or BN_sub_word failed";
        return false;
    }

    return BN_cmp(v, BN_value_one()) > 0 && BN_cmp(v, n_minus_one) < 0;
}
