// Each built-in translation against the English texts: the same names in the same order, the
// same placeholders, nothing left English by accident, and what the plug-in can show in one
// pass within the timed help's 499 bytes at the longest values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "config/key_names.h"
#include "config/language_codes.h"
#include "config/minigames.h"
#include "config/setting_table.h"
#include "stakes/money.h"
#include "ui/screen_text.h"
#include "ui/translation.h"

namespace {

using quillmore::Placeholder;
using quillmore::TextId;

// Returns the names sorted, so a translation may put its placeholders in another order than the
// English and still compare equal. Repeats are kept: a name used twice in one text must be used
// twice in the other.
std::vector<std::string> PlaceholdersOf(std::string_view text) {
  std::vector<std::string> names;
  quillmore::ForEachPlaceholder(
      text, [&](std::string_view name, std::size_t, std::size_t) { names.emplace_back(name); });
  std::sort(names.begin(), names.end());
  return names;
}

// Length here is bytes, not characters, because the screen limit is in bytes. The list must not be
// empty, since the result of max_element is dereferenced without a check.
std::string LongestOf(const std::vector<std::string>& candidates) {
  return *std::max_element(
      candidates.begin(), candidates.end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// The longest key binding the list can name, or the longest pad chord (two of the longest
// button names), whichever is longer: the help names one or the other.
std::string LongestKeyOrButton() {
  // The chord is 26 bytes (13 + 1 + 12). It competes with the key names added below, each with all
  // three modifiers held, so the result follows KeyNameText if its names grow.
  std::vector<std::string> names = {"RightShoulder+RightTrigger"};
  for (std::uint32_t key = 1; key <= 0xFF; ++key) {
    names.push_back(quillmore::KeyNameText(
        {key, quillmore::kModifierCtrl | quillmore::kModifierShift | quillmore::kModifierAlt}));
  }
  return LongestOf(names);
}

// What each placeholder holds at its longest on screen, in the texts of one language.
std::string Longest(Placeholder placeholder, const quillmore::Texts& texts) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point at a
  // newly added placeholder. Until it has a case here, it falls through to the empty string and
  // counts as zero bytes.
  switch (placeholder) {
    case Placeholder::Minigame:
      return LongestOf({texts.Template(TextId::PokerName), texts.Template(TextId::BlackjackName),
                        texts.Template(TextId::DominoesName),
                        texts.Template(TextId::FiveFingerFilletName)});
    case Placeholder::Multiplier:
      // The minimum rather than the maximum: -2147483648 has the same ten digits as 2147483647 and
      // a minus sign besides.
      return std::string(quillmore::NumberText(std::numeric_limits<std::int32_t>::min()).view());
    case Placeholder::Raise:
    case Placeholder::Lower:
      return LongestKeyOrButton();
    case Placeholder::Left:
    case Placeholder::Limit:
    case Placeholder::Total:
      return std::string(
          quillmore::DollarText::Signed(std::numeric_limits<std::int32_t>::min()).view());
    case Placeholder::Games:
      // A count of games is measured at the top of 64 bits, 9223372036854775807, which is 19
      // digits.
      return std::string(quillmore::NumberText(std::numeric_limits<std::int64_t>::max()).view());
    case Placeholder::Setting: {
      std::vector<std::string> names;
      for (const quillmore::MinigameRow& row : quillmore::kMinigames) {
        names.emplace_back(quillmore::SettingName(row.multiplier));
      }
      return LongestOf(names);
    }
    case Placeholder::Value: {
      // Cut to 40 characters; 3 bytes each is the widest a player types in a number's place
      // (CJK, full-width digits).
      std::string value;
      // 40 characters of 3 bytes make 120 bytes, where 40 ASCII digits would make only 40.
      for (int i = 0; i < 40; ++i) value += "\xEF\xBC\x93";  // full-width 3
      return value;
    }
  }
  return {};
}

// Adds up the filled length without building the string: the bytes between placeholders plus the
// longest value of each. `done` is the end of the last placeholder handled, so the final line adds
// the tail after it. For a 21-byte text with one placeholder reported at 9 with length 12, that is
// 9 bytes, the value's length, and a tail of 21 - 21 = 0.
std::size_t LongestFilled(const quillmore::Texts& texts, TextId id) {
  const std::string_view text = texts.Template(id);
  std::size_t bytes = 0;
  std::size_t done = 0;
  quillmore::ForEachPlaceholder(
      text, [&](std::string_view name, std::size_t start, std::size_t length) {
        Placeholder placeholder{};
        EXPECT_TRUE(quillmore::FindPlaceholder(name, placeholder)) << name;
        bytes += start - done + Longest(placeholder, texts).size();
        done = start + length;
      });
  return bytes + text.size() - done;
}

// One message: the sentences one ScreenText joins, each after a space.
using Message = std::vector<TextId>;

// Starts from the joining spaces, one fewer than the sentences: three sentences of 100, 80 and 60
// bytes come to 242. The message must hold at least one sentence, or the unsigned subtraction
// wraps round.
std::size_t LongestFilled(const quillmore::Texts& texts, const Message& message) {
  std::size_t bytes = message.size() - 1;
  for (const TextId id : message) bytes += LongestFilled(texts, id);
  return bytes;
}

// Every form of the messages the features ask the timed help for.
struct MessageKind {
  // kJoinedInOnePass refers to a kind by this text, so the two spellings have to match exactly.
  const char* name;
  std::vector<Message> forms;
};

// Both stakes keys share these ten forms, and `quotesValue` adds two that repeat a setting's
// value. A form that goes on to the loss limit uses the Sentence variant of its text, not the one
// shown alone.
std::vector<Message> StakesKeyForms(bool quotesValue) {
  std::vector<Message> forms = {{TextId::QuillmoreOff},
                                {TextId::StakesSetForGame},
                                {TextId::StakesAtTable},
                                {TextId::StakesAway},
                                {TextId::StakesAwayOwnKept},
                                {TextId::StakesFromNextGame},
                                {TextId::StakesAtTableSentence, TextId::LossLimitReached},
                                {TextId::StakesAwaySentence, TextId::LossLimitReached},
                                {TextId::StakesAwayOwnKeptSentence, TextId::LossLimitReached},
                                {TextId::SaveFailed}};
  if (quotesValue) {
    forms.push_back({TextId::StakesNotRaisedAtTable});
    forms.push_back({TextId::StakesNotRaisedAway});
  }
  return forms;
}

std::vector<MessageKind> MessageKinds() {
  MessageKind announcement{"announcement at a table", {{TextId::StakesNotRaisedAtTable}}};
  // An empty list stands for a sentence left out. Four choices for the keys times three for the
  // limit give 12 forms, 13 with the one above.
  for (const std::vector<TextId>& keys : std::vector<std::vector<TextId>>{
           {}, {TextId::KeysRaiseLower}, {TextId::KeyRaises}, {TextId::KeyLowers}}) {
    for (const std::vector<TextId>& limit : std::vector<std::vector<TextId>>{
             {}, {TextId::LossLimitReached}, {TextId::LossLimitLeft}}) {
      Message form = {TextId::StakesAtTableSentence};
      form.insert(form.end(), keys.begin(), keys.end());
      form.insert(form.end(), limit.begin(), limit.end());
      announcement.forms.push_back(form);
    }
  }
  MessageKind tally{"tally", {}};
  for (const TextId session :
       {TextId::TallySessionNone, TextId::TallySessionOneGame, TextId::TallySession}) {
    // The session sentence is in every form, and the all-time and limit sentences are optional: 3
    // x 4 x 3 = 36 forms. The vector type is spelled out because a range-for cannot deduce one
    // from nested braces.
    for (const std::vector<TextId>& allTime :
         std::vector<std::vector<TextId>>{{},
                                          {TextId::TallyAllTimeNone},
                                          {TextId::TallyAllTimeOneGame},
                                          {TextId::TallyAllTime}}) {
      for (const std::vector<TextId>& limit : std::vector<std::vector<TextId>>{
               {}, {TextId::TallyLossLimitLeft}, {TextId::TallyLossLimitReached}}) {
        Message form = {session};
        form.insert(form.end(), allTime.begin(), allTime.end());
        form.insert(form.end(), limit.begin(), limit.end());
        tally.forms.push_back(form);
      }
    }
  }
  return {
      announcement,
      {"buy-in",
       {{TextId::StakesRaised},
        {TextId::StakesUndone},
        {TextId::MultiplierNotWhole},
        {TextId::MultiplierBelowZero},
        {TextId::NotEnoughMoney},
        {TextId::LossLimitReachedHelp},
        {TextId::LossLimitTooClose}}},
      // At a reading of the settings or at a game's end.
      {"loss limit reached", {{TextId::LossLimitReachedHelp}}},
      // The raise key never quotes a value: from one that raises nothing it goes to x1.
      {"raise key", StakesKeyForms(false)},
      {"lower key", StakesKeyForms(true)},
      tally,
  };
}

// The messages one pass can join, in the order the pass asks for them: the settings reading,
// the tracker's step, then the keys (raise, lower, tally). The tracker takes one step a pass, so
// the announcement and the buy-in never meet.
constexpr std::pair<const char*, const char*> kJoinedInOnePass[] = {
    {"loss limit reached", "announcement at a table"},
    {"loss limit reached", "raise key"},
    {"loss limit reached", "lower key"},
    {"loss limit reached", "tally"},
    {"announcement at a table", "raise key"},
    {"announcement at a table", "lower key"},
    {"announcement at a table", "tally"},
    {"buy-in", "raise key"},
    {"buy-in", "lower key"},
    {"buy-in", "tally"},
    {"raise key", "lower key"},
    {"raise key", "tally"},
    {"lower key", "tally"},
};

// The longest form of the kind and its length.
std::pair<std::size_t, std::string> LongestForm(const quillmore::Texts& texts,
                                                const std::vector<MessageKind>& kinds,
                                                std::string_view name) {
  // The name is a string_view, so this compares characters, not the addresses of two literals.
  const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const MessageKind& k) { return name == k.name; });
  EXPECT_NE(kind, kinds.end()) << name;
  std::pair<std::size_t, std::string> longest{0, {}};
  for (const Message& form : kind->forms) {
    const std::size_t bytes = LongestFilled(texts, form);
    // On equal lengths the later form replaces the earlier one. That changes only which form a
    // failure message names, not the length that is checked.
    if (bytes < longest.first) continue;
    longest.first = bytes;
    longest.second.clear();
    for (const TextId id : form) {
      // The names of the texts are collected, not their wording, so a failure tells which rows to
      // shorten.
      longest.second += std::string(quillmore::kTextRows[quillmore::TextIndex(id)].name) + " ";
    }
  }
  return longest;
}

