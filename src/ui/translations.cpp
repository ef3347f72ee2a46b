/*
 * Joins the separate language tables into one array, giving each a number and a language code.
 */
#include "ui/translation_tables.h"

namespace quillmore {

// The numbers run from 1 without gaps, so a row's number is its index plus one: "zh-TW" has number
// 9 and sits at kTranslations[8]. A thirteenth row does not compile until the bound is raised.
const Translation kTranslations[12] = {
    {1, "fr", translations::kFrench},
    {2, "de", translations::kGerman},
    {3, "it", translations::kItalian},
    {4, "es", translations::kSpanish},
    {5, "pt", translations::kBrazilianPortuguese},
    {6, "pl", translations::kPolish},
    {7, "ru", translations::kRussian},
    {8, "ko", translations::kKorean},
    {9, "zh-TW", translations::kTraditionalChinese},
    {10, "ja", translations::kJapanese},
    {11, "es-MX", translations::kMexicanSpanish},
    {12, "zh-CN", translations::kSimplifiedChinese},
};

}  // namespace quillmore
