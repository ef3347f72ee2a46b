// A working folder where Quillmore.ini or Quillmore.log cannot be prepared is the user's to fix:
// quillmore-sim says so in one line that names the folder and the reason, and exits with 2
// before the plug-in is loaded. Tests run as root, which no permission stops, so the folder or
// its files are made unusable by something else taking their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/working_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at; (at = text.find(from)) != std::string::npos;)
    text.replace(at, from.size(), to);
  return text;
}

struct FolderCase {
  const char* name;
  const char* scenario;
  // Made in a scratch folder S before the run; "S/play" is the folder played in.
  std::vector<const char*> files;    // regular files
  std::vector<const char*> folders;  // folders
  const char* folder;                // --folder, under S
  const char* error;                 // the whole of standard error; {S} is the scratch folder
};

TEST(WorkingFolder, OneThatCannotBePreparedIsAnErrorOfTheCommandLine) {
  const char* withIni = "frames = 2\nini = \"Multiplier=2\"\n";
  const char* withoutIni = "frames = 2\n";
  const std::vector<FolderCase> cases = {
      {"the folder is a file",
       withIni,
       {"play"},
       {},
       "play",
       "quillmore-sim: cannot play in {S}/play: it is a file, not a folder\n"},
      {"the folder lies under a file",
       withIni,
       {"file"},
       {},
       "file/play",
       "quillmore-sim: cannot make the working folder {S}/file/play: Not a directory\n"},
      {"Quillmore.ini is a folder",
       withIni,
       {},
       {"play/Quillmore.ini"},
       "play",
       "quillmore-sim: cannot write Quillmore.ini in the working folder {S}/play: something "
       "other than a file has that name\n"},
      {"Quillmore.ini is a folder, and the scenario has none",
       withoutIni,
       {},
       {"play/Quillmore.ini"},
       "play",
       "quillmore-sim: cannot remove Quillmore.ini from the working folder {S}/play: something "
       "other than a file has that name\n"},
      {"Quillmore.log is a folder",
       withIni,
       {},
       {"play/Quillmore.log"},
       "play",
       "quillmore-sim: cannot write Quillmore.log in the working folder {S}/play: something "
       "other than a file has that name\n"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::WorkingFolder scratch(sim::FreshFolder{"quillmore-folder-test-"});
    const fs::path root = scratch.path();
    for (const char* folder : c.folders) fs::create_directories(root / folder);
    for (const char* file : c.files) std::ofstream(root / file) << "a file";
    bool loaded = false;
    const cli_run::Outcome outcome =
        cli_run::Play(c.scenario, {"--folder", (root / c.folder).string()}, [&](std::string&) {
          loaded = true;
          return true;
        });
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, Replaced(c.error, "{S}", root.generic_string()));
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(loaded);
  }
}

// Tests name their folders after themselves, and a parameterised test's name holds a "/": any
// prefix must still give one new folder directly inside the temporary folder, with a name that
// every file system takes.
TEST(WorkingFolder, AnyPrefixGivesOneNewFolderInTheTemporaryFolder) {
  const cli_run::ScratchTemp temp;
  const std::vector<std::string> prefixes = {"Suite/Test/0-", "back\\slash-",
                                             "C:colon-",      "*?\"<>|-",
                                             "with spaces ",  "..",
                                             "../../up-",     "",
                                             "trailing dot.", "tab\tnewline\n",
                                             "caf\xc3\xa9-",  std::string(300, 'x')};
  std::size_t made = 0;
  for (const std::string& prefix : prefixes) {
    for (int twice = 0; twice < 2; ++twice) {
      SCOPED_TRACE(prefix);
      const fs::path folder = sim::NewTemporaryFolder(prefix);
      ++made;
      EXPECT_EQ(folder.parent_path(), temp.path());
      EXPECT_TRUE(fs::is_directory(folder));
      EXPECT_TRUE(fs::is_empty(folder));
      const std::string name = folder.filename().string();
      EXPECT_EQ(name.find_first_of("/\\:*?\"<>| \t\n"), std::string::npos) << name;
      EXPECT_LE(name.size(), 100u) << name;
      EXPECT_NE(name.back(), '.');
      EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()),
                static_cast<std::ptrdiff_t>(made));
    }
  }
}

// A stand-in plug-in that takes Quillmore.ini's name for a folder in its first frame.
void IniTakingScript() {
  fs::remove("Quillmore.ini");
  fs::create_directory("Quillmore.ini");
  cli_run::WaitingScript();
}

TEST(WorkingFolder, AnEditThatCannotBeMadeEndsTheRunBeforeItsFrame) {
  const sim::WorkingFolder scratch(sim::FreshFolder{"quillmore-folder-test-"});
  const cli_run::Outcome outcome =
      cli_run::Play(R"(frames = 3
ini = "Multiplier=2"

[[at]]
frame = 2
ini = "Multiplier=3"
)",
                    {"--folder", scratch.path().string()}, cli_run::Registering(IniTakingScript));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err,
            "quillmore-sim: before frame 2: cannot write Quillmore.ini in the "
            "working folder " +
                scratch.path().generic_string() + ": something other than a file has that name\n");
  EXPECT_EQ(outcome.out.find("\nframe 2 "), std::string::npos) << outcome.out;
}

}  // namespace
