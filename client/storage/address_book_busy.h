#ifndef CLIENT_STORAGE_ADDRESS_BOOK_BUSY_H
#define CLIENT_STORAGE_ADDRESS_BOOK_BUSY_H

#include <QtGlobal>

// Whether a thread is replacing the whole address book (a restore), for the code on other
// threads that would write to the book meanwhile. Readers go on while it writes (the book keeps
// a write-ahead log), but a writer would wait for the replacement's write lock up to the busy
// time-out and then fail; on the GUI thread that is a frozen window and an error box. Such
// writers ask first and answer at once that the book is being restored.
//
// Process-wide state; every member may be called from any thread. The writer holds a Scope on
// its own thread for as long as its transaction runs.
class AddressBookBusy
{
public:
    class Scope
    {
    public:
        Scope();
        ~Scope();

    private:
        Q_DISABLE_COPY_MOVE(Scope)
    };

    // True while a Scope lives on a thread other than the calling one: the thread holding it
    // writes on as before.
    static bool isBusy();

private:
    AddressBookBusy() = delete;
};

#endif  // CLIENT_STORAGE_ADDRESS_BOOK_BUSY_H
