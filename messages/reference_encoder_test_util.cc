#include "messages/reference_encoder_test_util.h"

#include "tests/support/test_util.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

void expectSameAsReferenceEncoder(const char* group, const GoldenBuilders& builders)
{
    QProcess python;
    python.start(test::python3(),
                 {test::sourceDir() + QStringLiteral("/tests/reference/messages_reference.py"),
                  test::binaryDir(), QString::fromLatin1(group)});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    size_t seen = 0;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const std::string name = parts[0].toStdString();
        auto it = builders.find(name);
        ASSERT_NE(it, builders.end()) << name;
        EXPECT_EQ(QByteArray::fromStdString(it->second()).toHex(), parts[1]) << name;
        ++seen;
    }
    EXPECT_EQ(seen, builders.size()) << group;
}
