// Feeds arbitrary bytes, parsed as a system-information reply, to every category page and then
// through the view: no page may crash on whatever a host sends, and each page's report must be
// writable afterwards.

#include "base/serialization.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace
{

SysInfoView* view()
{
    // Built once: the pages are long-lived in the program too, and each reply replaces what the
    // last one left.
    static SysInfoView* const instance = new SysInfoView(nullptr);
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "system_info_pages_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    view();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::system_info::SystemInfo reply;
    if (!parseFromBytes(data, size, &reply))
        return 0;

    // Every page reads its own field whatever the header says.
    for (SysInfoWidget* page : view()->findChildren<SysInfoWidget*>())
    {
        page->setSystemInfo(reply);
        SysInfoReport report;
        page->buildReport(&report);
        report.toString();
    }
    // And the view's own routing by the header.
    view()->onSystemInfo(reply);
    return 0;
}
