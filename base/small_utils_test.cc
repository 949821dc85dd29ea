/*
 * Tests small helpers one at a time: scoped deletion of a QObject, string trimming and length,
 * aligned memory, errno handling, version numbers and the privilege check. The tests share nothing
 * but the process. The last one starts this same binary again as an ordinary user, so the path it
 * takes depends on who runs it.
 */
#include "base/memory/aligned_memory.h"
#include "base/memory/auto_qpointer.h"
#include "base/process_util.h"
#include "base/serialization.h"
#include "base/strings/string_util.h"
#include "base/system_error.h"
#include "base/version_constants.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Deletes at once at the end of its scope; an object that died while held is not deleted twice.
TEST(SmallUtilsTest, AutoQPointerDeletesAtScopeEndUnlessAlreadyGone)
{
    // QPointer turns null when its object is destroyed, so it can still be asked once the holder
    // is gone.
    QPointer<QObject> watched;
    {
        AutoQPointer<QObject> holder(new QObject());
        watched = holder.get();
        ASSERT_TRUE(holder);
    }
    EXPECT_TRUE(watched.isNull());

    QObject parent;
    {
        AutoQPointer<QObject> holder(new QObject(&parent));
        delete holder.get();  // the parent's side deleted it while it "ran"
        EXPECT_FALSE(holder);
        EXPECT_EQ(holder.get(), nullptr);
    }
    EXPECT_TRUE(parent.children().isEmpty());

    AutoQPointer<QObject> holder(new QObject());
    QPointer<QObject> first = holder.get();
    auto* second = new QObject();
    // The holder has to delete the first object itself here, because nothing else owns it.
    holder.reset(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(holder.get(), second);
}

TEST(SmallUtilsTest, StrTrimmed)
{
    EXPECT_EQ(strTrimmed(" \t  "), "");
    EXPECT_EQ(strTrimmed(""), "");
    EXPECT_EQ(strTrimmed("\tword \r\n"), "word");
    EXPECT_EQ(strTrimmed("\v\fa b\v"), "a b");
    EXPECT_EQ(strTrimmed("x"), "x");
}

TEST(SmallUtilsTest, StrLengthCountsUtf16Units)
{
    EXPECT_EQ(strLength(""), 0u);
    EXPECT_EQ(strLength("abc"), 3u);
    // Two UTF-8 bytes give one unit here; the four bytes below give a surrogate pair, hence 2.
    EXPECT_EQ(strLength("\xC3\xA9"), 1u);          // é
    EXPECT_EQ(strLength("\xF0\x9F\x98\x80"), 2u);  // outside the BMP
}

TEST(SmallUtilsTest, AlignedAlloc)
{
    for (size_t alignment : { 16u, 64u, 4096u })
    {
        void* ptr = alignedAlloc(1000, alignment);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(ptr) % alignment, 0u);
        // Plain free() releases the block, so alignedAlloc must return a pointer that free()
        // accepts.
        free(ptr);
    }
}

TEST(SmallUtilsTest, SystemErrorAndScopedClear)
{
    EXPECT_EQ(SystemError(ENOENT).toString(), u"No such file or directory"_s);
    errno = EACCES;
    EXPECT_EQ(SystemError::last().code(), EACCES);
    {
        // The guard sets errno to 0 on entry and puts EACCES back at the end of the scope, over
        // the EINVAL set in between.
        ScopedClearLastErrorBase guard;
        EXPECT_EQ(errno, 0);
        errno = EINVAL;
    }
    EXPECT_EQ(errno, EACCES);
}

TEST(SmallUtilsTest, Versions)
{
    EXPECT_EQ(kCurrentVersion.toString(), u"3.6.1"_s);
    EXPECT_EQ(kMinimumSupportedVersion.toString(), u"3.0.0"_s);
    EXPECT_LT(kVersion_3_0_34, kVersion_3_2_0);
    EXPECT_LT(kVersion_3_3_0, kCurrentVersion);
    EXPECT_EQ(productVersionString(), u"3.6.1."_s + QString::number(buildNumber()));
    // The full commit id, not an abbreviation that may stop being unique.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{40}$"_s).match(gitCommit()).hasMatch())
        << gitCommit().toStdString();
}

TEST(SmallUtilsTest, PrivilegedForRootNotForNobody)
{
    // The child process started below ends up in this branch, since it no longer runs as root.
    if (getuid() != 0)
    {
        EXPECT_FALSE(ProcessUtil::isPrivileged());
        return;
    }
    EXPECT_TRUE(ProcessUtil::isPrivileged());

    // The same check in a process of an ordinary user.
    QProcess process;
    // The filter repeats this test's name and must be renamed with it: a filter that matches
    // nothing runs no test, and the child would still exit with 0.
    test::startAsUser(&process, test::kNobody, QCoreApplication::applicationFilePath(),
                      {u"--gtest_filter=SmallUtilsTest.PrivilegedForRootNotForNobody"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

} // namespace
