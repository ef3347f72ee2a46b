// The tables of ui/translation_<code>.cpp, one file each.
#pragma once

#include "ui/translation.h"

namespace quillmore::translations {

// A const object at namespace scope is private to its source file unless declared extern. Each
// table's source includes this header before defining its table, which is what lets kTranslations
// link to it.
extern const TranslationTable kFrench;
extern const TranslationTable kGerman;
extern const TranslationTable kItalian;
extern const TranslationTable kSpanish;
// Listed under the plain code "pt" in kTranslations, although its wording is Brazilian.
extern const TranslationTable kBrazilianPortuguese;
extern const TranslationTable kPolish;
extern const TranslationTable kRussian;
extern const TranslationTable kKorean;
extern const TranslationTable kTraditionalChinese;
extern const TranslationTable kJapanese;
// A table separate from kSpanish: kTranslations lists this one as "es-MX" and the other as "es",
// so a wording change in one does not reach the other.
extern const TranslationTable kMexicanSpanish;
extern const TranslationTable kSimplifiedChinese;

}  // namespace quillmore::translations
