// A child process for the GUI tests. What it checks is process-wide (the single-instance lock
// and socket, the screens' pixel ratio, the X11 platform, a desktop portal on the bus), so each
// case starts this program in the role it needs:
//   serve <key>            first copy: holds the lock, prints "LISTENING", then "RECEIVED <n>
//                          <md5>" per message, until its standard input closes
//   send <key> <n|activate> second copy: exits 0 after sending, 4 when it found no first copy
//   pixmap                 prints the pixmap that svgPixmap makes for 16x16
//   screenshot <dir>       shows a window in the light and the dark theme, grabs light.png and
//                          dark.png from the X server
//   plain                  a plain QApplication asks for an image (exits 0 when refused)
//   portal <value>         a desktop portal with the colour-scheme setting <value>; each line
//                          "set <value>" on standard input changes it and emits the signal

#include "base/gui/gui_application.h"
#include "base/gui/single_instance_guard.h"
#include "base/logging.h"
#include "tests/support/server_grab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWindow>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Quits the loop when the test closes our standard input; feeds each line to |on_line|.
void watchStdin(QObject* context, const std::function<void(const QByteArray&)>& on_line)
{
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, context);
    auto* pending = new QByteArray();
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [=]()
                     {
                         char buffer[256];
                         const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
                         if (count <= 0)
                         {
                             notifier->setEnabled(false);
                             delete pending;
                             QCoreApplication::quit();
                             return;
                         }
                         pending->append(buffer, count);
                         qsizetype end;
                         while ((end = pending->indexOf('\n')) >= 0)
                         {
                             const QByteArray line = pending->left(end);
                             pending->remove(0, end + 1);
                             on_line(line);
                         }
                     });
}

int serve(GuiApplication& application, const QString& key)
{
    application.setInstanceKey(key);
    if (application.isRunning())
    {
        say(u"RUNNING"_s);
        return 3;
    }

    QObject::connect(
        &application, &GuiApplication::sig_messageReceived,
        [](const QByteArray& message)
        {
            say(QStringLiteral("RECEIVED %1 %2")
                    .arg(message.size())
                    .arg(QString::fromLatin1(
                        QCryptographicHash::hash(message, QCryptographicHash::Md5).toHex())));
        });
    watchStdin(&application, [](const QByteArray&) {});
    say(u"LISTENING"_s);
    return application.exec();
}

int send(GuiApplication& application, const QString& key, const QString& what)
{
    application.setInstanceKey(key);
    if (!application.isRunning())
    {
        say(u"FIRST"_s);
        return 4;
    }

    const QByteArray message = what == QLatin1String("activate")
                                   ? QByteArray(SingleInstanceGuard::kActivateWindow)
                                   : QByteArray(what.toInt(), 'x');
    application.sendMessage(message);
    return 0;
}

int pixmap()
{
    const QPixmap result =
        GuiApplication::svgPixmap(QStringLiteral(":/img/application.svg"), QSize(16, 16));
    say(QStringLiteral("%1x%2@%3 %4x%5")
            .arg(result.width())
            .arg(result.height())
            .arg(result.devicePixelRatio())
            .arg(result.deviceIndependentSize().width())
            .arg(result.deviceIndependentSize().height()));
    return 0;
}

bool waitExposed(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (window->windowHandle() && window->windowHandle()->isExposed() && timer.elapsed() > 300)
            return true;
    }
    return false;
}

int screenshot(GuiApplication& application, const QString& dir)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Themes"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Theme preview")));
    layout->addWidget(new QLineEdit(QStringLiteral("Editable text")));
    auto* disabled = new QLineEdit(QStringLiteral("Disabled text"));
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    auto* combo_box = new QComboBox();
    combo_box->addItems(application.availableThemes());
    layout->addWidget(combo_box);
    layout->addWidget(new QCheckBox(QStringLiteral("Check box")));
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    window.resize(320, 240);
    window.move(10, 10);

    application.setTheme(QStringLiteral("light"));
    window.show();

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application.setTheme(theme);
        if (!waitExposed(&window))
        {
            say(u"NOT EXPOSED"_s);
            return 5;
        }
        const QPixmap shot = test::grabFromServer(&window);
        if (shot.isNull() || !shot.save(dir + QLatin1Char('/') + theme + QStringLiteral(".png")))
        {
            say(u"NOT SAVED"_s);
            return 6;
        }
    }
    say(u"SAVED"_s);
    return 0;
}

// Plays the settings interface of the desktop portal.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(uint value) : value_(value) {}

    void change(uint value)
    {
        value_ = value;
        Q_EMIT SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                              QStringLiteral("color-scheme"), QDBusVariant(value_));
    }

public Q_SLOTS:
    QDBusVariant Read(const QString& name_space, const QString& key)
    {
        Q_UNUSED(name_space);
        Q_UNUSED(key);
        // Read wraps the value twice: a variant holding the variant of the setting.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value_)));
    }

Q_SIGNALS:
    void SettingChanged(const QString& name_space, const QString& key, const QDBusVariant& value);

private:
    uint value_;
};

int portal(GuiApplication& application, uint value)
{
    FakePortal fake(value);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &fake,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
    {
        say(u"NO BUS"_s);
        return 7;
    }

    watchStdin(&application,
               [&fake](const QByteArray& line)
               {
                   if (line == "other")
                   {
                       Q_EMIT fake.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                                  QStringLiteral("accent-color"), QDBusVariant(1u));
                       say(u"CHANGED"_s);
                   }
                   else if (line.startsWith("set "))
                   {
                       fake.change(line.mid(4).toUInt());
                       say(u"CHANGED"_s);
                   }
               });
    say(u"PORTAL"_s);
    return application.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool logging_started = initLogging();

    int result = 2;
    if (argc == 2 && QByteArray(argv[1]) == "plain")
    {
        // An application object of another class: the image helpers must refuse.
        QApplication application(argc, argv);
        result =
            GuiApplication::svgByteArray(QStringLiteral(":/img/application.svg")).isEmpty() ? 0 : 1;
    }
    else
    {
        GuiApplication application(argc, argv);
        const QStringList args = QCoreApplication::arguments();
        const QString mode = args.value(1);

        if (mode == QLatin1String("serve") && args.size() == 3)
            result = serve(application, args[2]);
        else if (mode == QLatin1String("send") && args.size() == 4)
            result = send(application, args[2], args[3]);
        else if (mode == QLatin1String("pixmap"))
            result = pixmap();
        else if (mode == QLatin1String("screenshot") && args.size() == 3)
            result = screenshot(application, args[2]);
        else if (mode == QLatin1String("portal") && args.size() == 3)
            result = portal(application, args[2].toUInt());
        else
            say(u"USAGE"_s);
    }

    if (logging_started)
        shutdownLogging();
    return result;
}

#include "gui_application_test_child.moc"
