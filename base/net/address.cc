/*
 * Splits typed text into host and port and decides whether an address is usable. fromString()
 * walks the text once with a small state machine that only cuts it into pieces, then checks those
 * pieces through NetUtils and QHostAddress. A refused text returns the address that holds just the
 * default port. The constructors check nothing, so isValid() is the test for values built
 * directly.
 */
#include "base/net/address.h"

#include "base/net/net_utils.h"

#include <QHostAddress>

Address::Address(quint16 default_port) : default_port_(default_port) {}

Address::Address(QString host, quint16 port, quint16 default_port)
    : host_(std::move(host)), port_(port), default_port_(default_port)
{
}

bool Address::isValid() const
{
    if (!NetUtils::isValidPort(port_))
        return false;
    return NetUtils::isValidIpAddress(host_) || NetUtils::isValidHostName(host_);
}

// static
Address Address::fromString(const QString& text, quint16 default_port)
{
    const Address failure(default_port);
    if (text.isEmpty())
        return failure;

    enum class State
    {
        HOST,
        IPV6_HOST,
        PORT
    };

    State state = State::HOST;
    QString host;
    QString port;
    // Kept apart from the digits so that "pc-7:" (a colon with no port) is told from "pc-7" (no
    // port at all): the first is refused, the second takes the default port.
    bool has_port = false;
    bool host_done = false;
    const qsizetype size = text.size();

    for (qsizetype i = 0; i < size; ++i)
    {
        const QChar ch = text[i];
        switch (state)
        {
            case State::HOST:
                if (i == 0 && ch == QLatin1Char(':'))
                    return failure;  // An IPv6 address must be written in brackets.
                if (i == 0 && ch == QLatin1Char('['))
                {
                    state = State::IPV6_HOST;
                    break;
                }
                if (ch == QLatin1Char(':'))
                {
                    // "pc-7:80" is cut at i = 4. A bare "fe80::1" is cut there too, and its second
                    // colon then fails the digit check in PORT.
                    host = text.left(i);
                    host_done = true;
                    has_port = true;
                    state = State::PORT;
                    break;
                }
                break;

            case State::IPV6_HOST:
                if (ch == QLatin1Char(']'))
                {
                    if (i == size - 1)
                    {
                        // Leaves out both brackets: in "[::1]" the closing one is at i = 4, so
                        // mid(1, 3) gives "::1".
                        host = text.mid(1, i - 1);
                        host_done = true;
                    }
                    else if (text[i + 1] == QLatin1Char(':'))
                    {
                        host = text.mid(1, i - 1);
                        host_done = true;
                        has_port = true;
                        state = State::PORT;
                        ++i;  // Skip the colon.
                    }
                }
                break;

            case State::PORT:
                if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                    return failure;
                port.append(ch);
                break;
        }

        if (host_done && state == State::IPV6_HOST)
            break;  // "]" was the last character.
    }

    if (state == State::IPV6_HOST && !host_done)
        return failure;  // No closing bracket.
    if (state == State::HOST)
        host = text;

    if (host.isEmpty())
        return failure;

    if (has_port && !NetUtils::isValidPort(port))
        return failure;

    QHostAddress ip;
    const bool is_ip = ip.setAddress(host) && (ip.protocol() == QAbstractSocket::IPv4Protocol ||
                                               ip.protocol() == QAbstractSocket::IPv6Protocol);
    if (!is_ip && !NetUtils::isValidHostName(host))
        return failure;

    // The cast loses nothing, because a typed port has passed isValidPort() above.
    const quint16 result_port = has_port ? static_cast<quint16>(port.toUInt()) : default_port;
    return Address(std::move(host), result_port, default_port);
}
