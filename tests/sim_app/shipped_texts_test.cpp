// The Quillmore-texts.ini that players get, and the READMEs' lists of text names, follow the
// catalogue: every name once, in its order, with its English text word for word, so that a text
// added or reworded cannot leave them behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/texts_file.h"
#include "ui/text_catalogue.h"
#include "ui/texts.h"

namespace {

std::string FileText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "Name=English" for every text of the catalogue, in its order.
std::vector<std::string> CatalogueLines() {
  std::vector<std::string> lines;
  for (const quillmore::TextRow& row : quillmore::kTextRows) {
    lines.push_back(std::string(row.name) + "=" + row.english);
  }
  return lines;
}

bool StartsWithLetter(const std::string& text, std::size_t at) {
  return text.size() > at &&
         ((text[at] >= 'A' && text[at] <= 'Z') || (text[at] >= 'a' && text[at] <= 'z'));
}

TEST(ShippedTexts, TheFileListsEveryTextCommentedOutInEnglishAndReplacesNothing) {
  const std::string file = FileText(QUILLMORE_SHIPPED_TEXTS);
  ASSERT_FALSE(file.empty()) << QUILLMORE_SHIPPED_TEXTS;
  // Comments about the texts have a blank after the ';'; a text's line has its name right after.
  std::vector<std::string> listed;
  for (const std::string& line : Lines(file)) {
    ASSERT_TRUE(line.empty() || line.front() == ';') << line;
    if (StartsWithLetter(line, 1)) listed.push_back(line.substr(1));
  }
  EXPECT_EQ(listed, CatalogueLines());
  EXPECT_TRUE(quillmore::ParseTextLines(file).empty());

  // Uncommented, each line is a text of its own that stands in for the built-in one.
  quillmore::Texts texts;
  for (const std::string& line : listed) {
    for (const quillmore::TextLine& text : quillmore::ParseTextLines(line)) {
      EXPECT_EQ(texts.Replace(text.name, text.text).outcome, quillmore::Texts::Outcome::Replaced)
          << line;
    }
  }
}

TEST(ShippedTexts, TheReadmesListEveryTextWithItsEnglishText) {
  // The player's README: "  Name=English" lines after its section's heading.
  const std::string player = FileText(QUILLMORE_PLAYER_README);
  const std::size_t section = player.find("(Quillmore-texts.ini)\n---");
  ASSERT_NE(section, std::string::npos) << QUILLMORE_PLAYER_README;
  std::vector<std::string> listed;
  for (const std::string& line : Lines(player.substr(section))) {
    if (line.rfind("  ", 0) == 0 && StartsWithLetter(line, 2) &&
        line.find('=') != std::string::npos && line.find(' ', 2) > line.find('=')) {
      listed.push_back(line.substr(2));
    }
    if (!listed.empty() && line.empty()) break;
  }
  EXPECT_EQ(listed, CatalogueLines());

  // The repository's README: the table of names, "| `Name` | English |".
  const std::string readme = FileText(QUILLMORE_README);
  const std::size_t table = readme.find("| Name | English text |\n|---|---|\n");
  ASSERT_NE(table, std::string::npos) << QUILLMORE_README;
  std::vector<std::string> rows;
  for (const std::string& line : Lines(readme.substr(table))) {
    if (line.empty()) break;
    if (line.rfind("| `", 0) != 0) continue;
    const std::size_t nameEnd = line.find("` | ");
    ASSERT_NE(nameEnd, std::string::npos) << line;
    ASSERT_EQ(line.substr(line.size() - 2), " |") << line;
    rows.push_back(line.substr(3, nameEnd - 3) + "=" +
                   line.substr(nameEnd + 4, line.size() - 2 - nameEnd - 4));
  }
  EXPECT_EQ(rows, CatalogueLines());
}

}  // namespace
