#ifndef BENCH_SCRATCH_ADDRESS_BOOK_H
#define BENCH_SCRATCH_ADDRESS_BOOK_H

#include <QByteArray>
#include <QTemporaryDir>

// A fresh, unlocked address book in a private data directory, selected for the whole process
// while it exists; for benchmarks whose subject reads the address book on some thread.
class ScratchAddressBook
{
public:
    ScratchAddressBook();
    ~ScratchAddressBook();

private:
    QTemporaryDir dir_;
    QByteArray old_data_home_;

    Q_DISABLE_COPY(ScratchAddressBook)
};

#endif  // BENCH_SCRATCH_ADDRESS_BOOK_H
