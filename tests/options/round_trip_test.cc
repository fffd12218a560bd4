// What save_options writes, load_options reads back; and an options file
// without prefixes leaves the prefix list to the first conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "common/limits.h"
#include "engine/conversion.h"
#include "options/options_file.h"
#include "tests/support/sandbox.h"

namespace ordwell_test {
namespace {

using ordwell::kMaxIntroLength;
// The options file read and written by a record as at start-up.
using OptionsTest = StartUpTest;

// Blanks, tabs, capitals, percent signs and "//": everything an intro may
// hold except a double quote and a line feed.
std::string intro_of_length(std::size_t length) {
  const std::string pattern = "Ab c\t//%s=1 ";
  std::string text;
  while (text.size() < length) text += pattern;
  text.resize(length);
  return text;
}

class IntroRoundTrip : public StartUpTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(IntroRoundTrip, ReadsBackWhole) {
  const std::string intro = intro_of_length(GetParam());
  std::memcpy(settings_.intro_msg, intro.c_str(), intro.size() + 1);
  ASSERT_TRUE(save());
  start_up();
  load();
  EXPECT_EQ(std::string(settings_.intro_msg), intro);
}

INSTANTIATE_TEST_SUITE_P(Options, IntroRoundTrip,
                         ::testing::Values(std::size_t{0}, std::size_t{240}, std::size_t{300},
                                           kMaxIntroLength));

struct LongIntroCase {
  const char* name;
  const char* closing;  // what follows the message on its line
};

// Test names in ctest show the case name, not the bytes.
void PrintTo(const LongIntroCase& c, std::ostream* os) { *os << c.name; }

class LongIntro : public StartUpTest, public ::testing::WithParamInterface<LongIntroCase> {};

TEST_P(LongIntro, IsCutToTheLimit) {
  const std::string intro = intro_of_length(5000);
  write_options("[options]\r\nintro_msg = \"" + intro + GetParam().closing + "seta = 1\r\n");
  load();
  EXPECT_EQ(std::string(settings_.intro_msg), intro.substr(0, kMaxIntroLength));
  EXPECT_EQ(settings_.seta, 1);  // the next line is still read as a line of its own
}

INSTANTIATE_TEST_SUITE_P(Options, LongIntro,
                         ::testing::Values(LongIntroCase{"Closed", "\" \r\n"},
                                           LongIntroCase{"Unclosed", "\r\n"}),
                         CaseName());

TEST_F(OptionsTest, WholeRecordRoundTrips) {
  ordwell::Settings& s = settings_;
  s.seta = 1;
  s.no_unbindall = 1;
  s.keep_comments = 0;
  s.blanks_sets = 0;
  s.blanks_binds = -7;
  s.blanks_aliases = 45;
  std::strcpy(s.intro_msg, "");
  std::vector<std::string> wanted;
  for (const std::string& prefix :
       {std::string("r_"), std::string("100%_"), std::string(400, 'p'), std::string("a\"b")}) {
    std::string copy = prefix;
    ASSERT_TRUE(ordwell::add_prefix(s.prefixes, &copy[0]));
    wanted.push_back(prefix);
  }
  ASSERT_TRUE(save());
  start_up();
  std::strcpy(s.intro_msg, "not yet read");
  load();
  EXPECT_EQ(s.seta, 1);
  EXPECT_EQ(s.no_sort, 0);
  EXPECT_EQ(s.no_unbindall, 1);
  EXPECT_EQ(s.keep_comments, 0);
  EXPECT_EQ(s.blanks_sets, 0);
  EXPECT_EQ(s.blanks_binds, -7);
  EXPECT_EQ(s.blanks_aliases, 45);
  EXPECT_STREQ(s.intro_msg, "");
  EXPECT_EQ(prefixes(), wanted);
}

// An options file without prefixes leaves the list empty; each conversion
// then groups by the built-in prefixes and says so, and the settings stay
// as they were loaded.
TEST_F(OptionsTest, EmptyFileLeavesPrefixesToEachConversion) {
  write_options("");
  load();
  ASSERT_EQ(settings_.prefixes.count, 0);
  for (int run = 0; run < 2; ++run) {
    const ordwell::ConversionResult result =
        ordwell::convert_text("seta cg_fov \"90\"\r\n", settings_);
    EXPECT_TRUE(result.used_default_prefixes);
    EXPECT_EQ(result.log,
              "Reading from config...\r\nFailed to load prefixes, using default...Done.\r\n"
              "Writing to config...Done.\r\n");
  }
  EXPECT_EQ(log_.messages.front(), "Options file 'cfg_options.txt' successfully loaded.");
  EXPECT_EQ(settings_.prefixes.count, 0);
}

}  // namespace
}  // namespace ordwell_test
