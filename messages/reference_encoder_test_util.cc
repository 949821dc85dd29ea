/*
 * Runs the Python reference encoder as a child process, turns its output lines of name and
 * hexadecimal bytes into a map, and compares that map with what the builders serialise. A builder
 * runs only when its name comes up in the reference map.
 */
#include "messages/reference_encoder_test_util.h"

#include "tests/support/test_util.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

std::map<std::string, std::string> referenceEncodings(const char* group)
{
    std::map<std::string, std::string> encodings;
    QProcess python;
    python.start(test::python3(),
                 {test::sourceDir() + QStringLiteral("/tests/reference/messages_reference.py"),
                  test::binaryDir(), QString::fromLatin1(group)});
    EXPECT_TRUE(python.waitForFinished(30000)) << group;
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        EXPECT_EQ(parts.size(), 2) << line.toStdString();
        // A malformed line has already failed the check above; the guard only keeps parts[1] from
        // being read when it is not there.
        if (parts.size() == 2)
            encodings[parts[0].toStdString()] = QByteArray::fromHex(parts[1]).toStdString();
    }
    return encodings;
}

void expectSameAsReferenceEncoder(const char* group, const GoldenBuilders& builders)
{
    const std::map<std::string, std::string> encodings = referenceEncodings(group);
    for (const auto& [name, wire] : encodings)
    {
        auto it = builders.find(name);
        ASSERT_NE(it, builders.end()) << name;
        EXPECT_EQ(QByteArray::fromStdString(it->second()).toHex(),
                  QByteArray::fromStdString(wire).toHex())
            << name;
    }
    // The loop looks up reference names only, so this is what catches a builder without a
    // reference entry.
    EXPECT_EQ(encodings.size(), builders.size()) << group;
}
