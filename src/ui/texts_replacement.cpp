// The players' own texts from Quillmore-texts.ini, over the built-in ones.
#include "ui/texts.h"

#include "ui/screen_text.h"

namespace quillmore {
namespace {

// Compares the characters exactly, so a name in different case is not found. The id is written
// only on success.
bool FindTextName(std::string_view name, TextId& id) {
  for (const TextRow& row : kTextRows) {
    if (row.name == name) {
      id = row.id;
      return true;
    }
  }
  return false;
}

// The names are compared as text and not looked up among the known placeholders, so this works for
// an invented name as well.
bool HasPlaceholder(std::string_view text, std::string_view wanted) {
  bool found = false;
  ForEachPlaceholder(text, [&](std::string_view name, std::size_t, std::size_t) {
    // The walk cannot be stopped from inside the callback, so an earlier match has to be carried
    // through the remaining placeholders.
    found = found || name == wanted;
  });
  return found;
}

}  // namespace

// Checks the text in two passes, first for placeholders the built-in text lacks, then for those it
// has and the new text omits. For KeyRaises, "{raise} raises them.", the text "{lower} or {foo}"
// gives ForeignPlaceholder with "lower", while "Raise them." gives MissingPlaceholder with
// "raise". The reported name may be a view into the caller's text, so that text must outlive the
// use of the result.
Texts::Replacement Texts::Replace(std::string_view name, std::string_view text) {
  TextId id{};
  // With no matching name there is no slot to change, so earlier replacements all stay.
  if (!FindTextName(name, id)) return {Outcome::NoSuchName, {}};
  const std::size_t i = TextIndex(id);
  // The English text has the placeholders of every built-in one (their tests hold them so).
  const std::string_view builtIn = kTextRows[i].english;
  Replacement found;
  ForEachPlaceholder(text, [&](std::string_view placeholder, std::size_t, std::size_t) {
    // The test of the outcome keeps the first mistake; later ones would otherwise overwrite it.
    // Using a permitted placeholder twice is no mistake.
    if (found.outcome == Outcome::Replaced && !HasPlaceholder(builtIn, placeholder)) {
      found = {Outcome::ForeignPlaceholder, placeholder};
    }
  });
  // A foreign placeholder is reported ahead of a missing one, so the second pass runs only if the
  // first found nothing.
  if (found.outcome == Outcome::Replaced) {
    ForEachPlaceholder(builtIn, [&](std::string_view placeholder, std::size_t, std::size_t) {
      if (found.outcome == Outcome::Replaced && !HasPlaceholder(text, placeholder)) {
        found = {Outcome::MissingPlaceholder, placeholder};
      }
    });
  }
  if (found.outcome != Outcome::Replaced) {
    // Takes away a replacement that an earlier line made for the same name, so Template returns to
    // the text of the language in use.
    replaced_[i] = false;
    replacements_[i].clear();
    return found;
  }
  // Copies the text, so the caller's buffer may go afterwards. An empty text is accepted for a
  // name without placeholders, and ScreenText::Add then shows nothing for it. A pointer that
  // Template returned earlier for this replacement must not be used after the change.
  replacements_[i].assign(text);
  replaced_[i] = true;
  return found;
}

// Leaves the built-in table alone, so the language in use stays. Pointers that Template gave out
// for replaced texts must not be used after this.
void Texts::DropReplacements() {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    replacements_[i].clear();
    // Template decides by this flag and not by whether the string is empty, so clearing the string
    // alone would show an empty text.
    replaced_[i] = false;
  }
}

}  // namespace quillmore
