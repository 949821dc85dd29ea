#ifndef BASE_GUI_TRANSLATION_MANAGER_H
#define BASE_GUI_TRANSLATION_MANAGER_H

#include "base/threading/thread_checker.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The translations built into the program: finds the translation files once, groups them by
// locale, maps a wanted locale to one that has translations, and installs and removes the
// translators of the locale in effect.
//
// Lives on the GUI thread; owned by the GuiApplication.
class TranslationManager
{
public:
    // Pairs of locale code and display name.
    using LocaleList = QList<QPair<QString, QString>>;
    // Locale code to the translation files of that locale.
    using TranslationMap = QHash<QString, QStringList>;

    // Scans kTranslationsDir; installs nothing yet.
    TranslationManager();
    // Removes the installed translators.
    ~TranslationManager();

    LocaleList localeList() const;
    QString resolveLocale(const QString& locale) const;
    // Replaces the installed translators with those of |locale| ("en" installs none), and makes
    // formatLocaleOf() the default QLocale, in which the program writes dates and numbers.
    void setLocale(const QString& locale);
    void removeTranslators();
    QString currentLocale() const;

    // The rules behind the operations above, over a given set of translation files.
    static QString localeCodeOfFile(const QString& file_name);
    static TranslationMap scanTranslationFiles(const QStringList& file_names);
    static LocaleList localeListOf(const TranslationMap& translations);
    static QString resolveLocaleIn(const TranslationMap& translations, const QString& locale);
    // The locale dates and numbers follow: the user's system locale; where the system names
    // none (the C locale), that of the interface language |locale| when it has translations.
    static QLocale formatLocaleOf(const TranslationMap& translations, const QString& locale,
                                  const QLocale& system);

    // The resource directory of the translation files.
    static const char kTranslationsDir[];

private:
    ThreadChecker thread_checker_;
    QString current_locale_;
    TranslationMap translations_;
    // Installed, in the order of installation.
    std::vector<std::unique_ptr<QTranslator>> translators_;

    Q_DISABLE_COPY(TranslationManager)
};

#endif  // BASE_GUI_TRANSLATION_MANAGER_H
