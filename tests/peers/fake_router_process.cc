// The fake router as a process of its own, for walk-throughs that drive the client against a
// router it shares nothing with:
//   fake_router_process [--account NAME PASSWORD SESSIONS] [--totp-secret HEX]
//                       [--clients FILE] [--access-log FILE]
// Each --account adds an account (SESSIONS: the access-level bits, 1 administrator); with
// --totp-secret every account has an authenticator with that secret as its second sign-in stage.
// --clients and --access-log name files holding a serialised ClientList and AccessLogList, which
// the monitoring lists serve. Prints "port N" once it listens on 127.0.0.1, and ends with 0 when
// its standard input ends, so it never outlives the program that started it.

#include "tests/peers/fake_router.h"
#include "tests/peers/fake_router_monitor.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

template <class Message>
bool readMessage(const char* path, Message* message)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QFile::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return message->ParseFromArray(bytes.constData(), static_cast<int>(bytes.size()));
}

int usage()
{
    std::fprintf(stderr,
                 "usage: fake_router_process [--account NAME PASSWORD SESSIONS] "
                 "[--totp-secret HEX] [--clients FILE] [--access-log FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    FakeRouter::Options options;
    QByteArray secret;
    auto monitor = std::make_unique<FakeRouterMonitor>();
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--account" && i + 3 < argc)
        {
            bool ok = false;
            const uint32_t sessions = QString::fromLocal8Bit(argv[i + 3]).toUInt(&ok);
            if (!ok)
                return usage();
            options.accounts.push_back({QString::fromLocal8Bit(argv[i + 1]),
                                        QString::fromLocal8Bit(argv[i + 2]),
                                        QStringLiteral("8192"),
                                        sessions,
                                        {}});
            i += 3;
        }
        else if (argument == "--totp-secret" && i + 1 < argc)
        {
            secret = QByteArray::fromHex(argv[++i]);
            if (secret.isEmpty())
                return usage();
        }
        else if (argument == "--clients" && i + 1 < argc)
        {
            proto::router::ClientList list;
            if (!readMessage(argv[++i], &list))
            {
                std::fprintf(stderr, "unreadable client list %s\n", argv[i]);
                return 1;
            }
            monitor->setClients({list.client().begin(), list.client().end()});
        }
        else if (argument == "--access-log" && i + 1 < argc)
        {
            proto::router::AccessLogList list;
            if (!readMessage(argv[++i], &list))
            {
                std::fprintf(stderr, "unreadable access log %s\n", argv[i]);
                return 1;
            }
            monitor->addLogEntries({list.entry().begin(), list.entry().end()});
        }
        else
        {
            return usage();
        }
    }

    if (!secret.isEmpty())
    {
        int64_t user_id = 1;
        for (const auto& account : options.accounts)
        {
            FakeRouter::TwoFactor two_factor;
            two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
            two_factor.secret = secret;
            two_factor.user_id = user_id;
            two_factor.user_guid = "guid-" + account.name.toStdString();
            options.two_factor[account.name.toLower()] = two_factor;
            ++user_id;
        }
    }
    monitor->install(&options);

    FakeRouter router(std::move(options));
    std::printf("port %u\n", static_cast<unsigned>(router.port()));
    std::fflush(stdout);

    char buffer[256];
    while (std::fread(buffer, 1, sizeof(buffer), stdin) > 0)
    {
    }
    return 0;
}
