#include "base/gui/gui_application.h"

#include "base/gui/custom_style.h"
#include "base/gui/desktop_color_scheme.h"
#include "base/logging.h"
#include "base/threading/worker.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QLockFile>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

const char GuiApplication::kActivateWindow[] = "activate_window";
const char GuiApplication::kOkMessage[] = "OK";
const char GuiApplication::kTranslationsDir[] = ":/tr/";

namespace
{

constexpr int kDefaultSmallIconSize = 24;
constexpr int kMinSmallIconSize = 16;
constexpr int kMaxSmallIconSize = 48;

constexpr int kConnectTimeoutMs = 1000;
constexpr int kConnectRetryDelayMs = 500;
constexpr int kConnectTries = 3;
constexpr int kTransferTimeoutMs = 1500;
constexpr int kDisconnectTimeoutMs = 1000;
constexpr int kMaxPendingConnections = 25;

// How long start-up may wait for the desktop portal to say which colour scheme it wants.
constexpr int kPortalTimeoutMs = 500;

const QString kThemeAuto = QStringLiteral("auto");
const QString kThemeLight = QStringLiteral("light");
const QString kThemeDark = QStringLiteral("dark");

bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

GuiApplication::GuiApplication(int& argc, char** argv)
    : QApplication(argc, argv), worker_manager_(new WorkerManager())
{
    LOG(LS_INFO) << "Ctor";

    const uint uid = ::getuid();
    const QString uid_text = QString::number(uid);

    lock_dir_ = lockDirectoryFor(QDir::tempPath(), uid);
    lock_dir_private_ = makePrivateDirectory(lock_dir_, uid);
    if (!lock_dir_private_)
        LOG(LS_ERROR) << "Lock directory is not private to this user:" << lock_dir_;

    const QByteArray path_hash = QCryptographicHash::hash(
        QCoreApplication::applicationFilePath().toLower().toUtf8(), QCryptographicHash::Md5);
    instance_prefix_ = QString::fromLatin1(path_hash.toHex()) + uid_text;
    setInstanceKey(QString());

    const QStringList files = QDir(QString::fromLatin1(kTranslationsDir))
                                  .entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Unsorted);
    translations_ = scanTranslationFiles(files);

    small_icon_size_ = smallIconSizeFromEnvironment();
    QApplication::setStyle(new CustomStyle(small_icon_size_));

    // Whether the platform's own palette is dark; the fallback when the desktop portal says
    // nothing, read before any theme replaces the application palette.
    platform_palette_dark_ = isDarkPalette(QGuiApplication::palette());

    desktop_color_scheme_ =
        new DesktopColorScheme(QDBusConnection::sessionBus(), kPortalTimeoutMs, this);
    connect(desktop_color_scheme_, &DesktopColorScheme::sig_changed, this,
            &GuiApplication::onDesktopColorSchemeChanged);
}

GuiApplication::~GuiApplication()
{
    LOG(LS_INFO) << "Dtor";

    // The lock goes first, so a copy started while this one shuts down can take over.
    lock_file_.reset();
    removeTranslators();

    // The loop never ran, so no worker thread was started. Deleted here rather than handed to
    // deleteLater: no event loop is left to run that, and the workers would leak.
    delete worker_manager_;
}

// static
GuiApplication* GuiApplication::instance()
{
    return qobject_cast<GuiApplication*>(QCoreApplication::instance());
}

qint64 GuiApplication::addWorker(std::unique_ptr<Worker> worker)
{
    if (!worker_manager_)
    {
        worker_manager_ = new WorkerManager();
        worker_count_ = 0;
    }
    worker_manager_->add(std::move(worker));
    return ++worker_count_;
}

int GuiApplication::exec()
{
    if (!worker_manager_)
    {
        worker_manager_ = new WorkerManager();
        worker_count_ = 0;
    }

    // The workers run before the first event is handled...
    worker_manager_->start();

    const int result = QApplication::exec();

    // ...and are stopped and joined before the caller sees the loop's result.
    delete worker_manager_;
    return result;
}

bool GuiApplication::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        emit sig_themeChanged();
    return QApplication::event(event);
}

//--------------------------------------------------------------------------------------------------
// Images.

// static
QByteArray GuiApplication::svgByteArray(const QString& path)
{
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
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Empty svg file:" << path;
        return QPixmap();
    }

    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(static_cast<int>(std::lround(size.width() * ratio)),
                   static_cast<int>(std::lround(size.height() * ratio)));
    pixmap.fill(Qt::transparent);

    QSvgRenderer renderer(bytes);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();

    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// static
