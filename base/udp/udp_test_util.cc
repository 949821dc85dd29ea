#include "base/udp/udp_test_util.h"

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "tests/support/test_util.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace udp_test {

AsioPump::AsioPump()
{
    QObject::connect(&timer_, &QTimer::timeout, [this]() {
        if (context_.stopped())
            context_.restart();
        context_.poll();
    });
    timer_.start(1);
}

size_t AsioPump::pollOne()
{
    // A poll that found no work at all leaves the context stopped.
    if (context_.stopped())
        context_.restart();
    return context_.poll_one();
}

PeerProcess::PeerProcess(const QString& script, const QStringList& arguments)
{
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this]() { readOutput(); });
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(test::python3(),
                   QStringList() << test::sourceDir() + u"/tests/peers/"_s + script << arguments);
}

PeerProcess::~PeerProcess()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

void PeerProcess::readOutput()
{
    while (process_.canReadLine())
    {
        QString line = QString::fromUtf8(process_.readLine()).trimmed();
        output_ += line + u"\n"_s;
        if (line.startsWith(u"RECV "_s))
            received_.append(QByteArray::fromHex(line.mid(5).toLatin1()));
    }
}

bool PeerProcess::waitReady(std::chrono::milliseconds timeout)
{
    return test::waitFor(
               [this]()
               {
                   readOutput();
                   return output_.contains(u"READY"_s) || process_.state() == QProcess::NotRunning;
               },
               timeout) &&
           output_.contains(u"READY"_s);
}

void PeerProcess::drainPipe()
{
    // Takes whatever is in the pipe now; returns at once when it is empty.
    while (process_.state() == QProcess::Running && process_.waitForReadyRead(0))
    {
    }
    readOutput();
}

QList<QByteArray> PeerProcess::received()
{
    drainPipe();
    return received_;
}

bool PeerProcess::waitForDatagrams(int count, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    for (;;)
    {
        drainPipe();
        if (received_.size() >= count)
            return true;
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return false;
        process_.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
}

QString randomLoopbackAddress()
{
    QRandomGenerator* random = QRandomGenerator::global();
    return u"127.%1.%2.%3"_s.arg(random->bounded(1, 255))
        .arg(random->bounded(1, 255))
        .arg(random->bounded(2, 254));
}

namespace {

QString firstExisting(std::initializer_list<const char*> paths, const QString& fallback)
{
    for (const char* path : paths)
    {
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    }
    return fallback;
}

} // namespace

bool ip(const QString& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(firstExisting({"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}, u"ip"_s),
                  arguments.split(u' '));
    process.waitForFinished(5000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        ADD_FAILURE() << "ip " << arguments.toStdString() << ": "
                      << process.readAll().toStdString();
        return false;
    }
    return true;
}

bool insideNetworkNamespace()
{
    return qEnvironmentVariable("FYREL_UDP_NETNS") == u"1"_s;
}

bool setUpGatewayNetwork()
{
    static bool network_ready = false;
    if (network_ready)
        return true;
    network_ready = ip(u"link set lo up"_s) && ip(u"link add v0 type veth peer name v1"_s) &&
                    ip(u"addr add %1/24 dev v0"_s.arg(kLocalAddress)) &&
                    ip(u"addr add %1/24 dev v1"_s.arg(kGatewayAddress)) &&
                    ip(u"link set v0 up"_s) && ip(u"link set v1 up"_s) &&
                    ip(u"route add default via %1 dev v0"_s.arg(kGatewayAddress));
    return network_ready;
}

void runInNetworkNamespace(const QString& binary, const QString& filter)
{
    const QString unshare = firstExisting({"/usr/bin/unshare", "/bin/unshare"}, QString());
    ASSERT_FALSE(unshare.isEmpty()) << "unshare (util-linux) is missing";

    QProcess probe;
    probe.start(unshare, {u"-rn"_s, u"true"_s});
    probe.waitForFinished(10000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "this machine does not allow network namespaces";

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FYREL_UDP_NETNS"_s, u"1"_s);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(unshare,
                  {u"-rn"_s, test::binaryDir() + u"/"_s + binary, u"--gtest_filter="_s + filter});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ]"_s)) << output.toStdString();
    EXPECT_FALSE(output.contains(u"SKIPPED"_s)) << output.toStdString();
}

CipherPair makeCipherPair()
{
    QByteArray key(32, 0);
    QByteArray iv(12, 0);
    Random::fillBuffer(key.data(), key.size());
    Random::fillBuffer(iv.data(), iv.size());
    CipherPair pair;
    pair.encryptor = DatagramEncryptor::create(SecureByteArray(key), iv);
    pair.decryptor = DatagramDecryptor::create(SecureByteArray(key), iv);
    return pair;
}

} // namespace udp_test
