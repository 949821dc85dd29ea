/*
 * Points the process's environment at scratch places first and only then builds the application,
 * because Qt picks its platform plugin while that object is constructed.
 */
#include "bench/gui_process.h"

#include "base/gui/gui_application.h"
#include "bench/scratch_address_book.h"

#include <QSettings>
#include <QTemporaryDir>

namespace bench
{

GuiProcess::GuiProcess(int& argc, char** argv, unsigned scratch)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // kScratchAddressBook alone (8 & 7 = 0) leaves dir_ null; the other flags share one folder.
    if (scratch & (kScratchSettings | kScratchDataHome | kScratchConfigHome))
    {
        dir_ = std::make_unique<QTemporaryDir>();
        if (scratch & kScratchDataHome)
            qputenv("XDG_DATA_HOME", dir_->path().toLocal8Bit());
        // Affects only QSettings objects created afterwards, so it precedes the application.
        if (scratch & kScratchSettings)
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path());
        if (scratch & kScratchConfigHome)
            qputenv("XDG_CONFIG_HOME", dir_->path().toLocal8Bit());
    }
    application_ = std::make_unique<GuiApplication>(argc, argv);
    if (scratch & kScratchAddressBook)
        address_book_ = std::make_unique<ScratchAddressBook>();
}

GuiProcess::~GuiProcess()
{
    // The address book closes while the application runs; the folder goes last.
    address_book_.reset();
    // dir_ needs no reset: as the first member declared, it is destroyed last.
    application_.reset();
}

}  // namespace bench