QIcon GuiApplication::svgIcon(const QString& path, const QSize& size)
{
    return QIcon(svgPixmap(path, size));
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
    if (qEnvironmentVariableIsSet("FYREL_SMALL_ICON_SIZE"))
        size = qEnvironmentVariableIntValue("FYREL_SMALL_ICON_SIZE");
    return std::clamp(size, kMinSmallIconSize, kMaxSmallIconSize);
}

//--------------------------------------------------------------------------------------------------
// Themes.

QStringList GuiApplication::availableThemes() const
{
    return {kThemeAuto, kThemeLight, kThemeDark};
}

// static
QString GuiApplication::themeName(const QString& theme)
{
    if (theme == kThemeDark)
        return tr("Dark");
    if (theme == kThemeLight)
        return tr("Light");
    return tr("Auto");
}

void GuiApplication::setTheme(const QString& theme)
{
    LOG(LS_INFO) << "Set theme:" << theme;

    const bool dark =
        theme == kThemeDark || (theme == kThemeAuto && colorScheme() == ColorScheme::DARK);

    QApplication::setPalette(QPalette());
    doReplaceBaseStyle(createBaseStyle(dark));

    theme_ = theme;
    if (theme == kThemeAuto)
        color_scheme_override_ = ColorScheme::UNKNOWN;
    else if (theme == kThemeDark)
        color_scheme_override_ = ColorScheme::DARK;
    else
        color_scheme_override_ = ColorScheme::LIGHT;

    doApplyPalette();
    emit sig_themeChanged();
}

QStyle* GuiApplication::createBaseStyle(bool /* dark */)
{
    // Fusion draws from the palette alone, so one style serves both schemes.
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// static
QPalette GuiApplication::createDarkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor grey(127, 127, 127);
    const QColor blue(42, 130, 218);

    QPalette palette;

    palette.setColor(QPalette::All, QPalette::Window, window);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Base, base);
    palette.setColor(QPalette::All, QPalette::AlternateBase, window);
    palette.setColor(QPalette::All, QPalette::Button, window);
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    palette.setColor(QPalette::All, QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::All, QPalette::PlaceholderText, grey);
    palette.setColor(QPalette::All, QPalette::ToolTipBase, window);
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Link, blue);
    palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(128, 90, 220));
    // Qt 6.4 has no accent role; widgets that want the accent colour take the highlight.
    palette.setColor(QPalette::All, QPalette::Highlight, blue);
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::All, QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::All, QPalette::Midlight, QColor(67, 67, 67));
    palette.setColor(QPalette::All, QPalette::Mid, QColor(42, 42, 42));
    palette.setColor(QPalette::All, QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::All, QPalette::Shadow, QColor(20, 20, 20));

    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(42, 42, 42));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Link, grey);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(80, 80, 80));

    return palette;
}

GuiApplication::ColorScheme GuiApplication::colorScheme() const
{
    if (color_scheme_override_ != ColorScheme::UNKNOWN)
        return color_scheme_override_;
    return desktopColorScheme();
}

GuiApplication::ColorScheme GuiApplication::desktopColorScheme() const
{
    switch (desktop_color_scheme_->preference())
    {
        case DesktopColorScheme::Preference::PREFER_DARK:
            return ColorScheme::DARK;
        case DesktopColorScheme::Preference::PREFER_LIGHT:
            return ColorScheme::LIGHT;
        case DesktopColorScheme::Preference::NO_PREFERENCE:
            break;
    }
    return platform_palette_dark_ ? ColorScheme::DARK : ColorScheme::LIGHT;
}

void GuiApplication::onDesktopColorSchemeChanged()
{
    if (theme_ != kThemeAuto)
        return;

    doApplyPalette();
    // The palette may well stay as it is (a platform palette that ignores the portal), but
    // listeners still have to know that the desktop changed its mind.
    emit sig_themeChanged();
}

void GuiApplication::doApplyPalette()
{
    if (color_scheme_override_ == ColorScheme::DARK)
    {
        QApplication::setPalette(createDarkPalette());
        return;
    }

    if (color_scheme_override_ == ColorScheme::UNKNOWN && !platform_palette_dark_ &&
        desktopColorScheme() == ColorScheme::DARK)
    {
        // The desktop wants dark colours but the platform's palette is light, and Fusion in
        // Qt 6.4 cannot derive a dark palette from the scheme by itself.
        QApplication::setPalette(createDarkPalette());
        return;
    }

    QApplication::setPalette(QPalette());
}

void GuiApplication::doReplaceBaseStyle(QStyle* base_style)
{
    QProxyStyle* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    if (!proxy)
    {
        // Someone installed another style over ours; put ours back with the new base.
        QApplication::setStyle(new CustomStyle(small_icon_size_, base_style));
        return;
    }

    // What QApplication::setStyle does for a new style; replacing the base behind the same
    // proxy needs the widgets re-polished by hand.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
    {
        if (widget->testAttribute(Qt::WA_WState_Polished))
            proxy->unpolish(widget);
    }
    proxy->unpolish(this);

    proxy->setBaseStyle(base_style);

    proxy->polish(this);
    for (QWidget* widget : widgets)
    {
        if (!widget->testAttribute(Qt::WA_WState_Polished))
            continue;
        proxy->polish(widget);
        QEvent style_change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &style_change);
        widget->update();
    }
}

