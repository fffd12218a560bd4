#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell_test {
namespace {

using ordwell::CliArguments;
using ordwell::parse_arguments;

TEST(CliArguments, OptionsAndPathsInAnyOrder) {
  CliArguments a = parse_arguments({"-q", "in.cfg", "--options", "my.txt", "out.cfg",
                                    "--save-options"});
  EXPECT_TRUE(a.error.empty());
  EXPECT_TRUE(a.quiet);
  EXPECT_TRUE(a.save_options);
  EXPECT_TRUE(a.has_options_file);
  EXPECT_EQ(a.options_file, "my.txt");
  EXPECT_EQ(a.paths, (std::vector<std::string>{"in.cfg", "out.cfg"}));
}

TEST(CliArguments, DoubleDashEndsOptions) {
  CliArguments a = parse_arguments({"--", "-q", "--help"});
  EXPECT_TRUE(a.error.empty());
  EXPECT_FALSE(a.quiet);
  EXPECT_FALSE(a.help);
  EXPECT_EQ(a.paths, (std::vector<std::string>{"-q", "--help"}));
}

TEST(CliArguments, OptionsFileMayBeEmptyOrLookLikeAnOption) {
  CliArguments a = parse_arguments({"--options", "--quiet"});
  EXPECT_EQ(a.options_file, "--quiet");
  EXPECT_FALSE(a.quiet);
  CliArguments b = parse_arguments({"--options=", "x"});
  EXPECT_TRUE(b.has_options_file);
  EXPECT_EQ(b.options_file, "");
}

TEST(CliArguments, LoneDashIsAPath) {
  EXPECT_EQ(parse_arguments({"-"}).paths, std::vector<std::string>{"-"});
}

struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

TEST(CliArguments, Errors) {
  const BadCase cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"in.cfg", "-x"}, "unknown option '-x'"},
      {{"a", "b", "c"}, "too many arguments"},
      {{"--options"}, "--options needs a FILE"},
  };
  for (const BadCase& c : cases) {
    EXPECT_EQ(parse_arguments(c.args).error, c.error) << c.args[0];
  }
}

}  // namespace
}  // namespace ordwell_test
