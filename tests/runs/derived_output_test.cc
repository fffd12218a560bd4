// Without an output name, the run derives one beside the input ("a_" before
// the file name), says where it wrote, and never cuts a long path short.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>

#include "runs/config_run.h"
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {
namespace {

const char kGenerating[] = "No output config file name was selected, generating...";

using DerivedOutputTest = RunsTest;

TEST_F(DerivedOutputTest, SuccessSaysWhereItWrote) {
  ASSERT_EQ(mkdir(path("cfg").c_str(), 0755), 0);
  write_file(path("cfg/q3config.cfg"), "bind a x\r\n");
  EXPECT_TRUE(convert(path("cfg/q3config.cfg"), ""));
  EXPECT_EQ(log_.messages,
            (Log{kGenerating, "Done.\r\n", "Openning files...", "Done.\r\n",
                 "Reading from config...", "Done.\r\n", "Writing to config...", "Done.\r\n",
                 "Closing files...", "Done. Success!\r\n",
                 "  Written to " + path("cfg/a_q3config.cfg") + "\r\n"}));
  EXPECT_EQ(entries("cfg"), (Names{"a_q3config.cfg", "q3config.cfg"}));
}

// A given output name needs no "Written to": the user chose it.
TEST_F(DerivedOutputTest, GivenNameEndsWithSuccess) {
  write_file(path("in.cfg"), "bind a x\r\n");
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages.back(), "Done. Success!\r\n");
}

// The input path may already hold the 259 bytes of a Windows path; "a_"
// must not be cut off.
TEST_F(DerivedOutputTest, LongDerivedPathIsNotTruncated) {
  ASSERT_EQ(mkdir(path("long").c_str(), 0755), 0);
  const std::string folder = path("long") + "/";
  const std::string name(259 - folder.size(), 'n');
  write_file(folder + name, "bind a x\r\n");
  EXPECT_TRUE(convert(folder + name, ""));
  EXPECT_EQ(log_.messages.back(), "  Written to " + folder + "a_" + name + "\r\n");
  EXPECT_EQ((folder + "a_" + name).size(), 261u);
  EXPECT_EQ(entries("long"), (Names{"a_" + name, name}));
}

TEST_F(DerivedOutputTest, MissingInputNamesItUnderTheError) {
  const std::string input = path("missing/q3config.cfg");
  EXPECT_FALSE(convert(input, ""));
  EXPECT_EQ(log_.messages,
            (Log{kGenerating, "Done.\r\n", "Openning files...", "Error: Can't open for read.\r\n",
                 "  " + input + ": No such file or directory\r\n"}));
}

// On POSIX only '/' separates: a backslash is a letter of the name, so
// 'cfg\backup' is one folder, and writing into a "cfg\a_backup" folder would
// overwrite another file.
TEST_F(DerivedOutputTest, DefaultOutputPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\games\\q3config.cfg", "a_C:\\games\\q3config.cfg"},
      {"q3config.cfg", "a_q3config.cfg"},
      {"dir\\sub/x.cfg", "dir\\sub/a_x.cfg"},
      {"cfg\\backup/x.cfg", "cfg\\backup/a_x.cfg"},
      {"cfg/back\\up.cfg", "cfg/a_back\\up.cfg"},
      {"a/b/c.cfg", "a/b/a_c.cfg"},
      {"dir/", "dir/a_"},
      {"dir\\", "a_dir\\"},
      {"", "a_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ordwell::default_output_path(c.first), c.second) << "path: " << c.first;
  }
}

TEST_F(DerivedOutputTest, BackslashNameIsWrittenBesideIt) {
  ASSERT_EQ(mkdir(path("cfg\\backup").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(path("cfg").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(path("cfg/a_backup").c_str(), 0755), 0);
  write_file(path("cfg\\backup/x.cfg"), "bind a x\r\n");
  write_file(path("cfg/a_backup/x.cfg"), "someone else's file");
  EXPECT_TRUE(convert(path("cfg\\backup/x.cfg"), ""));
  EXPECT_EQ(log_.messages.back(), "  Written to " + path("cfg\\backup/a_x.cfg") + "\r\n");
  EXPECT_EQ(entries("cfg\\backup"), (Names{"a_x.cfg", "x.cfg"}));
  EXPECT_EQ(read_file(path("cfg/a_backup/x.cfg")), "someone else's file");
}

}  // namespace
}  // namespace ordwell_runs_test
