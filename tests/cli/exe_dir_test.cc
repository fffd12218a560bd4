// Finding the program's folder when it was started by a bare name.
#include "cli/exe_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/test_support.h"

namespace ordwell_test {
namespace {

// The PATH entries are tried in order: empty holds nothing, plain holds a file that is not
// executable, folder holds a directory of that name, so found is the first match and later is
// never reached. The result keeps one trailing slash even when the entry already ends in one, and
// no match gives "".
TEST(DirectoryOnPath, FirstEntryHoldingAnExecutableFile) {
  ScopedTempDir dir;
  for (const char* sub : {"empty", "plain", "folder", "found", "later"}) {
    ASSERT_EQ(mkdir(dir.path(sub).c_str(), 0755), 0);
  }
  write_file(dir.path("plain/ordwell-cli"), "not a program");  // mode 0644
  ASSERT_EQ(mkdir(dir.path("folder/ordwell-cli").c_str(), 0755), 0);
  for (const char* program : {"found/ordwell-cli", "later/ordwell-cli"}) {
    write_file(dir.path(program), "#!/bin/sh\n");
    ASSERT_EQ(chmod(dir.path(program).c_str(), 0755), 0);
  }
  const std::string list = dir.path("empty") + ":" + dir.path("plain") + ":" +
                           dir.path("folder") + "/:" + dir.path("found") + ":" + dir.path("later");
  EXPECT_EQ(ordwell::directory_on_path("ordwell-cli", list), dir.path("found") + "/");
  EXPECT_EQ(ordwell::directory_on_path("ordwell-cli", dir.path("later") + "/"),
            dir.path("later") + "/");
  EXPECT_EQ(ordwell::directory_on_path("ordwell-cli", dir.path("empty") + ":" + dir.path("plain")),
            "");
  EXPECT_EQ(ordwell::directory_on_path("other-name", list), "");
}

}  // namespace
}  // namespace ordwell_test
