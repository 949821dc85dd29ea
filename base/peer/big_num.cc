#include "base/peer/big_num.h"

#include <openssl/bn.h>

#include <utility>

BigNum::Context::Context(Context&& other) noexcept : ctx_(std::exchange(other.ctx_, nullptr)) {}

BigNum::Context& BigNum::Context::operator=(Context&& other) noexcept
{
    if (this != &other)
    {
        BN_CTX_free(ctx_);
        ctx_ = std::exchange(other.ctx_, nullptr);
    }
    return *this;
}

BigNum::Context::~Context()
{
    BN_CTX_free(ctx_);
}

// static
BigNum::Context BigNum::Context::create()
{
    return Context(BN_CTX_new());
}

BigNum::BigNum(const uint8_t* data, size_t size)
{
    if (!data || !size)
        return;
    bn_ = BN_bin2bn(data, static_cast<int>(size), nullptr);
}

BigNum::BigNum(BigNum&& other) noexcept : bn_(std::exchange(other.bn_, nullptr)) {}

BigNum& BigNum::operator=(BigNum&& other) noexcept
{
    if (this != &other)
        reset(std::exchange(other.bn_, nullptr));
    return *this;
}

BigNum::~BigNum()
{
    reset();
}

// static
BigNum BigNum::fromByteArray(const QByteArray& bytes)
{
    return BigNum(reinterpret_cast<const uint8_t*>(bytes.constData()),
                  static_cast<size_t>(bytes.size()));
}

// static
BigNum BigNum::fromStdString(std::string_view bytes)
{
    return BigNum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// static
BigNum BigNum::create()
{
    BigNum result;
    result.bn_ = BN_new();
    return result;
}

QByteArray BigNum::toByteArray() const
{
    if (!bn_)
        return QByteArray();

    const int size = BN_num_bytes(bn_);
    if (size <= 0)
        return QByteArray();

    QByteArray result(size, Qt::Uninitialized);
    BN_bn2bin(bn_, reinterpret_cast<uint8_t*>(result.data()));
    return result;
}

std::string BigNum::toStdString() const
{
    if (!bn_)
        return std::string();

    const int size = BN_num_bytes(bn_);
    if (size <= 0)
        return std::string();

    std::string result(static_cast<size_t>(size), '\0');
    BN_bn2bin(bn_, reinterpret_cast<uint8_t*>(result.data()));
    return result;
}

void BigNum::reset(bignum_st* bn)
{
    if (bn_ == bn)
        return;
    BN_clear_free(bn_);
    bn_ = bn;
}

bignum_st* BigNum::release()
{
    return std::exchange(bn_, nullptr);
}
