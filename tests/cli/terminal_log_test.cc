#include "cli/terminal_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ordwell_test {
namespace {

// Everything written to a temporary stream.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  int c;
  while ((c = std::fgetc(file)) != EOF) text.push_back(static_cast<char>(c));
  return text;
}

struct LogCase {
  std::vector<const char*> texts;
  bool end_line;
  std::string shown;
};

TEST(TerminalLog, LineEnds) {
  const LogCase cases[] = {
      {{"Openning files...", "Done.\r\n"}, false, "Openning files...Done.\n"},
      {{"loaded."}, true, "loaded.\n"},
      {{"a\r\n"}, true, "a\n"},                      // a closed line stays closed
      {{"x\r", "\ny"}, true, "x\ny\n"},              // CR LF split over two texts
      {{"x\r", "y"}, false, "x\ry"},                 // a lone CR is kept
      {{"a\rb\r\n\r\n"}, false, "a\rb\n\n"},
      {{"\r\nFailed...", "Done.\r\n"}, false, "\nFailed...Done.\n"},
      {{}, true, ""},
  };
  for (const LogCase& c : cases) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ordwell::TerminalLog log(out, false);
    for (const char* text : c.texts) log.append(text);
    if (c.end_line) log.end_line();
    EXPECT_EQ(contents(out), c.shown);
    std::fclose(out);
  }
}

TEST(TerminalLog, QuietShowsNothing) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog log(out, true);
  log.append("Openning files...");
  log.end_line();
  EXPECT_EQ(contents(out), "");
  std::fclose(out);
}

TEST(TerminalSaveErrors, StartOnALineOfTheirOwn) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog log(out, true);  // quiet does not hide errors
  ordwell::TerminalSaveErrors errors(out, log);
  errors.report("Failed to open\nx.txt\nfor write, can't save options.");
  EXPECT_EQ(contents(out), "Failed to open\nx.txt\nfor write, can't save options.\n");
  std::fclose(out);

  out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog loud(out, false);
  ordwell::TerminalSaveErrors loud_errors(out, loud);
  loud.append("loaded.");
  loud_errors.report("Failed");
  EXPECT_EQ(contents(out), "loaded.\nFailed\n");
  std::fclose(out);
}

}  // namespace
}  // namespace ordwell_test
