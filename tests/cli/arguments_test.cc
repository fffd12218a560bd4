#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell_test {
namespace {

using ordwell::CliArguments;
using ordwell::parse_arguments;

TEST(CliArguments, OptionsAndFilesInAnyOrder) {
  CliArguments a = parse_arguments({"-q", "a.cfg", "--options", "my.txt", "b.cfg",
                                    "--save-options", "--report", "-i"});
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.quiet);
  EXPECT_TRUE(a.save_options);
  EXPECT_TRUE(a.report);
  EXPECT_TRUE(a.in_place);
  EXPECT_TRUE(a.has_options_file);
  EXPECT_EQ(a.options_file, "my.txt");
  EXPECT_EQ(a.files, (std::vector<std::string>{"a.cfg", "b.cfg"}));
}

TEST(CliArguments, OutputForms) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-o", "out.cfg", "in.cfg"},
        std::vector<std::string>{"in.cfg", "--output", "out.cfg"},
        std::vector<std::string>{"--output=out.cfg", "in.cfg"}}) {
    CliArguments a = parse_arguments(args);
    EXPECT_EQ(a.error, "") << args[0];
    EXPECT_TRUE(a.has_output);
    EXPECT_EQ(a.output, "out.cfg");
    EXPECT_EQ(a.files, std::vector<std::string>{"in.cfg"});
  }
}

TEST(CliArguments, DoubleDashEndsOptions) {
  CliArguments a = parse_arguments({"--", "-q", "--help"});
  EXPECT_EQ(a.error, "");
  EXPECT_FALSE(a.quiet);
  EXPECT_FALSE(a.help);
  EXPECT_EQ(a.files, (std::vector<std::string>{"-q", "--help"}));
}

TEST(CliArguments, ValuesMayBeEmptyOrLookLikeOptions) {
  CliArguments a = parse_arguments({"--options", "--quiet", "x"});
  EXPECT_EQ(a.options_file, "--quiet");
  EXPECT_FALSE(a.quiet);
  CliArguments b = parse_arguments({"--options=", "x"});
  EXPECT_TRUE(b.has_options_file);
  EXPECT_EQ(b.options_file, "");
  CliArguments c = parse_arguments({"x", "-o", "-"});
  EXPECT_EQ(c.error, "");
  EXPECT_EQ(c.output, "-");
}

TEST(CliArguments, LoneDashIsStandardInput) {
  EXPECT_EQ(parse_arguments({"-"}).files, std::vector<std::string>{"-"});
  EXPECT_EQ(parse_arguments({"--compare", "-", "b.cfg"}).error, "");
}

TEST(CliArguments, HelpAndVersionNeedNoFile) {
  EXPECT_EQ(parse_arguments({"--help"}).error, "");
  EXPECT_EQ(parse_arguments({"--version"}).error, "");
  EXPECT_EQ(parse_arguments({"--save-options"}).error, "");
}

struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

TEST(CliArguments, Errors) {
  const BadCase cases[] = {
      {{}, "missing FILE"},
      {{"-q", "--report"}, "missing FILE"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"in.cfg", "-x"}, "unknown option '-x'"},
      {{"in.cfg", "--options"}, "--options needs a FILE"},
      {{"in.cfg", "-o"}, "-o needs an OUTPUT"},
      {{"in.cfg", "--output"}, "--output needs an OUTPUT"},
      {{"a.cfg", "b.cfg", "-o", "c.cfg"}, "-o needs exactly one FILE"},
      {{"-o", "c.cfg"}, "missing FILE"},
      {{"-i", "a.cfg", "-o", "c.cfg"}, "-o and --in-place cannot be used together"},
      {{"-i", "a.cfg", "-"}, "--in-place needs files, not '-'"},
      {{"-", "a.cfg", "-"}, "'-' can be given only once"},
      {{"--compare", "a.cfg"}, "--compare needs two FILEs"},
      {{"--compare", "a.cfg", "b.cfg", "c.cfg"}, "--compare needs two FILEs"},
      {{"--compare", "-", "-"}, "'-' can be given only once"},
      {{"--compare", "a.cfg", "b.cfg", "-o", "c.cfg"},
       "--compare cannot be used with -o, --in-place or --save-options"},
      {{"--compare", "-i", "a.cfg", "b.cfg"},
       "--compare cannot be used with -o, --in-place or --save-options"},
  };
  for (const BadCase& c : cases) {
    EXPECT_EQ(parse_arguments(c.args).error, c.error)
        << (c.args.empty() ? std::string("(none)") : c.args[0]) << " ... (" << c.args.size()
        << " arguments)";
  }
}

}  // namespace
}  // namespace ordwell_test
