// The conversion run's log for every outcome, the derived output name, and
// the cases where the program deliberately protects the user's files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "engine/binds.h"
#include "engine/convert.h"
#include "engine/output_file.h"
#include "engine/variables.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using Log = std::vector<std::string>;

const Log kSuccess = {"Openning files...",    "Done.\r\n",         "Reading from config...",
                      "Done.\r\n",            "Writing to config...", "Done.\r\n",
                      "Closing files...",     "Done. Success!\r\n"};

class ConvertFailuresTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    write_file(path("in.cfg"), "bind a x\r\nseta cg_fov 90\r\n");
  }
};

TEST_F(ConvertFailuresTest, SuccessfulRunLogsEightMessages) {
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, kSuccess);
  EXPECT_TRUE(file_exists(path("out.cfg")));
}

TEST_F(ConvertFailuresTest, EmptyInputPath) {
  char output[ordwell::kOutputPathSize] = "";
  EXPECT_FALSE(ordwell::convert_config("", output, sizeof output));
  EXPECT_EQ(log_.messages, Log{"Error: Select the input config file.\r\n"});
  EXPECT_STREQ(output, "");  // no name derived either
  EXPECT_EQ(list_directory(dir()), std::vector<std::string>{"in.cfg"});
}

TEST_F(ConvertFailuresTest, MissingInputLeavesOutputUntouched) {
  write_file(path("out.cfg"), "keep me");
  EXPECT_FALSE(convert(path("missing.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for read.\r\n"}));
  EXPECT_EQ(read_file(path("out.cfg")), "keep me");
}

TEST_F(ConvertFailuresTest, OutputCannotBeCreated) {
  EXPECT_FALSE(convert(path("in.cfg"), path("no/such/dir/out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for write.\r\n"}));
}

TEST_F(ConvertFailuresTest, OutputPathIsADirectory) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  write_file(path("sub/inside.txt"), "x");
  EXPECT_FALSE(convert(path("in.cfg"), path("sub")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for write.\r\n"}));
  EXPECT_EQ(read_file(path("sub/inside.txt")), "x");
  EXPECT_EQ(list_directory(dir()), (std::vector<std::string>{"in.cfg", "sub"}));
}

// As on Windows, where a read-only file can be neither removed nor
// re-created: the output is refused and the file kept.
TEST_F(ConvertFailuresTest, ReadOnlyOutputIsKept) {
  write_file(path("out.cfg"), "read-only");
  ASSERT_EQ(chmod(path("out.cfg").c_str(), 0444), 0);
  EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for write.\r\n"}));
  EXPECT_EQ(read_file(path("out.cfg")), "read-only");
  EXPECT_EQ(list_directory(dir()), (std::vector<std::string>{"in.cfg", "out.cfg"}));
}

// A directory is no config: as on Windows, it cannot be opened for reading.
TEST_F(ConvertFailuresTest, DirectoryInputCannotBeRead) {
  ASSERT_EQ(mkdir(path("input-dir").c_str(), 0755), 0);
  EXPECT_FALSE(convert(path("input-dir"), path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for read.\r\n"}));
  EXPECT_EQ(list_directory(dir()), (std::vector<std::string>{"in.cfg", "input-dir"}));
}

// A file that opens but whose reads fail (the process's own memory at
// address 0 gives EIO): the reading loop must stop at the error instead of
// waiting for an end that never comes, and no output is left behind.
TEST_F(ConvertFailuresTest, ReadErrorEndsTheRun) {
  const char* unreadable = "/proc/self/mem";
  std::FILE* probe = std::fopen(unreadable, "rb");
  if (probe == nullptr) GTEST_SKIP() << unreadable << " cannot be opened here";
  char byte;
  const bool fails = std::fread(&byte, 1, 1, probe) == 0 && std::ferror(probe);
  std::fclose(probe);
  if (!fails) GTEST_SKIP() << "reading " << unreadable << " does not fail here";

  EXPECT_FALSE(convert(unreadable, path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Done.\r\n", "Reading from config...",
                                "Error: Can't read input file.\r\n"}));
  EXPECT_EQ(list_directory(dir()), (std::vector<std::string>{"in.cfg"}));
}

TEST_F(ConvertFailuresTest, DerivedOutputName) {
  ASSERT_EQ(mkdir(path("cfg").c_str(), 0755), 0);
  write_file(path("cfg/q3config.cfg"), "bind a x\r\n");
  char output[ordwell::kOutputPathSize] = "";
  const std::string input = path("cfg/q3config.cfg");
  EXPECT_TRUE(ordwell::convert_config(input.c_str(), output, sizeof output));
  EXPECT_EQ(std::string(output), path("cfg/a_q3config.cfg"));
  Log expected = {"No output config file name was selected, generating...", "Done.\r\n"};
  expected.insert(expected.end(), kSuccess.begin(), kSuccess.end());
  EXPECT_EQ(log_.messages, expected);
  EXPECT_TRUE(file_exists(path("cfg/a_q3config.cfg")));
}

TEST_F(ConvertFailuresTest, DefaultOutputName) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\games\\q3config.cfg", "C:\\games\\a_q3config.cfg"},
      {"q3config.cfg", "a_q3config.cfg"},
      {"dir\\sub/x.cfg", "dir\\a_sub/x.cfg"},  // any backslash wins over a later slash
      {"a/b/c.cfg", "a/b/a_c.cfg"},
      {"dir/", "dir/a_"},
      {"dir\\", "dir\\a_"},
      {"", "a_"},
  };
  for (const auto& c : cases) {
    char buffer[64] = {};
    std::memcpy(buffer, c.first.data(), c.first.size());
    ordwell::default_output_name(buffer);
    EXPECT_EQ(std::string(buffer), c.second) << "path: " << c.first;
  }
}

