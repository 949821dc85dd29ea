#include "base/peer/srp_math.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/crypto/secure_string.h"
#include "base/logging.h"

#include <openssl/bn.h>

namespace
{

// The 4096-, 6144- and 8192-bit safe primes of the large SRP groups (the same numbers as the
// IKE MODP groups 16, 17 and 18). Their generators are 5, 5 and 19.
constexpr char kPrime4096[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404"
    "DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7"
    "ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF"
    "5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE"
    "3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA05"
    "10"
    "15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4"
    "C7"
    "ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B20"
    "0C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A92108011A723C12A787E6"
    "D7"
    "88719A10BDBA5B2699C327186AF4E23C1A946834B6150BDA2583E9CA2AD44CE8DBBBC2DB04DE8EF92E8EFC141FBECA"
    "A6"
    "287C59474E6BC05D99B2964FA090C3A2233BA186515BE7ED1F612970CEE2D7AFB81BDD762170481CD0069127D5B05A"
    "A9"
    "93B4EA988D8FDDC186FFB7DC90A6C08F4DF435C934063199FFFFFFFFFFFFFFFF";

constexpr char kPrime6144[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404"
    "DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7"
    "ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF"
    "5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE"
    "3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA05"
    "10"
    "15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4"
    "C7"
    "ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B20"
    "0C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A92108011A723C12A787E6"
    "D7"
    "88719A10BDBA5B2699C327186AF4E23C1A946834B6150BDA2583E9CA2AD44CE8DBBBC2DB04DE8EF92E8EFC141FBECA"
    "A6"
    "287C59474E6BC05D99B2964FA090C3A2233BA186515BE7ED1F612970CEE2D7AFB81BDD762170481CD0069127D5B05A"
    "A9"
    "93B4EA988D8FDDC186FFB7DC90A6C08F4DF435C93402849236C3FAB4D27C7026C1D4DCB2602646DEC9751E763DBA37"
    "BD"
    "F8FF9406AD9E530EE5DB382F413001AEB06A53ED9027D831179727B0865A8918DA3EDBEBCF9B14ED44CE6CBACED4BB"
    "1B"
    "DB7F1447E6CC254B332051512BD7AF426FB8F401378CD2BF5983CA01C64B92ECF032EA15D1721D03F482D7CE6E74FE"
    "F6"
    "D55E702F46980C82B5A84031900B1C9E59E7C97FBEC7E8F323A97A7E36CC88BE0F1D45B7FF585AC54BD407B22B4154"
    "AA"
    "CC8F6D7EBF48E1D814CC5ED20F8037E0A79715EEF29BE32806A1D58BB7C5DA76F550AA3D8A1FBFF0EB19CCB1A313D5"
    "5C"
    "DA56C9EC2EF29632387FE8D76E3C0468043E8F663F4860EE12BF2D5B0B7474D6E694F91E6DCC4024FFFFFFFFFFFFFF"
    "FF";

constexpr char kPrime8192[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404"
    "DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7"
    "ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF"
    "5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE"
    "3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA05"
    "10"
    "15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4"
    "C7"
    "ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B20"
    "0C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A92108011A723C12A787E6"
    "D7"
    "88719A10BDBA5B2699C327186AF4E23C1A946834B6150BDA2583E9CA2AD44CE8DBBBC2DB04DE8EF92E8EFC141FBECA"
    "A6"
    "287C59474E6BC05D99B2964FA090C3A2233BA186515BE7ED1F612970CEE2D7AFB81BDD762170481CD0069127D5B05A"
    "A9"
    "93B4EA988D8FDDC186FFB7DC90A6C08F4DF435C93402849236C3FAB4D27C7026C1D4DCB2602646DEC9751E763DBA37"
    "BD"
    "F8FF9406AD9E530EE5DB382F413001AEB06A53ED9027D831179727B0865A8918DA3EDBEBCF9B14ED44CE6CBACED4BB"
    "1B"
    "DB7F1447E6CC254B332051512BD7AF426FB8F401378CD2BF5983CA01C64B92ECF032EA15D1721D03F482D7CE6E74FE"
    "F6"
    "D55E702F46980C82B5A84031900B1C9E59E7C97FBEC7E8F323A97A7E36CC88BE0F1D45B7FF585AC54BD407B22B4154"
    "AA"
    "CC8F6D7EBF48E1D814CC5ED20F8037E0A79715EEF29BE32806A1D58BB7C5DA76F550AA3D8A1FBFF0EB19CCB1A313D5"
    "5C"
    "DA56C9EC2EF29632387FE8D76E3C0468043E8F663F4860EE12BF2D5B0B7474D6E694F91E6DBE115974A3926F12FEE5"
    "E4"
    "38777CB6A932DF8CD8BEC4D073B931BA3BC832B68D9DD300741FA7BF8AFC47ED2576F6936BA424663AAB639C5AE4F5"
    "68"
    "3423B4742BF1C978238F16CBE39D652DE3FDB8BEFC848AD922222E04A4037C0713EB57A81A23F0C73473FC646CEA30"
    "6B"
    "4BCBC8862F8385DDFA9D4B7FA2C087E879683303ED5BDD3A062B3CF5B3A278A66D2A13F83F44F82DDF310EE074AB6A"
    "36"
    "4597E899A0255DC164F31CC50846851DF9AB48195DED7EA1B1D510BD7EE74D73FAF36BC31ECFA268359046F4EB879F"
    "92"
    "4009438B481C6CD7889A002ED5EE382BC9190DA6FC026E479558E4475677E9AA9E3050E2765694DFC81F56E880B96E"
    "71"
    "60C980DD98EDD3DFFFFFFFFFFFFFFFFF";

BigNum fromDigest(const QByteArray& digest)
{
    return BigNum::fromByteArray(digest);
}

}  // namespace

// static
const SrpMath::NgPair SrpMath::kNgPair_4096 = {QByteArray::fromHex(kPrime4096),
                                               QByteArray(1, '\x05')};
// static
const SrpMath::NgPair SrpMath::kNgPair_6144 = {QByteArray::fromHex(kPrime6144),
                                               QByteArray(1, '\x05')};
// static
const SrpMath::NgPair SrpMath::kNgPair_8192 = {QByteArray::fromHex(kPrime8192),
                                               QByteArray(1, '\x13')};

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
