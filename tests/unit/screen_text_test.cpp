// Texts on screen filled from the catalogue: placeholders by name in any order, sentences
// joined by one space, the whole cut at 499 bytes at a whole UTF-8 character.
#include <gtest/gtest.h>

#include <string>

#include "ui/screen_text.h"

namespace {

using quillmore::Placeholder;
using quillmore::ScreenText;
using quillmore::TextId;

TEST(ScreenText, FillsPlaceholdersByNameAndJoinsSentencesWithOneSpace) {
  const quillmore::Texts english;
  ScreenText text;
  EXPECT_TRUE(text.empty());
  text.Add(english, TextId::StakesAtTableSentence,
           {{Placeholder::Multiplier, "5"}, {Placeholder::Minigame, "Poker"}});
  EXPECT_EQ(text.view(), "Poker stakes: x5.");
  text.Add(english, TextId::KeysRaiseLower,
           {{Placeholder::Lower, "PageDown"}, {Placeholder::Raise, "Ctrl+PageUp"}});
  text.Add(english, TextId::LossLimitReached);
  EXPECT_EQ(text.view(),
            "Poker stakes: x5. Ctrl+PageUp raises them, PageDown lowers them. Loss limit reached.");
  EXPECT_STREQ(text.c_str(), std::string(text.view()).c_str());
}

TEST(ScreenText, AValueIsTakenAsWrittenAndAMissingOneIsEmpty) {
  const quillmore::Texts english;
  ScreenText text;
  // A value that looks like a placeholder is not filled again.
  text.Add(english, TextId::StakesAtTable, {{Placeholder::Minigame, "{multiplier}"}});
  EXPECT_EQ(text.view(), "{multiplier} stakes: x");
}

TEST(ScreenText, CutsAt499BytesAtAWholeCharacterAndAddsNothingAfter) {
  const quillmore::Texts english;
  // "ä" is two bytes, "日" three: each filler puts a character across the limit.
  for (const std::string filler : {"a", "\xC3\xA4", "\xE6\x97\xA5", "\xF0\x9F\x82\xA1"}) {
    SCOPED_TRACE(filler);
    std::string value;
    while (value.size() < 600) value += filler;
    ScreenText text;
    text.Add(english, TextId::StakesAtTable, {{Placeholder::Minigame, value}});
    const std::string_view shown = text.view();
    EXPECT_LE(shown.size(), 499u);
    EXPECT_GT(shown.size(), 499u - filler.size());
    EXPECT_EQ(shown.size() % filler.size(), 0u) << "a character was cut";
    EXPECT_EQ(shown, std::string_view(value).substr(0, shown.size()));
    text.Add(english, TextId::LossLimitReached);
    EXPECT_EQ(text.view(), shown);
  }
}

TEST(NumberText, WritesWholeNumbersWithTheirSign) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "0"}, {5, "5"}, {-3, "-3"}, {100, "100"}, {INT64_MIN, "-9223372036854775808"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(quillmore::NumberText(value).view(), text);
  }
}

TEST(TextCatalogue, NamesAreUniqueAndPlaceholdersKnown) {
  for (std::size_t i = 0; i < quillmore::kTextCount; ++i) {
    const quillmore::TextRow& row = quillmore::kTextRows[i];
    SCOPED_TRACE(row.name);
    for (std::size_t j = 0; j < i; ++j) EXPECT_STRNE(row.name, quillmore::kTextRows[j].name);
    quillmore::ForEachPlaceholder(row.english, [](std::string_view name, std::size_t, std::size_t) {
      Placeholder placeholder{};
      EXPECT_TRUE(quillmore::FindPlaceholder(name, placeholder)) << name;
    });
  }
}

}  // namespace