// Number 0 is English and has no row in kTranslations, which is why row i must carry number i + 1
// and the code at i + 1. The count is asserted first because the loop indexes kLanguageCodes by
// it.
TEST(Translations, OneForEachLanguageButEnglishWithTheGamesNumberAndCode) {
  ASSERT_EQ(std::size(quillmore::kTranslations) + 1, quillmore::kLanguageCount);
  for (std::size_t i = 0; i < std::size(quillmore::kTranslations); ++i) {
    const quillmore::Translation& translation = quillmore::kTranslations[i];
    EXPECT_EQ(translation.language, static_cast<std::int32_t>(i + 1));
    EXPECT_STREQ(translation.code, quillmore::kLanguageCodes[i + 1]);
  }
}

TEST(Translations, EachHasEveryNameWithTheEnglishPlaceholdersAndNothingLeftEnglishByMistake) {
  for (const quillmore::Translation& translation : quillmore::kTranslations) {
    SCOPED_TRACE(translation.code);
    for (std::size_t i = 0; i < quillmore::kTextCount; ++i) {
      const quillmore::TextRow& english = quillmore::kTextRows[i];
      const quillmore::TranslatedText& row = translation.texts[i];
      SCOPED_TRACE(english.name);
      // These two are ASSERTs because the checks below depend on them: a shifted row would be
      // compared with the wrong English text, and making a string_view from a null pointer is
      // undefined. A failure ends the whole test, so later languages go unchecked until it is
      // mended.
      ASSERT_EQ(row.id, english.id) << "a row missing or out of place";
      ASSERT_NE(row.text, nullptr);
      EXPECT_EQ(PlaceholdersOf(row.text), PlaceholdersOf(english.english));
      const bool same = std::string_view(row.text) == english.english;
      // Works in both directions. A text equal to the English must be marked Same, and a row
      // marked Same must equal the English, so a mark left behind after translating fails too.
      EXPECT_EQ(same, row.translated == quillmore::Translated::Same)
          << (same ? "the English text, not marked as meant" : "marked Same but translated");
      // Numbers are written as in English: x5 stays x5.
      if (std::string_view(english.english).find("x{multiplier}") != std::string_view::npos) {
        // Comparing placeholder names alone would accept "{multiplier}x", so the x directly before
        // the placeholder is looked for as well.
        EXPECT_NE(std::string_view(row.text).find("x{multiplier}"), std::string_view::npos);
      }
    }
  }
}

