#include "client/storage/address_book_busy.h"

#include <QThread>

#include <mutex>

namespace
{

std::mutex g_lock;
// Guarded by g_lock. Only one connection at a time holds the write lock, so one writer is named;
// scopes nest.
int g_scopes = 0;
Qt::HANDLE g_writer = nullptr;

}  // namespace

AddressBookBusy::Scope::Scope()
{
    std::lock_guard lock(g_lock);
    const Qt::HANDLE current = QThread::currentThreadId();
    g_writer = current;
    ++g_scopes;
}

AddressBookBusy::Scope::~Scope()
{
    std::lock_guard lock(g_lock);
    if (--g_scopes == 0)
        g_writer = nullptr;
}

// static
bool AddressBookBusy::isBusy()
{
    std::lock_guard lock(g_lock);
    return g_scopes > 0 && g_writer != QThread::currentThreadId();
}
