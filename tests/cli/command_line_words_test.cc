// The Windows command line split as the C runtime splits it, and which
// words hold wildcards that the program expands itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_words.h"

namespace ordwell_test {
namespace {

using ordwell::CommandWord;
using ordwell::split_windows_command_line;

struct SplitCase {
  std::string line;
  std::vector<std::string> words;
  std::vector<bool> wildcards;
};

TEST(WindowsCommandLine, SplitsAsTheCRuntime) {
  const SplitCase cases[] = {
      {"ordwell-cli.exe a.cfg  b.cfg", {"a.cfg", "b.cfg"}, {false, false}},
      {"\"C:\\Program Files\\ordwell-cli.exe\" -q\t\"my config.cfg\"", {"-q", "my config.cfg"}, {false, false}},
      // Backslashes are plain unless a quote follows them.
      {"x C:\\games\\q3\\ \"C:\\dir\\\\\"", {"C:\\games\\q3\\", "C:\\dir\\"}, {false, false}},
      {"x a\\\"b \"c\"\"d\" \"\"", {"a\"b", "c\"d", ""}, {false, false, false}},
      {"x *.cfg q?config.cfg", {"*.cfg", "q?config.cfg"}, {true, true}},
      // Quoted wildcards are names.
      {"x \"*.cfg\" \"a b\"*.cfg", {"*.cfg", "a b*.cfg"}, {false, true}},
      {"x", {}, {}},
      {"\"x y\"", {}, {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<CommandWord> words = split_windows_command_line(c.line);
    ASSERT_EQ(words.size(), c.words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(words[i].text, c.words[i]) << i;
      EXPECT_EQ(words[i].has_wildcards, c.wildcards[i]) << i;
    }
  }
}

}  // namespace
}  // namespace ordwell_test
