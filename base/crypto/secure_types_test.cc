/*
 * Checks that the secure types cannot be printed, ordered or converted by accident, and that they
 * zero their buffers when they should. The first part is settled at compile time by detector
 * templates. For the rest, the fixture installs a hook that records each wipe in a global list
 * while the buffer is still allocated; a test notes a buffer's address, triggers a wipe and asks
 * wipedOnce() whether exactly that buffer was zeroed. Since wipedOnce() empties the list, it must
 * be called after each wipe that a later check should not see.
 */
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/crypto/secure_string.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Compile-time proof that no generic operator can print, stream, order or silently convert a
// secret.
template <typename Stream, typename T, typename = void>
struct CanShift : std::false_type
{
};
// Chosen only when the shift expression compiles. A deleted operator makes it ill-formed, so
// substitution fails quietly and the false primary template is used, just as when there is no
// operator at all.
template <typename Stream, typename T>
struct CanShift<Stream, T,
                std::void_t<decltype(std::declval<Stream&>() << std::declval<const T&>())>>
    : std::true_type
{
};
template <typename T, typename = void>
struct CanOrder : std::false_type
{
};
template <typename T>
struct CanOrder<T, std::void_t<decltype(std::declval<const T&>() < std::declval<const T&>())>>
    : std::true_type
{
};

static_assert(!CanShift<QDebug, SecureByteArray>::value);
static_assert(!CanShift<QDebug, SecureString>::value);
static_assert(!CanShift<QDataStream, SecureByteArray>::value);
static_assert(!CanShift<QDataStream, SecureString>::value);
static_assert(!CanShift<std::ostream, SecureByteArray>::value);
static_assert(!CanShift<std::ostream, SecureString>::value);
static_assert(!CanOrder<SecureByteArray>::value);
static_assert(!CanOrder<SecureString>::value);
// Reading the plain value takes an explicit toByteArray() or toString() call, so passing a secret
// to a function that wants an ordinary array or string does not compile.
static_assert(!std::is_convertible_v<SecureByteArray, QByteArray>);
static_assert(!std::is_convertible_v<SecureString, QString>);
// With public inheritance a secret would bind to any parameter of type const QByteArray&, and its
// copy would escape the wiping.
static_assert(!std::is_base_of_v<QByteArray, SecureByteArray>);
static_assert(!std::is_base_of_v<QString, SecureString>);
// Sanity of the detector itself: it does see the operators that exist.
static_assert(CanShift<QDebug, QByteArray>::value);
static_assert(CanOrder<QByteArray>::value);

// What the wipe hook saw: the buffer's address, its size and whether every byte was zero.
struct Wipe
{
    // Kept for comparing addresses only; the buffer may be freed as soon as the hook returns.
    const void* data;
    qsizetype size;
    bool all_zero;
};

std::vector<Wipe> g_wipes;

// Inspects the bytes inside the callback because this is the last moment they may be read: clear()
// releases the buffer right after it.
void recordWipe(const void* data, qsizetype size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool all_zero = true;
    for (qsizetype i = 0; i < size; ++i) all_zero = all_zero && bytes[i] == 0;
    g_wipes.push_back({data, size, all_zero});
}

class SecureTypesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The list is global, so wipes left over from an earlier test would otherwise be counted
        // in this one.
        g_wipes.clear();
        setWipeObserverForTesting(&recordWipe);
    }
    // Objects destroyed after this point are no longer recorded.
    void TearDown() override { setWipeObserverForTesting(nullptr); }

    // True when the only wipe since the last call was of |data| with |size| bytes, and it left
    // zeros there. Forgets what it saw, so each step is judged on its own.
    static bool wipedOnce(const void* data, qsizetype size)
    {
        // Demanding a single entry also catches a second, unexpected wipe, such as one of a
        // temporary that still held the secret.
        const bool result = g_wipes.size() == 1 && g_wipes[0].data == data &&
                            g_wipes[0].size == size && g_wipes[0].all_zero;
        g_wipes.clear();
        return result;
    }
};