//--------------------------------------------------------------------------------------------------
// Locales and translations.

// static
QString GuiApplication::localeCodeOfFile(const QString& file_name)
{
    const QString name = file_name.chopped(std::min<qsizetype>(3, file_name.size()));
    if (name.size() >= 2 && name.right(2).isUpper())
        return name.right(5);
    return name.right(2);
}

// static
GuiApplication::TranslationMap GuiApplication::scanTranslationFiles(const QStringList& file_names)
{
    TranslationMap translations;
    for (const QString& file_name : file_names)
    {
        const QString locale = localeCodeOfFile(file_name);
        LOG(LS_TRACE) << "Added:" << file_name << locale;
        translations[locale].append(file_name);
    }
    return translations;
}

// static
GuiApplication::LocaleList GuiApplication::localeListOf(const TranslationMap& translations)
{
    QStringList codes{QStringLiteral("en")};
    codes.append(translations.keys());

    LocaleList list;
    for (const QString& code : std::as_const(codes))
    {
        const QLocale locale(code);
        QString name = QLocale::languageToString(locale.language());
        if (code.size() != 2)
            name += QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + ")";
        list.append({code, name});
    }

    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b)
              { return QString::compare(a.second, b.second, Qt::CaseInsensitive) < 0; });
    return list;
}

// static
QString GuiApplication::resolveLocaleIn(const TranslationMap& translations, const QString& locale)
{
    if (translations.contains(locale))
        return locale;

    qsizetype separator = locale.indexOf(QLatin1Char('-'));
    if (separator < 0)
        separator = locale.indexOf(QLatin1Char('_'));
    if (separator > 0)
    {
        const QString language = locale.left(separator);
        if (translations.contains(language))
            return language;
    }

    return QStringLiteral("en");
}

GuiApplication::LocaleList GuiApplication::localeList() const
{
    return localeListOf(translations_);
}

QString GuiApplication::resolveLocale(const QString& locale) const
{
    return resolveLocaleIn(translations_, locale);
}

void GuiApplication::setLocale(const QString& locale)
{
    removeTranslators();

    LOG(LS_INFO) << "Install translators for:" << locale;
    current_locale_ = locale;

    const auto files = translations_.constFind(locale);
    if (files == translations_.constEnd())
        return;

    for (const QString& file_name : *files)
    {
        QTranslator* translator = new QTranslator();
        if (translator->load(file_name, QString::fromLatin1(kTranslationsDir)) &&
            QCoreApplication::installTranslator(translator))
        {
            translators_.append(translator);
        }
        else
        {
            delete translator;
        }
    }
}

void GuiApplication::removeTranslators()
{
    LOG(LS_INFO) << "Cleanup translators";

    for (QTranslator* translator : std::as_const(translators_))
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators_.clear();
}

//--------------------------------------------------------------------------------------------------
// Single instance.

// static
QString GuiApplication::lockDirectoryFor(const QString& temp_path, uint uid)
{
    QString dir = temp_path;
    if (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))
        dir.chop(1);
    // A directory of our own: the temporary directory is shared with every other user, and a
    // lock or socket another user can create or remove would decide whether we start.
    return dir + QStringLiteral("/fyrel-") + QString::number(uid);
}

// static
bool GuiApplication::makePrivateDirectory(const QString& path, uint uid)
{
    const QByteArray native = QFile::encodeName(path);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
    {
        PLOG(LS_ERROR) << "Unable to create directory" << path;
        return false;
    }

    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
    {
        PLOG(LS_ERROR) << "Unable to read directory" << path;
        return false;
    }

    if (!S_ISDIR(info.st_mode) || info.st_uid != uid)
    {
        LOG(LS_ERROR) << "Not a directory of this user:" << path;
        return false;
    }

    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
    {
        PLOG(LS_ERROR) << "Unable to restrict directory" << path;
        return false;
    }

    return true;
}

QString GuiApplication::lockFilePath(const QString& server_name) const
{
    return lock_dir_ + QLatin1Char('/') + server_name + QStringLiteral(".lock");
}

QString GuiApplication::serverPath() const
{
    return lock_dir_ + QLatin1Char('/') + server_name_;
}

void GuiApplication::setInstanceKey(const QString& key)
{
    if (server_)
    {
        server_->close();
        // This may run from a slot of sig_messageReceived, inside the server's own signal.
        server_->deleteLater();
        server_ = nullptr;
    }

    server_name_ = instance_prefix_ + key;
    lock_file_ = std::make_unique<QLockFile>(lockFilePath(server_name_));
}

