#ifndef BASE_GUI_GUI_APPLICATION_H
#define BASE_GUI_GUI_APPLICATION_H

#include "base/gui/theme_manager.h"
#include "base/gui/translation_manager.h"
#include "base/threading/worker.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class SingleInstanceGuard;
class Worker;
class WorkerManager;
class QStyle;

// The application object of every GUI process. It keeps what the whole process shares: the
// application-wide workers, the application style and the helpers that turn built-in SVG images
// into pixmaps and icons, and it offers the operations of its three parts: the theme
// (ThemeManager), the translations (TranslationManager) and the guard that keeps one process per
// address book (SingleInstanceGuard).
//
// Lives on the GUI thread; owned by the entry point for the whole life of the process.
class GuiApplication : public QApplication
{
    Q_OBJECT

public:
    using ColorScheme = ThemeManager::ColorScheme;
    using LocaleList = TranslationManager::LocaleList;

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

    // The application-wide worker of class T (the first added), or null when there is none.
    template <class T>
    T* findWorker() const
    {
        return worker_manager_ ? worker_manager_->findWorker<T>() : nullptr;
    }

    // Built-in images. Each call reads and renders the file again; no cache.
    static QByteArray svgByteArray(const QString& path);
    // Rendered for |size| in device-independent pixels at the screens' pixel density.
    static QPixmap svgPixmap(const QString& path, const QSize& size);
    static QIcon svgIcon(const QString& path, const QSize& size);
    // Rendered into exactly |size| pixels.
    static QImage svgImage(const QString& path, const QSize& size);
    // A one-colour icon that stays visible on the palette it is painted with (InkIconEngine).
    static QIcon inkIcon(const QString& path);

    // The small icon size of the application style: FYREL_SMALL_ICON_SIZE (C integer syntax)
    // clamped to 16..48, 24 when unset.
    static int smallIconSizeFromEnvironment();
    int smallIconSize() const { return small_icon_size_; }

    // Themes (see ThemeManager).
    QStringList availableThemes() const;
    static QString themeName(const QString& theme);
    void setTheme(const QString& theme);
    QStyle* createBaseStyle(bool dark);
    static QPalette createDarkPalette();
    ColorScheme colorScheme() const;
    ColorScheme colorSchemeOverride() const;
    ColorScheme desktopColorScheme() const;

    // Locales and translations (see TranslationManager).
    LocaleList localeList() const;
    QString resolveLocale(const QString& locale) const;
    void setLocale(const QString& locale);
    void removeTranslators();
    QString currentLocale() const;

    // Single instance per address book (see SingleInstanceGuard).
    void setInstanceKey(const QString& key);
    bool isRunning();
    bool hasInstance(const QString& key) const;
    QString lockDirectory() const;
    QString serverName() const;
    SingleInstanceGuard* singleInstanceGuard() const { return instance_guard_.get(); }

public Q_SLOTS:
    void sendMessage(const QByteArray& message);

Q_SIGNALS:
    void sig_messageReceived(const QByteArray& message);
    void sig_themeChanged();

protected:
    bool event(QEvent* event) override;

private:
    // The application-wide workers: created here, deleted by exec() once the loop has returned
    // (or by the destructor when the loop never ran).
    std::unique_ptr<WorkerManager> worker_manager_;
    std::unique_ptr<SingleInstanceGuard> instance_guard_;
    std::unique_ptr<TranslationManager> translations_;
    int small_icon_size_ = 24;
    std::unique_ptr<ThemeManager> theme_;

    Q_DISABLE_COPY(GuiApplication)
};

#endif  // BASE_GUI_GUI_APPLICATION_H