// Each step saves the buffer's address first, because the object no longer points there once it
// has been wiped.
TEST_F(SecureTypesTest, ByteArrayWipesItsBufferOnClearAssignAndDestroy)
{
    const QByteArray secret("correct horse battery staple");

    // clear()
    SecureByteArray cleared(secret);
    const void* cleared_buffer = cleared.constData();
    cleared.clear();
    EXPECT_TRUE(wipedOnce(cleared_buffer, secret.size()));
    EXPECT_TRUE(cleared.isNull());

    // copy assignment wipes the target's old buffer
    SecureByteArray target(QByteArray("old secret value"));
    const void* old_buffer = target.constData();
    SecureByteArray other(secret);
    target = other;
    // The old text is 16 bytes long; the size must be that of the replaced value, not of the
    // 28-byte secret that takes its place.
    EXPECT_TRUE(wipedOnce(old_buffer, 16));
    EXPECT_EQ(target.toByteArray(), secret);
    EXPECT_NE(target.constData(), other.constData()) << "a copy must not share the buffer";

    // move assignment wipes the target's old buffer and empties the source
    const void* moved_buffer = other.constData();
    const void* replaced_buffer = target.constData();
    target = std::move(other);
    EXPECT_TRUE(wipedOnce(replaced_buffer, secret.size()));
    // The same address shows that the move handed the buffer over instead of copying it.
    EXPECT_EQ(target.constData(), moved_buffer);
    EXPECT_TRUE(other.isEmpty());
    // Clearing an emptied object records nothing, so the destruction check below still sees one
    // wipe.
    other.clear();

    // destruction
    const void* destroyed_buffer = nullptr;
    {
        SecureByteArray scoped(secret);
        destroyed_buffer = scoped.constData();
    }
    // The address is only compared here, never read through, as the buffer is gone.
    EXPECT_TRUE(wipedOnce(destroyed_buffer, secret.size()));
}

TEST_F(SecureTypesTest, StringWipesItsBufferOnClearAssignAndDestroy)
{
    const QString password = QStringLiteral("pässwörd");

    SecureString cleared(password);
    const void* cleared_buffer = cleared.constData();
    cleared.clear();
    // The password has 8 UTF-16 units, so 16 bytes must be reported.
    EXPECT_TRUE(wipedOnce(cleared_buffer, password.size() * 2));
    EXPECT_TRUE(cleared.isNull());

    // A string literal's characters lie in static storage, so the constructor has to make a
    // private copy; the address is taken after that.
    SecureString target(QStringLiteral("old"));
    const void* old_buffer = target.constData();
    SecureString other(password);
    target = std::move(other);
    EXPECT_TRUE(wipedOnce(old_buffer, 3 * 2));
    EXPECT_EQ(target.toString(), password);
    EXPECT_TRUE(other.isEmpty());

    const void* destroyed_buffer = nullptr;
    {
        SecureString scoped(password);
        destroyed_buffer = scoped.constData();
    }
    EXPECT_TRUE(wipedOnce(destroyed_buffer, password.size() * 2));
}

// Moving in an array does not make it private, since other holders may still share its data. Each
// part keeps such a holder and checks that it is unharmed once the secure object has been wiped.
TEST_F(SecureTypesTest, SharedBuffersAreDetachedBeforeWiping)
{
    QByteArray original("shared secret bytes");
    QByteArray shared = original;  // implicitly shares the buffer
    // Without real sharing at this point the checks below would prove nothing.
    ASSERT_EQ(shared.constData(), original.constData());

    SecureByteArray secure(std::move(shared));
    EXPECT_NE(secure.constData(), original.constData());
    secure.clear();
    EXPECT_EQ(original, QByteArray("shared secret bytes"));

    // Changing the other holder does not reach the secure copy either.
    QByteArray source("abc");
    QByteArray alias = source;
    SecureByteArray detached(std::move(alias));
    source[0] = 'x';
    EXPECT_EQ(detached.toByteArray(), QByteArray("abc"));

    // Borrowed raw data is copied, never wiped in place.
    static const char raw[] = "raw secret";
    // The length leaves out the terminating zero: 10 of the 11 bytes in the array.
    SecureByteArray from_raw(QByteArray::fromRawData(raw, sizeof(raw) - 1));
    EXPECT_NE(from_raw.constData(), raw);
    from_raw.clear();
    EXPECT_STREQ(raw, "raw secret");

    QString text = QStringLiteral("shared password");
    QString text_alias = text;
    SecureString secure_text(std::move(text_alias));
    EXPECT_NE(secure_text.constData(), text.constData());
    secure_text.clear();
    EXPECT_EQ(text, QStringLiteral("shared password"));

    // A copy the caller takes out is an ordinary value that the secure object does not wipe.
    SecureByteArray holder(QByteArray("handed out"));
    QByteArray copied_out = holder.toByteArray();
    // The copy shares the buffer, so the wipe detaches first and zeroes the holder's own bytes,
    // which leaves the copy readable.
    holder.clear();
    EXPECT_EQ(copied_out, QByteArray("handed out"));
}

