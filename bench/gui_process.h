#ifndef BENCH_GUI_PROCESS_H
#define BENCH_GUI_PROCESS_H

#include <QtGlobal>

#include <memory>

class GuiApplication;
class QTemporaryDir;
class ScratchAddressBook;

namespace bench
{

// What of a GUI benchmark's files goes to the process's scratch folder, and whether an address
// book of its own is selected; or-ed together.
enum GuiScratch : unsigned
{
    kScratchNone = 0,
    // QSettings' INI files of the user scope.
    kScratchSettings = 1 << 0,
    // XDG_DATA_HOME: the address books and what else the program keeps as data.
    kScratchDataHome = 1 << 1,
    // XDG_CONFIG_HOME.
    kScratchConfigHome = 1 << 2,
    // A ScratchAddressBook (in a folder of its own), once the application runs.
    kScratchAddressBook = 1 << 3,
};

// The set-up of a GUI benchmark's process, for as long as it lives: the offscreen platform unless
// QT_QPA_PLATFORM names another, the folders |scratch| asks for in a temporary folder, the
// program's application object and, when asked, a scratch address book. |argc| must outlive it.
class GuiProcess
{
public:
    GuiProcess(int& argc, char** argv, unsigned scratch);
    ~GuiProcess();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<GuiApplication> application_;
    std::unique_ptr<ScratchAddressBook> address_book_;

    Q_DISABLE_COPY(GuiProcess)
};

}  // namespace bench

#endif  // BENCH_GUI_PROCESS_H