TEST(Translations, EveryTextAndEveryPairShownInOnePassFitsAtTheLongestValues) {
  const std::vector<MessageKind> kinds = MessageKinds();
  // Starts at 0 so that English is measured like the translations. The kinds are built once
  // outside the loop because they hold only text ids; the lengths come from the Texts of each
  // language.
  for (std::int32_t language = 0; language < static_cast<std::int32_t>(quillmore::kLanguageCount);
       ++language) {
    SCOPED_TRACE(quillmore::kLanguageCodes[language]);
    quillmore::Texts texts;
    texts.Use(language);
    for (const quillmore::TextRow& row : quillmore::kTextRows) {
      // Each text is also measured alone, which covers those that no message kind lists.
      EXPECT_LE(LongestFilled(texts, row.id), quillmore::kScreenTextBytes) << row.name;
    }
    for (const auto& [first, second] : kJoinedInOnePass) {
      const auto [firstBytes, firstForm] = LongestForm(texts, kinds, first);
      const auto [secondBytes, secondForm] = LongestForm(texts, kinds, second);
      // The 1 is the space between the two messages, so 260 and 238 bytes come to 499. Pairing the
      // longest form of each kind is enough, since no other pair of their forms can be longer.
      EXPECT_LE(firstBytes + 1 + secondBytes, quillmore::kScreenTextBytes)
          << first << " (" << firstForm << ") then " << second << " (" << secondForm << ")";
    }
  }
}

