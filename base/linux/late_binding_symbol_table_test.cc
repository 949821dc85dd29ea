#include "base/linux/late_binding_symbol_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace
{

using BinaryFunction = int (*)(int, int);
using FlavourFunction = const char* (*)();

constexpr std::array<const char*, 3> kAllNames = {"fyrel_test_add", "fyrel_test_multiply",
                                                  "fyrel_test_flavour"};
constexpr std::array<const char*, 2> kNullNames = {"fyrel_test_add", "fyrel_test_null"};

QString capturedErrors(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

// Whether the loader still has |path| open (asking does not open it).
bool isLibraryOpen(const char* path)
{
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

TEST(LateBindingSymbolTableTest, LoadsAndCallsThroughTheTable)
{
    LateBindingSymbolTable<3> table(FYREL_TEST_LIBRARY_FULL, kAllNames);
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.symbol(0), nullptr);

    ASSERT_TRUE(table.load());
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(isLibraryOpen(FYREL_TEST_LIBRARY_FULL));
    EXPECT_EQ(reinterpret_cast<BinaryFunction>(table.symbol(0))(2, 3), 5);
    EXPECT_EQ(reinterpret_cast<BinaryFunction>(table.symbol(1))(4, 6), 24);
    EXPECT_STREQ(reinterpret_cast<FlavourFunction>(table.symbol(2))(), "full");

    // A second load keeps what is there.
    void* add = table.symbol(0);
    EXPECT_TRUE(table.load());
    EXPECT_EQ(table.symbol(0), add);

    table.unload();
    EXPECT_FALSE(table.isLoaded());
    for (size_t i = 0; i < table.symbolCount(); ++i) EXPECT_EQ(table.symbol(i), nullptr);
    EXPECT_FALSE(isLibraryOpen(FYREL_TEST_LIBRARY_FULL));
}

TEST(LateBindingSymbolTableTest, MissingLibraryIsTriedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path() + u"/libfyrel_late.so"_s);
    LateBindingSymbolTable<3> table(path.constData(), kAllNames);

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        bool loaded = true;
        const QString errors = capturedErrors([&] { loaded = table.load(); });
        EXPECT_FALSE(loaded);
        EXPECT_EQ(errors.count(u"Can't load"_s), 1) << qPrintable(errors);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(path))) << qPrintable(errors);
        EXPECT_FALSE(table.isLoaded());
        EXPECT_FALSE(table.hasLoadFailed());
    }

    // The library appears (installed meanwhile): the next attempt binds it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FYREL_TEST_LIBRARY_FULL), QString::fromUtf8(path)));
    ASSERT_TRUE(table.load());
    EXPECT_EQ(reinterpret_cast<BinaryFunction>(table.symbol(1))(3, 3), 9);
}

TEST(LateBindingSymbolTableTest, MissingSymbolGivesUpForGood)
{
    LateBindingSymbolTable<3> table(FYREL_TEST_LIBRARY_PARTIAL, kAllNames);

    bool loaded = true;
    QString errors = capturedErrors([&] { loaded = table.load(); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(errors.count(u"Error loading symbol"_s), 1) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"fyrel_test_multiply"_s)) << qPrintable(errors);
    EXPECT_TRUE(table.hasLoadFailed());
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.symbol(0), nullptr);
    EXPECT_FALSE(isLibraryOpen(FYREL_TEST_LIBRARY_PARTIAL));

    // No later attempt opens it again.
    errors = capturedErrors([&] { loaded = table.load(); });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
    EXPECT_FALSE(isLibraryOpen(FYREL_TEST_LIBRARY_PARTIAL));
}

TEST(LateBindingSymbolTableTest, NullAddressIsRefused)
{
    LateBindingSymbolTable<2> table(FYREL_TEST_LIBRARY_FULL, kNullNames);
    bool loaded = true;
    const QString errors = capturedErrors([&] { loaded = table.load(); });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(errors.contains(u"Symbol fyrel_test_null is NULL"_s)) << qPrintable(errors);
    EXPECT_TRUE(table.hasLoadFailed());
}

TEST(LateBindingSymbolTableTest, LoaderFunctions)
{
    void* handle = nullptr;
    QString errors = capturedErrors([&] { handle = internalLoadDll(FYREL_TEST_LIBRARY_PARTIAL); });
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);

    // Entries before the failing name stay filled; the caller clears them.
    void* symbols[3] = {nullptr, nullptr, nullptr};
    const char* const names[3] = {"fyrel_test_add", "fyrel_test_multiply", "fyrel_test_flavour"};
    errors = capturedErrors([&] { EXPECT_FALSE(internalLoadSymbols(handle, 3, names, symbols)); });
    EXPECT_NE(symbols[0], nullptr);
    EXPECT_EQ(symbols[1], nullptr);
    EXPECT_EQ(symbols[2], nullptr);

    // A count of 0 (or less) resolves nothing, succeeds, and leaves no loader error behind.
    EXPECT_EQ(dlsym(handle, "fyrel_test_multiply"), nullptr);  // Leaves an error pending.
    EXPECT_TRUE(internalLoadSymbols(handle, 0, names, symbols));
    EXPECT_TRUE(internalLoadSymbols(handle, -1, names, symbols));
    EXPECT_EQ(dlerror(), nullptr);

    internalUnloadDll(handle);
    EXPECT_FALSE(isLibraryOpen(FYREL_TEST_LIBRARY_PARTIAL));

    errors = capturedErrors(
        [&] { EXPECT_EQ(internalLoadDll("libfyrel-does-not-exist.so.7"), nullptr); });
    EXPECT_TRUE(errors.contains(u"Can't load libfyrel-does-not-exist.so.7 :"_s))
        << qPrintable(errors);
}

}  // namespace
