// Writing cfg_options.txt: the exact layout, and a failed save that leaves
// the old file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "default_layout.h"
#include "engine/variables.h"
#include "options/options_file.h"
#include "engine/output_file.h"
#include "options/settings.h"
#include "options_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::settings;
using ordwell::Settings;

using SaveOptionsTest = OptionsTest;

void add(const char* prefix) {
  std::string copy = prefix;
  ASSERT_TRUE(ordwell::add_prefix(&copy[0]));
}

TEST_F(SaveOptionsTest, MissingFileThenSaveWritesTheDefaultLayout) {
  ordwell::load_options();
  ASSERT_TRUE(ordwell::save_options());
  EXPECT_EQ(read_options(), kDefaultOptionsFile);
  EXPECT_TRUE(reporter_.texts.empty());
  EXPECT_EQ(dir_entries(), std::vector<std::string>{"cfg_options.txt"});
}

TEST_F(SaveOptionsTest, EmptyPrefixListIsSavedAsTheBuiltInOne) {
  ordwell::apply_default_options();
  ASSERT_EQ(settings().prefixes.count, 0);
  ASSERT_TRUE(ordwell::save_options());
  EXPECT_EQ(read_options(), kDefaultOptionsFile);
  EXPECT_EQ(settings().prefixes.count, 18);  // and they stay in the list
}

TEST_F(SaveOptionsTest, ChangedRecordIsWrittenByteForByte) {
  Settings& s = settings();
  s.seta = 1;
  s.no_sort = 1;
  s.no_unbindall = 1;
  s.blanks_sets = -5;
  s.blanks_binds = 0;
  s.blanks_aliases = 123456;
  std::strcpy(s.intro_msg, "My  config\t%s %d 100%");
  add("r_");
  add("50%s_%n");
  add("");
  write_options("previous content");  // replaced whole
  ASSERT_TRUE(ordwell::save_options());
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
  EXPECT_EQ(dir_entries(), std::vector<std::string>{"cfg_options.txt"});
}

std::string open_failed(const std::string& path) {
  return "Failed to open\n" + path + "\nfor write, can't save options.";
}

std::string write_failed(const std::string& path) {
  return "Failed to write\n" + path + "\ncan't save options.";
}

TEST_F(SaveOptionsTest, ReadOnlyFileIsKept) {
  write_options("old bytes\r\n");
  ASSERT_EQ(chmod(options_path_.c_str(), 0444), 0);
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, std::vector<std::string>{open_failed(options_path_)});
  EXPECT_EQ(read_options(), "old bytes\r\n");
  EXPECT_EQ(dir_entries(), std::vector<std::string>{"cfg_options.txt"});
}

TEST_F(SaveOptionsTest, DirectoryInTheWayCannotBeOpened) {
  settings().options_path = dir_;
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, std::vector<std::string>{open_failed(dir_)});
  EXPECT_TRUE(dir_entries().empty());
}

TEST_F(SaveOptionsTest, MissingDirectoryCannotBeOpened) {
  std::string path = dir_ + "/no-such-dir/cfg_options.txt";
  settings().options_path = path;
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, std::vector<std::string>{open_failed(path)});
  EXPECT_TRUE(dir_entries().empty());
}

// A write that fails after a given number of bytes: the old file (or no
// file) stays, and no temporary file is left behind.
struct FaultCase {
  const char* name;
  long long after;
  bool old_file;
};

// Test names in ctest show the case name, not the bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FailedWrites : public OptionsTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailedWrites, KeepTheOldFile) {
  ordwell::apply_default_options();
  if (GetParam().old_file) write_options("old bytes\r\n");
  ordwell::inject_write_fault_after(GetParam().after);
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, std::vector<std::string>{write_failed(options_path_)});
  if (GetParam().old_file) {
    EXPECT_EQ(read_options(), "old bytes\r\n");
    EXPECT_EQ(dir_entries(), std::vector<std::string>{"cfg_options.txt"});
  } else {
    EXPECT_TRUE(dir_entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Save, FailedWrites,
    ::testing::Values(FaultCase{"FirstByte", 0, true}, FaultCase{"MidFile", 300, true},
                      // one byte short of the default layout
                      FaultCase{"LastByte", sizeof kDefaultOptionsFile - 2, true},
                      FaultCase{"NoOldFile", 100, false}),
    CaseName());

TEST_F(SaveOptionsTest, FaultBeyondTheFileLetsTheSaveSucceed) {
  ordwell::apply_default_options();
  ordwell::inject_write_fault_after(sizeof kDefaultOptionsFile - 1);
  EXPECT_TRUE(ordwell::save_options());
  EXPECT_EQ(read_options(), kDefaultOptionsFile);
  EXPECT_TRUE(reporter_.texts.empty());
}

}  // namespace
}  // namespace ordwell_test
