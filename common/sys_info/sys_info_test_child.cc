// A child process for the screenshots of the system-information pages: it needs the X11 platform
// and a GuiApplication of its own, so it runs apart from the test executable.
//   screenshot <replies dir> <out dir>   gives the view every reply in <replies dir> (one
//       serialised SystemInfo per file), then shows each page in the light and the dark theme
//       and saves sys-info-<page key>-<theme>.png into <out dir>; prints "SAVED" at the end

#include "base/gui/gui_application.h"
#include "common/sys_info/sys_info_view.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QWindow>

#include <cstdio>

namespace
{

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int screenshot(GuiApplication& application, const QString& replies_dir, const QString& out_dir)
{
    SysInfoView view(nullptr);
    const QDir replies(replies_dir);
    for (const QString& name : replies.entryList(QDir::Files, QDir::Name))
    {
        QFile file(replies.filePath(name));
        proto::system_info::SystemInfo reply;
        if (!file.open(QFile::ReadOnly) || !reply.ParseFromString(file.readAll().toStdString()))
        {
            say(QStringLiteral("BAD REPLY ") + name);
            return 1;
        }
        view.onSystemInfo(reply);
    }

    view.resize(990, 703);
    view.move(20, 20);
    view.show();
    QElapsedTimer exposed;
    exposed.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()) && exposed.elapsed() < 5000)
        settle(20);
    if (!view.windowHandle() || !view.windowHandle()->isExposed())
    {
        say(QStringLiteral("NOT EXPOSED"));
        return 1;
    }

    bool ok = true;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application.setTheme(theme);
        for (const SysInfoView::Page& page : view.pages())
        {
            view.showPage(page.key);
            settle(150);
            const QString path =
                QStringLiteral("%1/sys-info-%2-%3.png").arg(out_dir, page.key, theme);
            if (!view.screen()->grabWindow(view.winId()).save(path))
            {
                say(QStringLiteral("NOT SAVED ") + path);
                ok = false;
            }
        }
    }
    say(ok ? QStringLiteral("SAVED") : QStringLiteral("FAILED"));
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    GuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("screenshot"))
        return screenshot(application, args[2], args[3]);
    say(QStringLiteral("usage: screenshot <replies dir> <out dir>"));
    return 2;
}
