#ifndef BASE_GUI_GUI_APPLICATION_H
#define BASE_GUI_GUI_APPLICATION_H

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class DesktopColorScheme;
class Worker;
class WorkerManager;
class QLocalServer;
class QLockFile;
class QStyle;
class QTranslator;

// The application object of every GUI process. It keeps what the whole process shares: the
// application-wide workers, the application style, the theme, the translators, the guard that
// keeps one process per address book, and the helpers that turn built-in SVG images into
// pixmaps and icons.
//
// Lives on the GUI thread; owned by the entry point for the whole life of the process.
class GuiApplication : public QApplication
{
    Q_OBJECT

public:
    // How the desktop (or the user, through the theme) wants the colours to look.
    enum class ColorScheme
    {
        UNKNOWN = 0,
        LIGHT = 1,
        DARK = 2
    };

    GuiApplication(int& argc, char** argv);
    ~GuiApplication() override;

    // Null when there is no application object or it is not a GuiApplication.
    static GuiApplication* instance();

    // Runs the event loop. The application-wide workers start before the first event and are
    // stopped and joined before this returns.
    int exec();

    // Hands |worker| to the application-wide manager and returns the key the manager stored it
    // under. GUI thread only, and only before exec() starts the workers (the manager ends the
    // process otherwise). After exec() has returned, a new manager is made for a later exec().
    qint64 addWorker(std::unique_ptr<Worker> worker);

    // Built-in images. Each call reads and renders the file again; no cache.
    static QByteArray svgByteArray(const QString& path);
    // Rendered for |size| in device-independent pixels at the screens' pixel density.
    static QPixmap svgPixmap(const QString& path, const QSize& size);
    static QIcon svgIcon(const QString& path, const QSize& size);
    // Rendered into exactly |size| pixels.
    static QImage svgImage(const QString& path, const QSize& size);

    // The small icon size of the application style: FYREL_SMALL_ICON_SIZE (C integer syntax)
    // clamped to 16..48, 24 when unset.
    static int smallIconSizeFromEnvironment();
    int smallIconSize() const { return small_icon_size_; }

    // Themes: "auto", "light", "dark".
    QStringList availableThemes() const;
    static QString themeName(const QString& theme);
    void setTheme(const QString& theme);
    QStyle* createBaseStyle(bool dark);
    static QPalette createDarkPalette();

    // The scheme in effect: the theme's override when one is set, else the desktop's.
    ColorScheme colorScheme() const;
    // The override set by the last setTheme (UNKNOWN for "auto" or before any setTheme).
    ColorScheme colorSchemeOverride() const { return color_scheme_override_; }
    // The desktop's preference as last read from the desktop portal; UNKNOWN when the portal
    // is absent or has no preference.
    ColorScheme desktopColorScheme() const;

    // Locales and translations.
    using LocaleList = QList<QPair<QString, QString>>;
    using TranslationMap = QHash<QString, QStringList>;

    LocaleList localeList() const;
    QString resolveLocale(const QString& locale) const;
    void setLocale(const QString& locale);
    void removeTranslators();
    QString currentLocale() const { return current_locale_; }

    // The rules behind the operations above, over a given set of translation files.
    static QString localeCodeOfFile(const QString& file_name);
    static TranslationMap scanTranslationFiles(const QStringList& file_names);
    static LocaleList localeListOf(const TranslationMap& translations);
    static QString resolveLocaleIn(const TranslationMap& translations, const QString& locale);

    // Single instance per address book.
    void setInstanceKey(const QString& key);
    bool isRunning();
    bool hasInstance(const QString& key) const;
    QString lockDirectory() const { return lock_dir_; }
    QString serverName() const { return server_name_; }

    // The directory of the lock file and the socket: a directory of its own for this user
    // inside |temp_path|.
    static QString lockDirectoryFor(const QString& temp_path, uint uid);
    // Creates |path| with mode 0700 if missing; true when it is a real directory (not a link)
    // owned by |uid| that no one else can enter, tightening its mode when the owner is right.
    static bool makePrivateDirectory(const QString& path, uint uid);

    static const char kActivateWindow[];
    static const char kOkMessage[];
    static const char kTranslationsDir[];
    static constexpr int kMaxMessageSize = 1024 * 1024;

public slots:
    void sendMessage(const QByteArray& message);

signals:
    void sig_messageReceived(const QByteArray& message);
    void sig_themeChanged();

protected:
    bool event(QEvent* event) override;

private slots:
    void onNewConnection();
    void onDesktopColorSchemeChanged();

private:
    QString lockFilePath(const QString& server_name) const;
    QString serverPath() const;
    void doApplyPalette();
    void doReplaceBaseStyle(QStyle* base_style);

    QString instance_prefix_;
    QString lock_dir_;
    bool lock_dir_private_ = false;
    QString server_name_;
    std::unique_ptr<QLockFile> lock_file_;
    QPointer<QLocalServer> server_;

    // The application-wide workers. No parent: created here, deleted by exec() once the loop
    // has returned (or by the destructor when the loop never ran).
    QPointer<WorkerManager> worker_manager_;
    // Keys the manager handed out: it numbers its workers 1, 2, 3... in the order of add.
    qint64 worker_count_ = 0;

    QString current_locale_;
    TranslationMap translations_;
    QList<QTranslator*> translators_;

    int small_icon_size_ = 24;

    QString theme_;
    ColorScheme color_scheme_override_ = ColorScheme::UNKNOWN;
    bool platform_palette_dark_ = false;
    DesktopColorScheme* desktop_color_scheme_ = nullptr;  // Child of this object.

    Q_DISABLE_COPY(GuiApplication)
};

#endif  // BASE_GUI_GUI_APPLICATION_H
