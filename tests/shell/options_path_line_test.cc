#include "shell/options_path_line.h"

#include <gtest/gtest.h>

#include <string>

namespace ordwell {
namespace {

TEST(OptionsPathLine, NamesTheFileUnderEachMessage) {
  const std::string path = "C:\\Users\\p\\AppData\\Roaming\\Ordwell\\cfg_options.txt";
  struct Case {
    OptionsFileStatus status;
    std::string expected;
  };
  const Case cases[] = {
      // "Couldn't find file ..." ends its line: the path gets a line of its own.
      {OptionsFileStatus::kMissing, "  " + path + "\r\n"},
      // "... successfully loaded." has no line end, and the next text starts
      // with its own: the path line keeps that shape.
      {OptionsFileStatus::kLoaded, "\r\n  " + path},
      {OptionsFileStatus::kNotUnderstood, "\r\n  " + path},
      // The message of a file not read names the path already.
      {OptionsFileStatus::kUnreadable, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(options_path_line(c.status, path), c.expected) << static_cast<int>(c.status);
  }
}

}  // namespace
}  // namespace ordwell
