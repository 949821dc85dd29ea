/*
 * Derives locale codes from the names of the embedded .qm files and keeps the translators of one
 * locale installed. The static functions hold the rules and take the map as an argument, while the
 * members apply them to the map scanned at construction. setLocale looks its argument up exactly,
 * so a code such as "de-AT" has to pass through resolveLocale first to find the "de" files.
 */
#include "base/gui/translation_manager.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

const char TranslationManager::kTranslationsDir[] = ":/tr/";

namespace
{

// Qt reads a translation's layout direction from this entry: "RTL" in the right-to-left
// languages, "LTR" in the others. Named here so that updating the translation files keeps it.
[[maybe_unused]] const char* const kLayoutDirectionEntry[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

}  // namespace

TranslationManager::TranslationManager()
{
    // entryList gives bare file names, which is why setLocale passes the directory again when it
    // loads them.
    const QStringList files = QDir(QString::fromLatin1(kTranslationsDir))
                                  .entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Unsorted);
    translations_ = scanTranslationFiles(files);
}

TranslationManager::~TranslationManager()
{
    removeTranslators();
}

// static
QString TranslationManager::localeCodeOfFile(const QString& file_name)
{
    // Cuts off ".qm"; the minimum keeps the cut within names shorter than three characters.
    const QString name = file_name.chopped(std::min<qsizetype>(3, file_name.size()));
    // An upper-case ending marks a territory: "translations_pt_BR" ends in "BR", so five
    // characters give "pt_BR". "translations_ru" ends in "ru", so two are enough.
    if (name.size() >= 2 && name.right(2).isUpper())
        return name.right(5);
    return name.right(2);
}

// static
TranslationManager::TranslationMap TranslationManager::scanTranslationFiles(
    const QStringList& file_names)
{
    TranslationMap translations;
    for (const QString& file_name : file_names)
    {
        const QString locale = localeCodeOfFile(file_name);
        LOG(LS_TRACE) << "Added:" << file_name << locale;
        // The first file of a locale creates its list. Further ones, such as "qtbase_de.qm" beside
        // "translations_de.qm", join it in input order.
        translations[locale].append(file_name);
    }
    return translations;
}

// static
TranslationManager::LocaleList TranslationManager::localeListOf(const TranslationMap& translations)
{
    // English is the source language and has no file, so it is added by hand. The map is expected
    // to hold no "en" key, which would list it twice.
    QStringList codes{QStringLiteral("en")};
    codes.append(translations.keys());

    LocaleList list;
    for (const QString& code : std::as_const(codes))
    {
        const QLocale locale(code);
        QString name = QLocale::languageToString(locale.language());
        // Longer codes carry a territory that tells variants apart: "pt" becomes "Portuguese",
        // "pt_BR" becomes "Portuguese (Brazil)".
        if (code.size() != 2)
        {
            name += QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) +
                    QLatin1Char(')');
        }
        list.append({code, name});
    }

    // QHash returns its keys in no particular order, so only this sort makes the list stable for
    // display.
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b)
              { return QString::compare(a.second, b.second, Qt::CaseInsensitive) < 0; });
    return list;
}

// static
QString TranslationManager::resolveLocaleIn(const TranslationMap& translations,
                                            const QString& locale)
{
    if (translations.contains(locale))
        return locale;

    qsizetype separator = locale.indexOf(QLatin1Char('-'));
    if (separator < 0)
        separator = locale.indexOf(QLatin1Char('_'));
    // Strictly positive, because a separator at index 0 ("-de") leaves no language in front of it.
    // For "de-AT" the index is 2 and "de" is tried.
    if (separator > 0)
    {
        const QString language = locale.left(separator);
        if (translations.contains(language))
            return language;
    }

    return QStringLiteral("en");
}

// static
QLocale TranslationManager::formatLocaleOf(const TranslationMap& translations,
                                           const QString& locale, const QLocale& system)
{
    // Without this a German interface on a system without a locale writes "18 Dec 2026".
    if (system.language() != QLocale::C || !translations.contains(locale))
        return system;
    // Qt takes a bare "pt" for Brazil; the program's "pt" beside "pt_BR" is Portugal's.
    if (locale == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    // Qt fills in the likely territory for a bare language: "de" becomes de_DE.
    return QLocale(locale);
}

TranslationManager::LocaleList TranslationManager::localeList() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return localeListOf(translations_);
}

QString TranslationManager::resolveLocale(const QString& locale) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return resolveLocaleIn(translations_, locale);
}

QString TranslationManager::currentLocale() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return current_locale_;
}

void TranslationManager::setLocale(const QString& locale)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    removeTranslators();

    LOG(LS_INFO) << "Install translators for:" << locale;
    // Recorded even when the locale has no files or a file fails to load.
    current_locale_ = locale;
    // QLocale::system() is not affected by setDefault, so repeated calls start from the real
    // system locale each time.
    QLocale::setDefault(formatLocaleOf(translations_, locale, QLocale::system()));

    const auto files = translations_.constFind(locale);
    if (files == translations_.constEnd())
        return;

    for (const QString& file_name : *files)
    {
        auto translator = std::make_unique<QTranslator>();
        // installTranslator does not take ownership. A translator that fails either step is
        // destroyed at the end of this pass, and the remaining files are still tried.
        if (translator->load(file_name, QString::fromLatin1(kTranslationsDir)) &&
            QCoreApplication::installTranslator(translator.get()))
        {
            translators_.push_back(std::move(translator));
        }
    }
}

// Leaves the current locale and the default QLocale as they are. With nothing installed it only
// logs, so setLocale and the destructor can call it unconditionally.
void TranslationManager::removeTranslators()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    LOG(LS_INFO) << "Cleanup translators";

    for (const std::unique_ptr<QTranslator>& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    translators_.clear();
}
