// Writing cfg_options.txt: the exact layout. Saves that fail, and files that
// are never saved over, are in tests/faults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "options/options_file.h"
#include "tests/options/default_layout.h"
#include "tests/support/sandbox.h"

namespace ordwell_test {
namespace {

using SaveOptionsTest = StartUpTest;

// add_prefix is given a writable copy of the text. On failure the ASSERT returns from this helper
// only, but it still marks the calling test as failed.
void add(ordwell::Settings& s, const char* prefix) {
  std::string copy = prefix;
  ASSERT_TRUE(ordwell::add_prefix(s.prefixes, &copy[0]));
}

// The status load returns for a missing file lets save_options write the whole default layout,
// with no error reported.
TEST_F(SaveOptionsTest, MissingFileThenSaveWritesTheDefaultLayout) {
  const ordwell::OptionsFileStatus loaded = load();
  ASSERT_TRUE(ordwell::save_options(settings_, loaded, reporter_));
  EXPECT_EQ(read_options(), kDefaultOptionsFile);
  EXPECT_TRUE(reporter_.texts.empty());
  EXPECT_EQ(list_directory(dir()), std::vector<std::string>{"cfg_options.txt"});
}

// Saving fills an empty prefix list with the built-in prefixes, so the file written matches the
// default layout.
TEST_F(SaveOptionsTest, EmptyPrefixListIsSavedAsTheBuiltInOne) {
  ordwell::apply_default_options(settings_);
  ASSERT_EQ(settings_.prefixes.count, 0);
  ASSERT_TRUE(save());
  EXPECT_EQ(read_options(), kDefaultOptionsFile);
  EXPECT_EQ(settings_.prefixes.count, 18);  // and they stay in the list
}

// Every field is set away from its default so that the exact bytes are pinned down. Each line ends
// with a blank and CRLF, and the intro goes between quotes as it stands.
TEST_F(SaveOptionsTest, ChangedRecordIsWrittenByteForByte) {
  ordwell::Settings& s = settings_;
  s.seta = 1;
  s.no_sort = 1;
  s.no_unbindall = 1;
  s.keep_comments = 0;
  s.game = "et-family";
  s.blanks_sets = -5;
  s.blanks_binds = 0;
  // Written unchanged: saving does not clamp to the form's limit of 1024.
  s.blanks_aliases = 123456;
  // Percent signs and tabs come out literally in the expected text, so the intro is never used as
  // a format string.
  std::strcpy(s.intro_msg, "My  config\t%s %d 100%");
  add(s, "r_");
  add(s, "50%s_%n");
  add(s, "");
  write_options("previous content");  // replaced whole
  ASSERT_TRUE(save());
  EXPECT_EQ(read_options(),
            " \r\n"
            "[options] \r\n"
            " \r\n"
            "// Enter the -intro- message that will be inserted at start of the cfg \r\n"
            "intro_msg = \"My  config\t%s %d 100%\" \r\n"
            " \r\n"
            "// To use 'seta' make next value a 1, to use 'set' make it a 0 \r\n"
            "seta = 1 \r\n"
            " \r\n"
            "// Make next value 0 for program to sort each section, 1 for no sort \r\n"
            "no_sort = 1 \r\n"
            " \r\n"
            "// Don't include unbindall at start if it's not 0 \r\n"
            "no_unbindall = 1 \r\n"
            " \r\n"
            "// Make next value 1 to keep the config's comments with their settings, 0 to leave them out \r\n"
            "keep_comments = 0 \r\n"
            " \r\n"
            "// The game the configs are for: auto decides from each file (ordwell-cli --game help lists the names) \r\n"
            "game = et-family \r\n"
            " \r\n"
            "// Blanks... This is the amount of space put between a key/variable and the value \r\n"
            "blanks_sets = -5 \r\n"
            "blanks_binds = 0 \r\n"
            "blanks_aliases = 123456 \r\n"
            " \r\n"
            " \r\n"
            " \r\n"
            "// This is the list of 'set' prefixes \r\n"
            "// Example cg_DrawFPS would be put with cg_simpleitems \r\n"
            "// Limit is 50 prefixes, only ones that will be found \r\n"
            "// in config will be added in new one. \r\n"
            " \r\n"
            "[prefixes] \r\n"
            " \r\n"
            "r_ \r\n"
            "50%s_%n \r\n"
            " \r\n"
            " \r\n"
            " \r\n"
            "// End Of File \r\n"
            " \r\n");
  // Only the options file remains, so the save leaves no temporary or side file in the directory.
  EXPECT_EQ(list_directory(dir()), std::vector<std::string>{"cfg_options.txt"});
}

}  // namespace
}  // namespace ordwell_test
