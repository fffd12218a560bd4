/*
 * Tests two decisions of the options store. choose_options_path picks where cfg_options.txt lives
 * from what OptionsPlaces reports about the program's folder and the appdata directory.
 * options_changed compares two Settings over every saved option, but not over where the file
 * lives. The fixture starts both Settings from the defaults with the built-in prefix list.
 */
#include "shell/options_store.h"
#include "options/options_place.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ordwell {
namespace {

// The cases trace the rule: the file beside the program wins when it already exists or its folder
// is writable. Otherwise it goes under appdata\Ordwell, with one separator whether or not appdata
// ends in one. With no appdata, or one too long for a path, it stays beside the program.
TEST(ChooseOptionsPath, BesideTheProgramUnlessItsFolderIsClosed) {
  const std::string beside = "C:\\Program Files\\Ordwell\\cfg_options.txt";
  const std::string roaming = "C:\\Users\\me\\AppData\\Roaming";
  const std::string in_appdata = roaming + "\\Ordwell\\cfg_options.txt";
  const struct {
    const char* name;
    bool exists, writable;
    std::string appdata;
    std::string expected;
  } cases[] = {
      {"portable folder", false, true, roaming, beside},
      {"existing file wins in a closed folder", true, false, roaming, beside},
      {"existing file in an open folder", true, true, roaming, beside},
      {"closed folder, no file", false, false, roaming, in_appdata},
      {"appdata with its separator", false, false, roaming + "\\", in_appdata},
      {"no appdata known", false, false, "", beside},
      {"appdata too long for a path", false, false, "C:\\" + std::string(250, 'u'), beside},
  };
  for (const auto& c : cases) {
    OptionsPlaces places;
    places.beside = beside;
    places.beside_exists = c.exists;
    places.folder_writable = c.writable;
    places.appdata = c.appdata;
    EXPECT_EQ(choose_options_path(places), c.expected) << c.name;
  }
}

// start and now are equal copies after construction, so each test changes just one of them.
class OptionsChanged : public ::testing::Test {
 protected:
  OptionsChanged() {
    apply_default_options(start);
    reset_default_prefixes(start.prefixes);
    now = start;
  }
  Settings start;
  Settings now;
};

TEST_F(OptionsChanged, NothingTouchedIsNoChange) { EXPECT_FALSE(options_changed(start, now)); }

// Each lambda moves exactly one field away from its default, and options_changed must notice every
// one.
TEST_F(OptionsChanged, EveryFieldCounts) {
  const struct {
    const char* name;
    void (*change)(Settings&);
  } cases[] = {
      {"intro", [](Settings& s) { std::strcpy(s.intro_msg, "mine"); }},
      {"seta", [](Settings& s) { s.seta = 1; }},
      {"no_sort", [](Settings& s) { s.no_sort = 1; }},
      {"no_unbindall", [](Settings& s) { s.no_unbindall = 1; }},
      {"keep_comments", [](Settings& s) { s.keep_comments = 0; }},
      {"blanks_sets", [](Settings& s) { s.blanks_sets = 31; }},
      {"blanks_binds", [](Settings& s) { s.blanks_binds = 21; }},
      {"blanks_aliases", [](Settings& s) { s.blanks_aliases = 1; }},
      {"a prefix", [](Settings& s) { s.prefixes.items[0] = "xx_"; }},
  };
  for (const auto& c : cases) {
    Settings changed = start;
    c.change(changed);
    EXPECT_TRUE(options_changed(start, changed)) << c.name;
  }
}

// Clearing sets the count to 0, yet the result still compares equal to the built-in list.
TEST_F(OptionsChanged, EmptyListAndBuiltInListAreTheSame) {
  // A file without prefixes, and the built-in list that a Generate filled
  // in for it.
  clear_prefixes(start.prefixes);
  EXPECT_FALSE(options_changed(start, now));
  EXPECT_EQ(start.prefixes.count, 0);  // the records are left as they are
}

// options_path is left out of the comparison, so moving the file alone is no change.
TEST_F(OptionsChanged, WhereTheFileLivesIsNoOption) {
  now.options_path = "elsewhere";
  EXPECT_FALSE(options_changed(start, now));
}

}  // namespace
}  // namespace ordwell
