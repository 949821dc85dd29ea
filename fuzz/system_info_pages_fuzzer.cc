// Feeds arbitrary bytes, parsed as a system-information reply, to every category page and then
// through the view: no page may crash on whatever a host sends, and each page's report must be
// writable afterwards. The bytes are cut as the session window cuts a reply.

#include "base/serialization.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
// Nothing is written here, but the application object's runtime folder goes in the scratch folder.
#include "fuzz/scratch_files.h"

#include <QApplication>
#include <QByteArray>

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
    // As the session window takes a reply: its lists cut first. A reply that parses still
    // parses once cut, and a cut reply is within every bound.
    const QByteArray payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray cut = SysInfoRequester::cutLists(payload);
    proto::system_info::SystemInfo reply;
    if (!parseFromBytes(cut, &reply))
    {
        proto::system_info::SystemInfo raw;
        if (parseFromBytes(data, size, &raw))
            abort();
        return 0;
    }
    if (SysInfoRequester::cutLists(cut) != cut)
        abort();

    // Every page reads its own field whatever the header says.
    for (SysInfoWidget* page : view()->findChildren<SysInfoWidget*>())
    {
        page->setSystemInfo(reply);
        // A long list goes in over passes of the event loop, which the harness does not run.
        page->finishFill();
        SysInfoReport report;
        page->buildReport(&report);
        report.toString();
    }
    // And the view's own routing by the header.
    view()->onSystemInfo(reply);
    return 0;
}
