// FILE patterns on Windows: which names match, in which order they come and
// what stays as written.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/wildcard_expansion.h"

namespace ordwell_test {
namespace {

using ordwell::expand_pattern;
using ordwell::file_name_matches;

struct MatchCase {
  const char* pattern;
  const char* name;
  bool match;
};

TEST(Wildcards, Match) {
  const MatchCase cases[] = {
      {"*.cfg", "q3config.cfg", true},
      {"*.cfg", "Q3CONFIG.CFG", true},
      {"*.cfg", "a.cfg.bak", false},
      {"*.cfg", "old.cfg1", false},
      {"*.cfg", ".cfg", true},
      {"q?config.cfg", "q3config.cfg", true},
      {"q?config.cfg", "qconfig.cfg", false},
      {"q?config.cfg", "q33config.cfg", false},
      {"*", "anything", true},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},
      {"*a", "banana", true},
      // One "?" is one character, however many bytes UTF-8 gives it.
      {"?.cfg", "\xC3\xA9.cfg", true},
      {"??.cfg", "\xC3\xA9.cfg", false},
      {"*\xC3\xA9*", "caf\xC3\xA9.cfg", true},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(file_name_matches(c.name, c.pattern), c.match) << c.pattern << " / " << c.name;
  }
}

// Folders by the names they hold; a folder not in the map cannot be listed.
class FakeFolders : public ordwell::FolderLister {
 public:
  explicit FakeFolders(std::map<std::string, std::vector<std::string>> folders)
      : folders_(std::move(folders)) {}
  bool list(const std::string& folder, std::vector<std::string>& names) const override {
    listed_.push_back(folder);
    const auto found = folders_.find(folder);
    if (found == folders_.end()) return false;
    names = found->second;
    return true;
  }
  mutable std::vector<std::string> listed_;

 private:
  std::map<std::string, std::vector<std::string>> folders_;
};

struct ExpandCase {
  const char* pattern;
  std::vector<std::string> expanded;
};

TEST(Wildcards, Expand) {
  const FakeFolders folders({
      {"", {".", "..", "b.cfg", "A.cfg", "notes.txt", "c.CFG", "a_b.cfg"}},
      {"sub\\", {".", "..", "x.cfg"}},
      {"C:", {"q3config.cfg"}},
  });
  const ExpandCase cases[] = {
      // Sorted without regard to case, as a folder listing shows them.
      {"*.cfg", {"A.cfg", "a_b.cfg", "b.cfg", "c.CFG"}},
      {"?.cfg", {"A.cfg", "b.cfg", "c.CFG"}},
      {"sub\\*.cfg", {"sub\\x.cfg"}},
      {"C:*.cfg", {"C:q3config.cfg"}},
      // "." and ".." are never files to convert.
      {"*", {"A.cfg", "a_b.cfg", "b.cfg", "c.CFG", "notes.txt"}},
      {".*", {".*"}},
      // Nothing matches, no such folder, wildcards in the folder: as written.
      {"*.ini", {"*.ini"}},
      {"none\\*.cfg", {"none\\*.cfg"}},
      {"s*\\*.cfg", {"s*\\*.cfg"}},
  };
  for (const ExpandCase& c : cases) {
    EXPECT_EQ(expand_pattern(c.pattern, folders), c.expanded) << c.pattern;
  }
}

// Only FILE words are expanded, and only where the shell would have: not
// option values, not quoted patterns.
TEST(Wildcards, OnlyFileWordsAreExpanded) {
  const FakeFolders folders({{"", {"a.cfg", "b.cfg"}}});
  const ordwell::FolderWildcards wildcards(folders);
  const ordwell::CliArguments cli = ordwell::parse_arguments(
      {{"*.cfg", true}, {"--options", false}, {"*.txt", true}, {"*.cfg", false}}, &wildcards);
  EXPECT_EQ(cli.error, "");
  EXPECT_EQ(cli.options_file, "*.txt");
  EXPECT_EQ(cli.files, (std::vector<std::string>{"a.cfg", "b.cfg", "*.cfg"}));
  // -o checks the count of FILEs after the expansion.
  EXPECT_EQ(ordwell::parse_arguments({{"*.cfg", true}, {"-o", false}, {"x.cfg", false}}, &wildcards).error,
            "-o needs exactly one FILE");
}

}  // namespace
}  // namespace ordwell_test