// The input path may already hold 259 bytes; "a_" must not be cut off.
TEST_F(ConvertFailuresTest, LongDerivedPathIsNotTruncated) {
  const std::string folder = dir() + "/missing/";
  const std::string input = folder + std::string(259 - folder.size(), 'n');
  ASSERT_EQ(input.size(), 259u);
  char output[ordwell::kOutputPathSize] = "";
  EXPECT_FALSE(ordwell::convert_config(input.c_str(), output, sizeof output));
  EXPECT_EQ(std::string(output), folder + "a_" + std::string(259 - folder.size(), 'n'));
  EXPECT_EQ(std::strlen(output), 261u);
  EXPECT_EQ(log_.messages, (Log{"No output config file name was selected, generating...",
                                "Done.\r\n", "Openning files...",
                                "Error: Can't open for read.\r\n"}));
}

// A buffer of strlen(input) + 3 bytes holds the derived name exactly.
TEST_F(ConvertFailuresTest, DerivedNameFillsASnugBuffer) {
  char output[11] = "";  // "a_nope.cfg" and its terminator
  EXPECT_FALSE(ordwell::convert_config("nope.cfg", output, sizeof output));
  EXPECT_STREQ(output, "a_nope.cfg");
  EXPECT_EQ(log_.messages.front(), "No output config file name was selected, generating...");
  EXPECT_EQ(log_.messages.back(), "Error: Can't open for read.\r\n");
}

// Opening the input and then re-creating the output would destroy the input
// when both name one file, so the run refuses before touching either.
TEST_F(ConvertFailuresTest, SameFileIsRefused) {
  const std::string original = read_file(path("in.cfg"));
  ASSERT_EQ(symlink(path("in.cfg").c_str(), path("link.cfg").c_str()), 0);
  const std::string spellings[] = {path("in.cfg"), dir() + "/./in.cfg", path("link.cfg")};
  for (const std::string& output : spellings) {
    SCOPED_TRACE(output);
    log_.messages.clear();
    EXPECT_FALSE(convert(path("in.cfg"), output));
    EXPECT_EQ(log_.messages,
              (Log{"Openning files...", "Error: Input and output are the same file.\r\n"}));
    EXPECT_EQ(read_file(path("in.cfg")), original);
  }
}

TEST_F(ConvertFailuresTest, SameFileRelativeSpelling) {
  const std::string original = read_file(path("in.cfg"));
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(dir().c_str()), 0);
  const bool converted = convert("./in.cfg", "in.cfg");
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_FALSE(converted);
  EXPECT_EQ(log_.messages,
            (Log{"Openning files...", "Error: Input and output are the same file.\r\n"}));
  EXPECT_EQ(read_file(path("in.cfg")), original);
}

// A write that fails (a full disk) must not be reported as success, and must
// not leave a half-written output or a stray temporary file behind.
TEST_F(ConvertFailuresTest, FailedWriteIsReported) {
  for (long long limit : {0LL, 10LL, 300LL}) {
    SCOPED_TRACE("fault after " + std::to_string(limit) + " bytes");
    log_.messages.clear();
    write_file(path("out.cfg"), "previous output");
    ordwell::inject_write_fault_after(limit);
    EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg")));
    ordwell::inject_write_fault_after(-1);
    ASSERT_GE(log_.messages.size(), 6u);
    EXPECT_EQ(Log(log_.messages.begin(), log_.messages.begin() + 5),
              Log(kSuccess.begin(), kSuccess.begin() + 5));
    EXPECT_EQ(log_.messages.back(), "Error: Can't write to output file.\r\n");
    for (const std::string& message : log_.messages) {
      EXPECT_NE(message, "Done. Success!\r\n");
    }
    EXPECT_EQ(read_file(path("out.cfg")), "previous output");
    EXPECT_EQ(list_directory(dir()), (std::vector<std::string>{"in.cfg", "out.cfg"}));
  }
}

TEST_F(ConvertFailuresTest, FailedWriteWithoutPreviousOutputLeavesNothing) {
  ordwell::inject_write_fault_after(50);
  EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg")));
  ordwell::inject_write_fault_after(-1);
  EXPECT_EQ(log_.messages.back(), "Error: Can't write to output file.\r\n");
  EXPECT_EQ(list_directory(dir()), std::vector<std::string>{"in.cfg"});
}

// A run that stops before reading has collected nothing.
TEST_F(ConvertFailuresTest, StoppedRunCollectsNothing) {
  write_file(path("out.cfg"), "x");
  ASSERT_EQ(symlink(path("in.cfg").c_str(), path("same.cfg").c_str()), 0);
  EXPECT_FALSE(convert(path("in.cfg"), path("no/such/dir/out.cfg")));
  EXPECT_FALSE(convert(path("in.cfg"), path("same.cfg")));
  for (int i = 0; i < ordwell::kKeyCategoryCount; ++i) {
    EXPECT_FALSE(ordwell::bind_state().seen[i]) << "category " << i;
  }
  for (int i = 0; i < ordwell::kMaxPrefixes; ++i) {
    EXPECT_FALSE(ordwell::variable_state().seen[i]) << "group " << i;
  }
  EXPECT_FALSE(ordwell::variable_state().others_seen);
}

TEST_F(ConvertFailuresTest, RunCanBeRepeatedAfterAFailure) {
  EXPECT_FALSE(convert(path("missing.cfg"), path("out.cfg")));
  log_.messages.clear();
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, kSuccess);
}

}  // namespace
}  // namespace ordwell_test
