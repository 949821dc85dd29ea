/*
 * Checks the static rules of TranslationManager on plain strings and maps, so no resources,
 * translators or QCoreApplication are needed. Most tests share a map that builtInSet makes by
 * running generated file names through scanTranslationFiles, which means they also rely on
 * localeCodeOfFile being right.
 */
#include "base/gui/translation_manager.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

TEST(TranslationManagerTest, LocaleCodeOfFile)
{
    // The last case pins down that case decides: the lower-case "at" is not taken for a territory,
    // so the code is "at" and not "de_at".
    const QPair<QString, QString> cases[] = {
        {u"translations_ru.qm"_s, u"ru"_s},
        {u"translations_pt_BR.qm"_s, u"pt_BR"_s},
        {u"translations_zh_TW.qm"_s, u"zh_TW"_s},
        {u"qtbase_de.qm"_s, u"de"_s},
        {u"x_ru_UA.qm"_s, u"ru_UA"_s},
        {u"translations_de_at.qm"_s, u"at"_s},
    };
    for (const auto& [file, code] : cases)
        EXPECT_EQ(TranslationManager::localeCodeOfFile(file), code) << file.toStdString();
}

namespace
{

// "en" is left out on purpose, since localeListOf adds it and resolveLocaleIn falls back to it
// without a map entry.
TranslationManager::TranslationMap builtInSet()
{
    const char* codes[] = {"bg",    "cs", "da", "de", "el", "es",    "fa",   "fi", "fr",
                           "he",    "hu", "it", "ja", "ko", "nl",    "no",   "pl", "pt",
                           "pt_BR", "ru", "sv", "tr", "uk", "zh_CN", "zh_TW"};
    QStringList files;
    for (const char* code : codes)
        files.append(QStringLiteral("translations_%1.qm").arg(QLatin1String(code)));
    return TranslationManager::scanTranslationFiles(files);
}

// Returns -1 for a code that is not listed; check for that before using the result as an index.
qsizetype indexOf(const TranslationManager::LocaleList& list, const QString& code)
{
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        if (list[i].first == code)
            return i;
    }
    return -1;
}

}  // namespace

TEST(TranslationManagerTest, LocaleListOfTheFullSet)
{
    const TranslationManager::TranslationMap translations = builtInSet();
    // 25 file names must give 25 keys; a smaller number would mean that two codes were merged, for
    // example "pt" with "pt_BR".
    ASSERT_EQ(translations.size(), 25);

    const TranslationManager::LocaleList list = TranslationManager::localeListOf(translations);
    // One more than the map holds, for the added English entry.
    ASSERT_EQ(list.size(), 26);

    const QPair<QString, QString> names[] = {
        {u"en"_s, u"English"_s},
        {u"ru"_s, u"Russian"_s},
        {u"pt_BR"_s, u"Portuguese (Brazil)"_s},
        {u"zh_TW"_s, u"Chinese (Taiwan)"_s},
        {u"zh_CN"_s, u"Chinese (China)"_s},
        {u"bg"_s, u"Bulgarian"_s},
    };
    for (const auto& [code, name] : names)
    {
        const qsizetype index = indexOf(list, code);
        // Ends the test on a missing code, because the next line would otherwise index the list
        // with -1.
        ASSERT_GE(index, 0) << code.toStdString();
        EXPECT_EQ(list[index].second, name);
    }

    // Compares neighbours with the same case-insensitive rule as the sort; equal names are
    // allowed.
    for (qsizetype i = 1; i < list.size(); ++i)
        EXPECT_LE(QString::compare(list[i - 1].second, list[i].second, Qt::CaseInsensitive), 0);
    // The order follows the display names and not the codes: Bulgarian, Chinese (China), English.
    // By code, "en" would come before "zh_CN".
    EXPECT_LT(indexOf(list, u"bg"_s), indexOf(list, u"zh_CN"_s));
    EXPECT_LT(indexOf(list, u"zh_CN"_s), indexOf(list, u"en"_s));
}

TEST(TranslationManagerTest, ResolveLocale)
{
    const TranslationManager::TranslationMap translations = builtInSet();
    // Matching is exact and case-sensitive, so "RU" falls back to English. "pt-BR" gives "pt"
    // because the hyphen is not converted to the underscore of "pt_BR", and "sr-Latn-RS" is cut at
    // its first hyphen to "sr", which the set lacks.
    const QPair<QString, QString> cases[] = {
        {u"pt_BR"_s, u"pt_BR"_s},   {u"pt-PT"_s, u"pt"_s}, {u"de-AT"_s, u"de"_s},
        {u"en-US"_s, u"en"_s},      {u"x"_s, u"en"_s},     {u"-de"_s, u"en"_s},
        {u"_de"_s, u"en"_s},        {u"ru"_s, u"ru"_s},    {u"pt-BR"_s, u"pt"_s},
        {u"de_CH"_s, u"de"_s},      {u""_s, u"en"_s},      {u"RU"_s, u"en"_s},
        {u"sr-Latn-RS"_s, u"en"_s},
    };
    for (const auto& [locale, expected] : cases)
    {
        EXPECT_EQ(TranslationManager::resolveLocaleIn(translations, locale), expected)
            << locale.toStdString();
    }
}

TEST(TranslationManagerTest, FormatLocale)
{
    const TranslationManager::TranslationMap translations = builtInSet();
    // Stands for a system that names no locale, the one situation in which the interface language
    // decides the formats.
    const QLocale c = QLocale::c();
    const struct
    {
        QLocale system;
        const char* locale;
        const char* expected;
    } cases[] = {
        // A system without a locale: the interface language's.
        {c, "de", "de_DE"},
        {c, "pt", "pt_PT"},
        {c, "pt_BR", "pt_BR"},
        {c, "zh_TW", "zh_TW"},
        {c, "fa", "fa_IR"},
        // English has no translation and keeps the system's; so does an unknown code.
        {c, "en", "C"},
        {c, "xx", "C"},
        // A system with a locale of its own keeps it, whatever the interface language.
        {QLocale(QLocale::German, QLocale::Austria), "ru", "de_AT"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "de", "en_GB"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "en", "en_GB"},
    };
    for (const auto& test : cases)
    {
        // Comparing names covers language and territory together, so "pt" resolving to Brazil
        // would show up as "pt_BR" instead of "pt_PT".
        EXPECT_EQ(TranslationManager::formatLocaleOf(translations, QLatin1String(test.locale),
                                                     test.system)
                      .name(),
                  QLatin1String(test.expected))
            << test.system.name().toStdString() << " " << test.locale;
    }
}
