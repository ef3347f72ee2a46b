// docs/scenarios.md documents every scenario key the tool reads, in the order of its key tables,
// and no other: a key added to a table without a line in the document, or the other way round,
// fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/scenario_fields.h"

namespace {

using sim::app::FieldNames;
using sim::app::FieldPlace;

std::string ScenariosDoc() {
  std::ifstream file(QUILLMORE_SCENARIOS_DOC, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The `names` in backquotes, brackets dropped: "`[[at]]`" is at.
std::vector<std::string> QuotedNames(const std::string& text) {
  std::vector<std::string> names;
  const std::regex quoted("`\\[*([a-z_]+)\\]*`");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// The rows of the table under the header line, as lines.
std::vector<std::string> TableRows(const std::string& doc, const std::string& header) {
  std::vector<std::string> rows;
  std::istringstream lines(doc.substr(doc.find(header + "\n")));
  std::string line;
  std::getline(lines, line);  // the header
  std::getline(lines, line);  // |---|---|
  while (std::getline(lines, line) && line.rfind("| ", 0) == 0) rows.push_back(line);
  return rows;
}

// The key names in the first column of a table.
std::vector<std::string> KeyColumn(const std::vector<std::string>& rows) {
  std::vector<std::string> names;
  for (const std::string& row : rows) {
    for (std::string& name : QuotedNames(row.substr(0, row.find(" | ", 2)))) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(ScenarioFields, TheDocumentNamesEveryKeyOfTheToolsTables) {
  const std::string doc = ScenariosDoc();
  ASSERT_NE(doc.find("## Writing a scenario"), std::string::npos) << QUILLMORE_SCENARIOS_DOC;

  const std::string topLevel = doc.substr(doc.find("Top level: "));
  EXPECT_EQ(QuotedNames(topLevel.substr(0, topLevel.find(".\n"))),
            Strings(FieldNames(FieldPlace::TopLevel)));

  // [start] and [[at]] share one table; frame, which only [[at]] needs, is in the text above it.
  std::vector<std::string> atKeys = Strings(FieldNames(FieldPlace::At));
  ASSERT_EQ(atKeys.front(), "frame");
  atKeys.erase(atKeys.begin());
  const std::vector<std::string> changeRows = TableRows(doc, "| Key | Value |");
  EXPECT_EQ(KeyColumn(changeRows), atKeys);
  const std::vector<std::string> startKeys = Strings(FieldNames(FieldPlace::Start));
  for (const std::string& row : changeRows) {
    const bool atOnly = row.find("`[[at]]` only") != std::string::npos;
    for (const std::string& key : KeyColumn({row})) {
      EXPECT_EQ(atOnly, std::find(startKeys.begin(), startKeys.end(), key) == startKeys.end())
          << key << ": the document must say `[[at]]` only exactly for the keys [start] refuses";
    }
  }

  EXPECT_EQ(KeyColumn(TableRows(doc, "| Key | Met when |")),
            Strings(FieldNames(FieldPlace::Expect)));
}

}  // namespace
