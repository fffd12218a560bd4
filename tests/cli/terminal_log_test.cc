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

TEST(TerminalLog, QuietHoldsProgressUntilARunFails) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog log(out, true);
  log.append("Couldn't find file 'cfg_options.txt', using default options.");
  log.release(false);  // a run that went well: nothing shown
  log.progress_line("  2 lines not kept as written (--report lists them)");
  log.append("Openning files...");
  log.append("Error: Can't open for read.\r\n");
  log.release(true);  // a run that failed shows how
  log.always_line("x.cfg:1: dropped: vid_restart");
  EXPECT_EQ(contents(out),
            "Openning files...Error: Can't open for read.\n"
            "x.cfg:1: dropped: vid_restart\n");
  std::fclose(out);
}

TEST(TerminalLog, LoudLinesOfItsOwnStartOnANewLine) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog log(out, false);
  log.append("Closing files...");
  log.progress_line("progress");
  log.append("Done.");
  log.release(true);  // loud: the text was shown already, only the line ends
  log.always_line("error");
  EXPECT_EQ(contents(out), "Closing files...\nprogress\nDone.\nerror\n");
  std::fclose(out);
}

#ifdef __GLIBC__
// Counts the writes that reach the stream's device.
ssize_t count_write(void* cookie, const char*, size_t size) {
  ++*static_cast<int*>(cookie);
  return static_cast<ssize_t>(size);
}

// stderr has no buffer: a text printed a character at a time costs a
// system call per character, which made a loud batch several times slower
// than a quiet one.
TEST(TerminalLog, EachTextReachesAnUnbufferedStreamInOneWrite) {
  int writes = 0;
  cookie_io_functions_t io{};
  io.write = count_write;
  std::FILE* out = fopencookie(&writes, "w", io);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(std::setvbuf(out, nullptr, _IONBF, 0), 0);
  ordwell::TerminalLog log(out, false);
  log.append("Reading from config...");
  log.append("Done.\r\n");
  EXPECT_EQ(writes, 2);
  std::fclose(out);
}
#endif

TEST(TerminalSaveErrors, StartOnALineOfTheirOwnEvenWhenQuiet) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog log(out, true);
  ordwell::TerminalSaveErrors errors(log);
  log.append("loaded.");
  errors.report("Failed to open\nx.txt\nfor write, can't save options.");
  EXPECT_EQ(contents(out), "Failed to open\nx.txt\nfor write, can't save options.\n");
  std::fclose(out);

  out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ordwell::TerminalLog loud(out, false);
  ordwell::TerminalSaveErrors loud_errors(loud);
  loud.append("loaded.");
  loud_errors.report("Failed");
  EXPECT_EQ(contents(out), "loaded.\nFailed\n");
  std::fclose(out);
}

}  // namespace
}  // namespace ordwell_test