// One Texts object serves the whole test, so each Use has to replace what the call before it left.
TEST(Translations, UseTakesTheTextsOfTheGamesNumberAndAnUnknownNumberGivesEnglish) {
  quillmore::Texts texts;
  for (const quillmore::Translation& translation : quillmore::kTranslations) {
    texts.Use(translation.language);
    EXPECT_EQ(texts.Template(TextId::StakesAway),
              translation.texts[quillmore::TextIndex(TextId::StakesAway)].text)
        << translation.code;
  }
  // The loop above takes its expected text from the same table it tests. These literals tie
  // numbers 2 and 10 to actual wording, so rows exchanged together with their numbers would be
  // noticed.
  texts.Use(2);
  EXPECT_STREQ(texts.Template(TextId::StakesAway), "Einsatz: x{multiplier}");
  texts.Use(10);
  EXPECT_STREQ(texts.Template(TextId::StakesAway), "賭け金：x{multiplier}");
  // The first of these calls comes while language 10 is in use, so it shows that English replaces
  // a translation instead of the old texts staying.
  for (const std::int32_t unknown : {0, -1, 13, 14}) {
    texts.Use(unknown);
    EXPECT_STREQ(texts.Template(TextId::StakesAway), "Stakes: x{multiplier}") << unknown;
  }
}

}  // namespace
