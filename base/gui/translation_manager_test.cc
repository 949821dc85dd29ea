#include "base/gui/translation_manager.h"

#include <gtest/gtest.h>

#include <QPair>
#include <QString>
#include <QStringList>

TEST(TranslationManagerTest, LocaleCodeOfFile)
{
    const QPair<QString, QString> cases[] = {
        {"translations_ru.qm", "ru"},
        {"translations_pt_BR.qm", "pt_BR"},
        {"translations_zh_TW.qm", "zh_TW"},
        {"qtbase_de.qm", "de"},
        {"x_ru_UA.qm", "ru_UA"},
        {"translations_de_at.qm", "at"},
    };
    for (const auto& [file, code] : cases)
        EXPECT_EQ(TranslationManager::localeCodeOfFile(file), code) << file.toStdString();
}

namespace
{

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
    ASSERT_EQ(translations.size(), 25);

    const TranslationManager::LocaleList list = TranslationManager::localeListOf(translations);
    ASSERT_EQ(list.size(), 26);

    const QPair<QString, QString> names[] = {
        {"en", "English"},
        {"ru", "Russian"},
        {"pt_BR", "Portuguese (Brazil)"},
        {"zh_TW", "Chinese (Taiwan)"},
        {"zh_CN", "Chinese (China)"},
        {"bg", "Bulgarian"},
    };
    for (const auto& [code, name] : names)
    {
        const qsizetype index = indexOf(list, code);
        ASSERT_GE(index, 0) << code.toStdString();
        EXPECT_EQ(list[index].second, name);
    }

    for (qsizetype i = 1; i < list.size(); ++i)
        EXPECT_LE(QString::compare(list[i - 1].second, list[i].second, Qt::CaseInsensitive), 0);
    EXPECT_LT(indexOf(list, "bg"), indexOf(list, "zh_CN"));
    EXPECT_LT(indexOf(list, "zh_CN"), indexOf(list, "en"));
}

TEST(TranslationManagerTest, ResolveLocale)
{
    const TranslationManager::TranslationMap translations = builtInSet();
    const QPair<QString, QString> cases[] = {
        {"pt_BR", "pt_BR"}, {"pt-PT", "pt"}, {"de-AT", "de"},      {"en-US", "en"}, {"x", "en"},
        {"-de", "en"},      {"_de", "en"},   {"ru", "ru"},         {"pt-BR", "pt"}, {"de_CH", "de"},
        {"", "en"},         {"RU", "en"},    {"sr-Latn-RS", "en"},
    };
    for (const auto& [locale, expected] : cases)
    {
        EXPECT_EQ(TranslationManager::resolveLocaleIn(translations, locale), expected)
            << locale.toStdString();
    }
}