TEST_F(SecureTypesTest, SelfAssignmentMovesAndEmptyValues)
{
    SecureByteArray bytes(QByteArray("keep me"));
    SecureByteArray& alias = bytes;
    // Going through a reference reaches the self check in the assignment operators; without it,
    // clear() would destroy the value before it was read back.
    bytes = alias;
    bytes = std::move(alias);
    EXPECT_EQ(bytes.toByteArray(), QByteArray("keep me"));

    SecureString text(QStringLiteral("keep me"));
    SecureString& text_alias = text;
    text = text_alias;
    text = std::move(text_alias);
    EXPECT_EQ(text.toString(), QStringLiteral("keep me"));
    EXPECT_TRUE(g_wipes.empty()) << "self-assignment must wipe nothing";

    SecureByteArray moved_to(std::move(bytes));
    // Reading a moved-from object is well defined here, because the move constructor leaves it
    // null.
    EXPECT_TRUE(bytes.isEmpty());
    bytes.clear();
    EXPECT_TRUE(bytes.isNull());
    EXPECT_EQ(moved_to.toByteArray(), QByteArray("keep me"));

    SecureByteArray null_bytes;
    SecureByteArray empty_bytes(QByteArray(""));
    null_bytes.clear();
    EXPECT_TRUE(null_bytes.isNull());
    // One side is null and the other was built from an empty string; equality looks only at size
    // and bytes, so the difference does not count.
    EXPECT_EQ(null_bytes, empty_bytes);
    EXPECT_EQ(SecureString(), SecureString(u""_s));
    EXPECT_TRUE(g_wipes.empty()) << "empty values have nothing to wipe";

    // The first pair differs in length, the second only in its last character, so both halves of
    // the comparison are exercised.
    EXPECT_NE(SecureByteArray(QByteArray("a")), SecureByteArray(QByteArray("ab")));
    EXPECT_NE(SecureString(u"ab"_s), SecureString(u"ac"_s));
}

TEST_F(SecureTypesTest, Utf8Conversions)
{
    EXPECT_TRUE(SecureString::fromUtf8(SecureByteArray()).isEmpty());
    EXPECT_EQ(SecureString::fromUtf8(SecureByteArray(QByteArray("h\xc3\xa9llo"))).toString(),
              QString::fromUtf8("h\xc3\xa9llo"));
    // The byte 0xFF cannot occur in UTF-8 and becomes one U+FFFD. The literal is split because a
    // hex escape takes in every hex digit that follows, and "b" is one.
    EXPECT_EQ(SecureString::fromUtf8(SecureByteArray(QByteArray("a\xff"
                                                                "b")))
                  .toString(),
              QStringView(u"a\uFFFDb").toString());
    // Eight characters become 10 bytes, as ä and ö take two each.
    EXPECT_EQ(SecureString(QStringLiteral("pässwörd")).toUtf8().toByteArray(),
              QByteArray("p\xc3\xa4ssw\xc3\xb6rd"));
}

TEST_F(SecureTypesTest, MemZeroOverloads)
{
    char buffer[4] = {1, 2, 3, 4};
    memZero(nullptr, 4);
    memZero(buffer, 0);
    EXPECT_EQ(buffer[0], 1);
    // Zeroing 3 of the 4 bytes shows that the wipe stops at the given size: the last byte keeps
    // its 4.
    memZero(buffer, 3);
    // The explicit length is needed because the expected data begins with a zero, where a plain C
    // string would end.
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("\0\0\0\4", 4));

    std::string str("secret");
    memZero(&str);
    // The string keeps its length of 6; only its characters change.
    EXPECT_EQ(str, std::string(6, '\0'));
    // The cast picks the overload, since a bare nullptr would fit all three pointer types.
    memZero(static_cast<std::string*>(nullptr));

    QByteArray original("abc");
    QByteArray shared = original;
    memZero(&shared);
    EXPECT_EQ(shared, QByteArray(3, '\0'));
    EXPECT_EQ(original, QByteArray("abc"));
    memZero(static_cast<QByteArray*>(nullptr));

    QString text(u"xyz"_s);
    QString text_shared = text;
    // Both strings refer to the same characters until data() detaches this one, so only its
    // private copy is zeroed.
    memZero(&text_shared);
    EXPECT_EQ(text_shared, QString(3, QChar(0)));
    EXPECT_EQ(text, u"xyz"_s);
}

// Looking the types up by name works because each type's source file registers it before main().
// Equality must be known to the meta-type system, while ordering and both kinds of streaming must
// not be, or generic Qt code could print or store a secret.
TEST_F(SecureTypesTest, MetaTypesCarryNoPrintingOrStreaming)
{
    for (const char* name : {"SecureByteArray", "SecureString"})
    {
        QMetaType type = QMetaType::fromName(name);
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_TRUE(type.isEqualityComparable()) << name;
        EXPECT_FALSE(type.isOrdered()) << name;
        EXPECT_FALSE(type.hasRegisteredDebugStreamOperator()) << name;
        EXPECT_FALSE(type.hasRegisteredDataStreamOperators()) << name;
    }

    // The value survives a round trip through QVariant, so the type can be carried like any other
    // value.
    QVariant variant = QVariant::fromValue(SecureString(QStringLiteral("p")));
    EXPECT_EQ(variant.value<SecureString>().toString(), QStringLiteral("p"));
}

}  // namespace
