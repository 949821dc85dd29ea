/*
 * Reads and resets the process's memory figures through Linux's /proc files.
 */
#include "bench/process_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

double residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 2560 give 10240 KB. A missing field becomes 0.
    return fields.value(1).toDouble() * 4;  // Pages of 4 KiB.
}

double peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void resetPeak()
{
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    // Makes the kernel lower VmHWM, which peakKb() reads, to the current resident size.
    if (clear_refs.open(QIODevice::WriteOnly))
        clear_refs.write("5");
}
