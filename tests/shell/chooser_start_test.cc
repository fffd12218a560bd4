/*
 * Checks that chooser_start_for splits a path after its last slash or backslash into folder and
 * name, keeping that separator on the folder.
 */
#include "shell/chooser_start.h"

#include <gtest/gtest.h>

namespace ordwell {
namespace {

TEST(ChooserStart, FolderAndNameOfTheFieldsPath) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"", "", ""},
      {"C:\\cfgs\\q3config.cfg", "C:\\cfgs\\", "q3config.cfg"},
      {"C:\\q3config.cfg", "C:\\", "q3config.cfg"},
      {"C:\\cfgs\\", "C:\\cfgs\\", ""},
      {"C:\\\xD0\x9A\xD0\xBE\\\xD1\x84.cfg", "C:\\\xD0\x9A\xD0\xBE\\", "\xD1\x84.cfg"},
      {"Z:/tmp/a b/x.cfg", "Z:/tmp/a b/", "x.cfg"},
      {"\\\\server\\share\\x.cfg", "\\\\server\\share\\", "x.cfg"},
  };
  // UTF-8 bytes, blanks, forward slashes and a leading double backslash pass through unchanged; a
  // path ending in a separator gives an empty name.
  for (const auto& c : cases) {
    const ChooserStart start = chooser_start_for(c.path);
    EXPECT_EQ(start.folder, c.folder) << c.path;
    EXPECT_EQ(start.name, c.name) << c.path;
  }
}

}  // namespace
}  // namespace ordwell
