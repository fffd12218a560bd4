#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace ordwell {
namespace {

struct CommandLineCase {
  const char* name;
  const char* line;
  const char* program_path;
  bool has_input;
  const char* input;
  bool has_output;
  const char* output;
};

const CommandLineCase kCases[] = {
    {"program_only", "\"C:\\Games\\ordwell.exe\"", "C:\\Games\\ordwell.exe", false, "", false, ""},
    {"quoted_with_blanks", "\"C:\\o.exe\" \"C:\\My Games\\q3config.cfg\"", "C:\\o.exe", true,
     "C:\\My Games\\q3config.cfg", false, ""},
    {"quoted_then_bare", "\"o.exe\" \"in put.cfg\" out.cfg", "o.exe", true, "in put.cfg", true,
     "out.cfg"},
    {"bare_then_quoted", "\"o.exe\" in.cfg \"out file.cfg\"", "o.exe", true, "in.cfg", true,
     "out file.cfg"},
    {"bare_then_bare", "\"o.exe\" in.cfg out.cfg", "o.exe", true, "in.cfg", true, "out.cfg"},
    // Two blanks: the first argument is empty and the word after the second
    // blank is the second argument.
    {"two_blanks", "\"o.exe\"  word", "o.exe", true, "", true, "word"},
    // Explorer passes a path without blanks unquoted: its UTF-8 letters
    // (bytes from 0x80 on) belong to it.
    {"unquoted_accented_path", "\"C:\\o.exe\" C:\\cfgs\\caf\xC3\xA9\\config.cfg", "C:\\o.exe",
     true, "C:\\cfgs\\caf\xC3\xA9\\config.cfg", false, ""},
    {"unquoted_cyrillic_pair",
     "\"o.exe\" \xD0\x9A\xD0\xBE\\in.cfg \xD0\x9A\xD0\xBE\\out.cfg", "o.exe", true,
     "\xD0\x9A\xD0\xBE\\in.cfg", true, "\xD0\x9A\xD0\xBE\\out.cfg"},
    {"emoji_in_second", "\"o.exe\" a b\xF0\x9F\x8E\xAEz", "o.exe", true, "a", true,
     "b\xF0\x9F\x8E\xAEz"},
    // Only the blank and the tab separate; other control bytes stay.
    {"tab_separator", "\"o.exe\" a\tb", "o.exe", true, "a", true, "b"},
    {"control_byte_kept", "\"o.exe\" a\x01" "b c", "o.exe", true, "a\x01" "b", true, "c"},
    {"third_argument_ignored", "\"o.exe\" a b c", "o.exe", true, "a", true, "b"},
    {"third_after_quoted", "\"o.exe\" \"a\" \"b\" \"c\"", "o.exe", true, "a", true, "b"},
    {"empty_quoted_first", "\"o.exe\" \"\" b", "o.exe", true, "", true, "b"},
    {"empty_quoted_second", "\"o.exe\" a \"\"", "o.exe", true, "a", true, ""},
    // A program path typed without quotes (a command prompt passes it so)
    // ends at the first blank or tab; the arguments follow as usual.
    {"unquoted_program", "C:\\o.exe in.cfg", "C:\\o.exe", true, "in.cfg", false, ""},
    {"unquoted_program_two_paths", "ordwell.exe long.cfg out.cfg", "ordwell.exe", true,
     "long.cfg", true, "out.cfg"},
    {"unquoted_program_tab", "o.exe\t\"in put.cfg\"", "o.exe", true, "in put.cfg", false, ""},
    {"unquoted_program_alone", "C:\\o.exe", "C:\\o.exe", false, "", false, ""},
    {"unquoted_program_trailing_blank", "o.exe ", "o.exe", true, "", false, ""},
    // The separator is not examined: any byte will do.
    {"any_separator_byte", "\"o.exe\"Xin.cfg", "o.exe", true, "in.cfg", false, ""},
    // Nothing after the separator: an empty bare first argument.
    {"trailing_separator", "\"o.exe\" ", "o.exe", true, "", false, ""},
    // The line ends at the separator after the first argument, or right
    // after it.
    {"ends_after_closing_quote", "\"o.exe\" \"a\"", "o.exe", true, "a", false, ""},
    {"ends_after_second_separator", "\"o.exe\" \"a\" ", "o.exe", true, "a", false, ""},
    {"bare_ends_after_separator", "\"o.exe\" a ", "o.exe", true, "a", false, ""},
    // A missing closing quote: the argument runs to the end of the line.
    {"unclosed_first", "\"o.exe\" \"a b c", "o.exe", true, "a b c", false, ""},
    {"unclosed_second", "\"o.exe\" a \"b c", "o.exe", true, "a", true, "b c"},
    {"empty_line", "", "", false, "", false, ""},
    {"only_opening_byte", "\"", "", false, "", false, ""},
    {"forward_slashes", "\"/opt/ordwell/ordwell.exe\" /tmp/x.cfg", "/opt/ordwell/ordwell.exe",
     true, "/tmp/x.cfg", false, ""},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, SplitsAsExpected) {
  const CommandLineCase& c = GetParam();
  CommandLineArgs args = parse_command_line(c.line);
  EXPECT_EQ(args.program_path, c.program_path);
  EXPECT_EQ(args.has_input, c.has_input);
  EXPECT_EQ(args.input, c.input);
  EXPECT_EQ(args.has_output, c.has_output);
  EXPECT_EQ(args.output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CommandLine, NullLineReadsNothing) {
  CommandLineArgs args = parse_command_line(nullptr);
  EXPECT_TRUE(args.program_path.empty());
  EXPECT_FALSE(args.has_input);
  EXPECT_FALSE(args.has_output);
}

}  // namespace
}  // namespace ordwell
