/*
 * Builds the parts the process shares in a fixed order, passes their signals on as its own, and
 * forwards the theme, locale and instance calls to them. Workers are queued by addWorker(); exec()
 * starts them, runs the Qt loop and destroys their manager, and both methods make and register a
 * new manager when the last one is gone. The SVG helpers that render here get their bytes from
 * svgByteArray(), where an empty array means failure, and turn that into a null pixmap, image or
 * icon.
 */
#include "base/gui/gui_application.h"

#include "base/gui/custom_style.h"
#include "base/gui/ink_icon_engine.h"
#include "base/gui/single_instance_guard.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/worker.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace
{

constexpr int kDefaultSmallIconSize = 24;
constexpr int kMinSmallIconSize = 16;
constexpr int kMaxSmallIconSize = 48;

// How long start-up may wait for the desktop portal to say which colour scheme it wants.
constexpr int kPortalTimeoutMs = 500;

}  // namespace

GuiApplication::GuiApplication(int& argc, char** argv)
    : QApplication(argc, argv), worker_manager_(std::make_unique<WorkerManager>())
{
    LOG(LS_INFO) << "Ctor";
    WorkerManager::setApplicationWide(worker_manager_.get());

    instance_guard_ = std::make_unique<SingleInstanceGuard>(
        SingleInstanceGuard::lockDirectoryFor(QDir::tempPath(), ::getuid()),
        SingleInstanceGuard::defaultInstancePrefix());
    // Signal to signal: receivers connect to the application and need not know the guard.
    connect(instance_guard_.get(), &SingleInstanceGuard::sig_messageReceived, this,
            &GuiApplication::sig_messageReceived);

    translations_ = std::make_unique<TranslationManager>();

    // Read before the style and the theme manager are made, because both take the size in their
    // constructors.
    small_icon_size_ = smallIconSizeFromEnvironment();
    // QApplication takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new CustomStyle(small_icon_size_));

    theme_ = std::make_unique<ThemeManager>(small_icon_size_, kPortalTimeoutMs);
    connect(theme_.get(), &ThemeManager::sig_themeChanged, this, &GuiApplication::sig_themeChanged);
}

// theme_ is not reset here. As a member it goes after this body has run, but before the
// QApplication base is destroyed.
GuiApplication::~GuiApplication()
{
    LOG(LS_INFO) << "Dtor";

    // The lock goes first, so a copy started while this one shuts down can take over.
    instance_guard_.reset();
    translations_.reset();

    // When the loop never ran no worker thread was started. Deleted here rather than handed to
    // deleteLater: no event loop is left to run that, and the workers would leak.
    worker_manager_.reset();
}

// static
GuiApplication* GuiApplication::instance()
{
    return qobject_cast<GuiApplication*>(QCoreApplication::instance());
}

qint64 GuiApplication::addWorker(std::unique_ptr<Worker> worker)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Empty once exec() has returned, since exec() drops the manager.
    if (!worker_manager_)
    {
        worker_manager_ = std::make_unique<WorkerManager>();
        // Filling the pointer does not register the manager; code that looks it up through
        // WorkerManager needs this call.
        WorkerManager::setApplicationWide(worker_manager_.get());
    }
    return worker_manager_->add(std::move(worker));
}

// Hides the static QApplication::exec(). A call made through the base class name would run the
// loop without starting the workers.
int GuiApplication::exec()
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!worker_manager_)
    {
        worker_manager_ = std::make_unique<WorkerManager>();
        WorkerManager::setApplicationWide(worker_manager_.get());
    }

    // The workers run before the first event is handled...
    worker_manager_->start();

    // Kept in a variable because the manager must be gone before the return.
    const int result = QApplication::exec();

    // ...and are stopped and joined before the caller sees the loop's result.
    worker_manager_.reset();
    return result;
}

bool GuiApplication::event(QEvent* event)
{
    // This catches palette changes from outside setTheme() too. One theme switch can therefore
    // emit the signal more than once, so receivers must cope with repeats.
    if (event->type() == QEvent::ApplicationPaletteChange)
        Q_EMIT sig_themeChanged();
    return QApplication::event(event);
}

//--------------------------------------------------------------------------------------------------
// Images.

// static
QByteArray GuiApplication::svgByteArray(const QString& path)
{
    // instance() is also null for a plain QApplication, so that case is refused here as well.
    if (!instance())
    {
        LOG(LS_ERROR) << "Invalid application instance";
        return QByteArray();
    }

    QFile file(path);
    if (!file.open(QFile::ReadOnly))
    {
        LOG(LS_ERROR) << "Unable to open svg file:" << path << "(" << file.errorString() << ")";
        return QByteArray();
    }

    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Empty svg file:" << path;
        return QByteArray();
    }

    return bytes;
}

