#ifndef BASE_PEER_BIG_NUM_H
#define BASE_PEER_BIG_NUM_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct bignum_st;
struct bignum_ctx;

// An owning handle on one OpenSSL arbitrary-precision integer, or nothing ("unset"), which is
// how the SRP arithmetic reports a failure. Numbers travel as unsigned big-endian bytes. The
// number is freed with the clearing free, so private exponents, x and S leave no trace in freed
// memory. Move-only; used on one thread at a time.
class BigNum
{
public:
    // Owns one scratch context for modular arithmetic.
    class Context
    {
    public:
        Context() = default;
        Context(Context&& other) noexcept;
        Context& operator=(Context&& other) noexcept;
        ~Context();

        // A new context; unset when allocation fails.
        static Context create();

        bool isValid() const { return ctx_ != nullptr; }
        bignum_ctx* get() const { return ctx_; }
        operator bignum_ctx*() const { return ctx_; }

    private:
        explicit Context(bignum_ctx* ctx) : ctx_(ctx) {}

        bignum_ctx* ctx_ = nullptr;
    };

    BigNum() = default;
    // Reads |size| big-endian bytes; a null |data| or a size of 0 leaves the number unset.
    BigNum(const uint8_t* data, size_t size);
    BigNum(BigNum&& other) noexcept;
    BigNum& operator=(BigNum&& other) noexcept;
    ~BigNum();

    // Empty input gives an unset number; leading zero bytes carry no value.
    static BigNum fromByteArray(const QByteArray& bytes);
    static BigNum fromStdString(std::string_view bytes);
    // A new number of value 0; unset when allocation fails.
    static BigNum create();

    // The minimal big-endian form (no leading zero byte). Unset and 0 both give an empty result.
    QByteArray toByteArray() const;
    std::string toStdString() const;

    // Takes ownership of |bn|, freeing the number held before.
    void reset(bignum_st* bn = nullptr);
    // Gives up ownership; the object is unset afterwards.
    bignum_st* release();

    bool isValid() const { return bn_ != nullptr; }
    bignum_st* get() const { return bn_; }
    operator bignum_st*() const { return bn_; }

private:
    bignum_st* bn_ = nullptr;

    BigNum(const BigNum&) = delete;
    BigNum& operator=(const BigNum&) = delete;
};

#endif  // BASE_PEER_BIG_NUM_H