bool GuiApplication::isRunning()
{
    if (!lock_dir_private_)
    {
        // Without a private directory there is nothing trustworthy to lock; run as the only
        // copy rather than refuse to start.
        LOG(LS_ERROR) << "Single-instance guard unavailable in" << lock_dir_;
        return false;
    }

    if (lock_file_->isLocked())
        return false;

    if (!lock_file_->tryLock(0))
    {
        if (lock_file_->error() == QLockFile::LockFailedError)
        {
            LOG(LS_INFO) << "Application already running";
            return true;
        }

        // Only a lock that another live process holds means another copy runs.
        LOG(LS_ERROR) << "Unable to take the lock file" << lockFilePath(server_name_)
                      << "error:" << static_cast<int>(lock_file_->error());
        return false;
    }

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxPendingConnections);

    // We hold the lock, so a socket file still there was left by a copy that died.
    QLocalServer::removeServer(serverPath());

    if (!server_->listen(serverPath()))
    {
        LOG(LS_ERROR) << "IPC server is not running on channel" << server_->serverName() << ":"
                      << server_->errorString();
    }
    else
    {
        connect(server_, &QLocalServer::newConnection, this, &GuiApplication::onNewConnection);
    }

    return false;
}

bool GuiApplication::hasInstance(const QString& key) const
{
    if (!lock_dir_private_)
        return false;

    QLockFile lock_file(lockFilePath(instance_prefix_ + key));
    if (lock_file.tryLock(0))
    {
        lock_file.unlock();
        return false;
    }
    return lock_file.error() == QLockFile::LockFailedError;
}

void GuiApplication::sendMessage(const QByteArray& message)
{
    if (server_)
    {
        LOG(LS_ERROR) << "Attempt to send a message from the first instance of the application";
        return;
    }

    QLocalSocket socket;
    for (int attempt = 1; attempt <= kConnectTries; ++attempt)
    {
        socket.connectToServer(serverPath(), QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs))
            break;
        if (attempt < kConnectTries)
            QThread::msleep(kConnectRetryDelayMs);
    }

    if (socket.state() != QLocalSocket::ConnectedState)
    {
        LOG(LS_ERROR) << "Could not connect to server";
        return;
    }

    QDataStream stream(&socket);
    stream.writeBytes(message.constData(), static_cast<uint>(message.size()));

    while (socket.bytesToWrite() > 0)
    {
        if (!socket.waitForBytesWritten(kTransferTimeoutMs))
        {
            LOG(LS_ERROR) << "Timeout when sending a message";
            return;
        }
    }

    if (!socket.waitForReadyRead(kTransferTimeoutMs))
    {
        LOG(LS_ERROR) << "Timeout when reading a message";
        return;
    }

    const QByteArray status = socket.read(2);
    if (status != kOkMessage)
        LOG(LS_ERROR) << "Unknown status code";
}

void GuiApplication::onNewConnection()
{
    if (!server_)
        return;

    std::unique_ptr<QLocalSocket> socket(server_->nextPendingConnection());
    if (!socket)
    {
        LOG(LS_ERROR) << "Invalid socket";
        return;
    }

    QDataStream stream(socket.get());

    while (socket->state() != QLocalSocket::UnconnectedState)
    {
        if (socket->bytesAvailable() < 4)
        {
            if (!socket->waitForReadyRead(kTransferTimeoutMs))
            {
                LOG(LS_ERROR) << "Timed out waiting for the message header";
                break;
            }
            continue;
        }

        qint32 length = 0;
        stream >> length;
        if (length < 1 || length > kMaxMessageSize)
        {
            LOG(LS_ERROR) << "Message has an incorrect size:" << length;
            break;
        }

        QByteArray buffer(length, Qt::Uninitialized);
        qint32 received = 0;
        bool failed = false;
        while (received < length)
        {
            const int read = stream.readRawData(buffer.data() + received, length - received);
            if (read < 0)
            {
                LOG(LS_ERROR) << "Could not read message";
                failed = true;
                break;
            }
            received += read;

            if (received < length && !socket->waitForReadyRead(kTransferTimeoutMs) &&
                socket->bytesAvailable() == 0)
            {
                LOG(LS_ERROR) << "Incomplete message:" << (length - received)
                              << "byte(s) not received";
                failed = true;
                break;
            }
        }
        if (failed)
            break;

        socket->write(kOkMessage, 2);
        socket->waitForBytesWritten(kTransferTimeoutMs);
        socket->waitForDisconnected(kDisconnectTimeoutMs);
        emit sig_messageReceived(buffer);
        break;
    }
}