// static
QPixmap GuiApplication::svgPixmap(const QString& path, const QSize& size)
{
    const QByteArray bytes = svgByteArray(path);
    // A missing application, an unreadable file and an empty one all arrive here as an empty
    // array. Returning now also keeps qApp below from being used without an application.
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Empty svg file:" << path;
        return QPixmap();
    }

    // Size 16x16 at ratio 2 gives 32x32 pixels; a width of 15 at ratio 1.5 is 22.5 and rounds to
    // 23.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(static_cast<int>(std::lround(size.width() * ratio)),
                   static_cast<int>(std::lround(size.height() * ratio)));
    // A new pixmap has undefined contents, so parts the drawing leaves out would show garbage.
    pixmap.fill(Qt::transparent);

    QSvgRenderer renderer(bytes);
    QPainter painter(&pixmap);
    // The target is in raw pixels because the pixmap still has ratio 1. Were the ratio set
    // earlier, the painter would scale this rectangle a second time.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();

    // Makes the 32x32 pixels of the example count as 16x16 in layouts.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// static
QIcon GuiApplication::svgIcon(const QString& path, const QSize& size)
{
    return QIcon(svgPixmap(path, size));
}

// static
QIcon GuiApplication::inkIcon(const QString& path)
{
    // QIcon takes ownership of the engine.
    return QIcon(new InkIconEngine(path));
}

// static
QImage GuiApplication::svgImage(const QString& path, const QSize& size)
{
    const QByteArray bytes = svgByteArray(path);
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Empty svg file:" << path;
        return QImage();
    }

    // No pixel ratio is applied: 40x30 stays 40x30 pixels on a dense screen.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QSvgRenderer renderer(bytes);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();

    return image;
}

// static
int GuiApplication::smallIconSizeFromEnvironment()
{
    int size = kDefaultSmallIconSize;
    // Text that is no integer, or is too large for one, reads as 0 and is raised to 16. The
    // default of 24 applies only when the variable is unset, not when it is empty.
    if (qEnvironmentVariableIsSet("FYREL_SMALL_ICON_SIZE"))
        size = qEnvironmentVariableIntValue("FYREL_SMALL_ICON_SIZE");
    return std::clamp(size, kMinSmallIconSize, kMaxSmallIconSize);
}

//--------------------------------------------------------------------------------------------------
// The parts.

QStringList GuiApplication::availableThemes() const
{
    return theme_->availableThemes();
}

// static
QString GuiApplication::themeName(const QString& theme)
{
    return ThemeManager::themeName(theme);
}

void GuiApplication::setTheme(const QString& theme)
{
    theme_->setTheme(theme);
}

QStyle* GuiApplication::createBaseStyle(bool dark)
{
    return theme_->createBaseStyle(dark);
}

// static
QPalette GuiApplication::createDarkPalette()
{
    return ThemeManager::createDarkPalette();
}

GuiApplication::ColorScheme GuiApplication::colorScheme() const
{
    return theme_->colorScheme();
}

GuiApplication::ColorScheme GuiApplication::colorSchemeOverride() const
{
    return theme_->colorSchemeOverride();
}

GuiApplication::ColorScheme GuiApplication::desktopColorScheme() const
{
    return theme_->desktopColorScheme();
}

GuiApplication::LocaleList GuiApplication::localeList() const
{
    return translations_->localeList();
}

QString GuiApplication::resolveLocale(const QString& locale) const
{
    return translations_->resolveLocale(locale);
}

void GuiApplication::setLocale(const QString& locale)
{
    translations_->setLocale(locale);
}

void GuiApplication::removeTranslators()
{
    translations_->removeTranslators();
}

QString GuiApplication::currentLocale() const
{
    return translations_->currentLocale();
}

// The key is the end of the server name and so of the lock path; set it before isRunning(). An
// empty key releases the lock.
void GuiApplication::setInstanceKey(const QString& key)
{
    instance_guard_->setInstanceKey(key);
}

// After a false result this process holds the lock for the key, and asking again still gives
// false.
bool GuiApplication::isRunning()
{
    return instance_guard_->isRunning();
}

bool GuiApplication::hasInstance(const QString& key) const
{
    return instance_guard_->hasInstance(key);
}

QString GuiApplication::lockDirectory() const
{
    return instance_guard_->lockDirectory();
}

QString GuiApplication::serverName() const
{
    return instance_guard_->serverName();
}

// Does nothing when this process is itself the first copy.
void GuiApplication::sendMessage(const QByteArray& message)
{
    instance_guard_->sendMessage(message);
}
