// Without an output name, the run derives one beside the input ("a_" before
// the file name), says where it wrote, and never cuts a long path short.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "common/limits.h"
#include "engine/convert_file.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

const char kGenerating[] = "No output config file name was selected, generating...";

using DerivedOutputTest = FaultTest;

TEST_F(DerivedOutputTest, SuccessSaysWhereItWrote) {
  ASSERT_EQ(mkdir(path("cfg").c_str(), 0755), 0);
  write_file(path("cfg/q3config.cfg"), "bind a x\r\n");
  const std::string input = path("cfg/q3config.cfg");
  char output[ordwell::kOutputPathSize] = "";
  EXPECT_TRUE(ordwell::convert_config(input.c_str(), output, sizeof output, settings_, log_)
                  .success);
  EXPECT_EQ(std::string(output), path("cfg/a_q3config.cfg"));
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

// The input path may already hold 259 bytes; "a_" must not be cut off.
TEST_F(DerivedOutputTest, LongDerivedPathIsNotTruncated) {
  const std::string folder = dir() + "/missing/";
  const std::string name(259 - folder.size(), 'n');
  const std::string input = folder + name;
  char output[ordwell::kOutputPathSize] = "";
  EXPECT_FALSE(ordwell::convert_config(input.c_str(), output, sizeof output, settings_, log_)
                   .success);
  EXPECT_EQ(std::string(output), folder + "a_" + name);
  EXPECT_EQ(std::strlen(output), 261u);
  EXPECT_EQ(log_.messages,
            (Log{kGenerating, "Done.\r\n", "Openning files...", "Error: Can't open for read.\r\n",
                 "  " + input + ": No such file or directory\r\n"}));
}

// A buffer of strlen(input) + 3 bytes holds the derived name exactly; one
// byte less, and the run stops before touching any file.
TEST_F(DerivedOutputTest, BufferSizes) {
  char snug[11] = "";  // "a_nope.cfg" and its terminator
  EXPECT_FALSE(ordwell::convert_config("nope.cfg", snug, sizeof snug, settings_, log_).success);
  EXPECT_STREQ(snug, "a_nope.cfg");
  EXPECT_EQ(log_.messages.back(), "  nope.cfg: No such file or directory\r\n");

  log_.messages.clear();
  char short_buffer[10] = "";
  EXPECT_FALSE(ordwell::convert_config("nope.cfg", short_buffer, sizeof short_buffer, settings_,
                                       log_)
                   .success);
  EXPECT_STREQ(short_buffer, "");
  EXPECT_EQ(log_.messages,
            (Log{kGenerating, "Error: Output path is too long.\r\n",
                 "  nope.cfg: No room for the \"a_\" output name\r\n"}));
}

// A backslash is a letter of a POSIX name: 'cfg\backup' is one folder, and
// writing into a "cfg\a_backup" folder would overwrite another file.
TEST_F(DerivedOutputTest, DefaultOutputPath) {
  EXPECT_EQ(ordwell::default_output_path("C:\\games\\q3config.cfg"), "a_C:\\games\\q3config.cfg");
  EXPECT_EQ(ordwell::default_output_path("cfg\\backup/x.cfg"), "cfg\\backup/a_x.cfg");
  EXPECT_EQ(ordwell::default_output_path("a/b/c.cfg"), "a/b/a_c.cfg");
  EXPECT_EQ(ordwell::default_output_path("q3config.cfg"), "a_q3config.cfg");
  EXPECT_EQ(ordwell::default_output_path(""), "a_");
}

TEST_F(DerivedOutputTest, BackslashNameIsWrittenBesideIt) {
  ASSERT_EQ(mkdir(path("cfg\\backup").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(path("cfg").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(path("cfg/a_backup").c_str(), 0755), 0);
  write_file(path("cfg\\backup/x.cfg"), "bind a x\r\n");
  write_file(path("cfg/a_backup/x.cfg"), "someone else's file");
  char output[ordwell::kOutputPathSize] = "";
  const std::string input = path("cfg\\backup/x.cfg");
  EXPECT_TRUE(ordwell::convert_config(input.c_str(), output, sizeof output, settings_, log_)
                  .success);
  EXPECT_EQ(std::string(output), path("cfg\\backup/a_x.cfg"));
  EXPECT_EQ(entries("cfg\\backup"), (Names{"a_x.cfg", "x.cfg"}));
  EXPECT_EQ(read_file(path("cfg/a_backup/x.cfg")), "someone else's file");
}

}  // namespace
}  // namespace ordwell_faults
