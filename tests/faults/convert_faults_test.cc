// A conversion that meets a file-system fault reports it, never claims
// success, and leaves every file as it was: no output lost or half-written,
// no temporary file left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/output_file.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

const char kInput[] =
    "exec autoexec.cfg\r\n"
    "bind MOUSE1 +attack\r\n"
    "seta cg_fov \"110\"\r\n"
    "alias +zoom \"fov 30\"\r\n";
const Log kCannotWrite = {"Openning files...", "Error: Can't open for write.\r\n"};
const Log kCannotRead = {"Openning files...", "Error: Can't open for read.\r\n"};
const Log kSameFile = {"Openning files...", "Error: Input and output are the same file.\r\n"};
const char kWriteFailed[] = "Error: Can't write to output file.\r\n";
const char kSuccess[] = "Done. Success!\r\n";

class ConvertFaultTest : public FaultTest {
 protected:
  void SetUp() override {
    FaultTest::SetUp();
    write_file(path("in.cfg"), kInput);
  }
  bool logged(const std::string& message) const {
    for (const std::string& m : log_.messages) {
      if (m == message) return true;
    }
    return false;
  }
};

// Outputs that cannot be created, whoever runs the test.
struct CannotCreateCase {
  const char* name;
  void (*prepare)(const std::string& dir);
  const char* output;  // relative to the test directory
  Names files_after;   // the test directory afterwards
};

void read_only_output(const std::string& dir) {
  write_file(dir + "/old.cfg", "previous output");
  ASSERT_EQ(chmod((dir + "/old.cfg").c_str(), 0444), 0);
}
void directory_output(const std::string& dir) {
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  write_file(dir + "/sub/keep.txt", "inside");
}
void read_only_behind_link(const std::string& dir) {
  read_only_output(dir);
  ASSERT_EQ(symlink("old.cfg", (dir + "/link.cfg").c_str()), 0);
}
void nothing(const std::string&) {}

bool holds(const Names& names, const std::string& name) {
  for (const std::string& n : names) {
    if (n == name) return true;
  }
  return false;
}

const CannotCreateCase kCannotCreate[] = {
    {"ReadOnlyOutputFile", read_only_output, "old.cfg", {"in.cfg", "old.cfg"}},
    {"ReadOnlyFileBehindALink", read_only_behind_link, "link.cfg", {"in.cfg", "link.cfg", "old.cfg"}},
    {"OutputIsADirectory", directory_output, "sub", {"in.cfg", "sub"}},
    {"OutputIsADirectoryWithSlash", directory_output, "sub/", {"in.cfg", "sub"}},
    {"OutputUnderAPlainFile", nothing, "in.cfg/out.cfg", {"in.cfg"}},
    {"OutputDirectoryMissing", nothing, "none/out.cfg", {"in.cfg"}},
};

class CannotCreateTest : public ConvertFaultTest,
                         public ::testing::WithParamInterface<CannotCreateCase> {};

TEST_P(CannotCreateTest, ReportsAndKeepsEveryFile) {
  const CannotCreateCase& c = GetParam();
  c.prepare(dir());
  EXPECT_FALSE(convert(path("in.cfg"), path(c.output)));
  EXPECT_EQ(log_.messages, kCannotWrite);
  EXPECT_EQ(entries(), c.files_after);
  EXPECT_EQ(read_file(path("in.cfg")), kInput);
  if (holds(c.files_after, "old.cfg")) {
    EXPECT_EQ(read_file(path("old.cfg")), "previous output");
    EXPECT_EQ(mode_of(path("old.cfg")), 0444u);
  }
  if (holds(c.files_after, "sub")) {
    EXPECT_EQ(entries("sub"), Names{"keep.txt"});
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CannotCreateTest, ::testing::ValuesIn(kCannotCreate),
                         [](const ::testing::TestParamInfo<CannotCreateCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(ConvertFaultTest, OutputDirectoryNotWritable) {
  ASSERT_EQ(mkdir(path("locked").c_str(), 0755), 0);
  write_file(path("locked/out.cfg"), "previous output");
  ASSERT_EQ(chmod(path("locked").c_str(), 0555), 0);
  bool ok = true;
  if (run_unprivileged([&] { return convert(path("in.cfg"), path("locked/out.cfg")); }, &ok) ==
      Unprivileged::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.messages, kCannotWrite);
  EXPECT_EQ(read_file(path("locked/out.cfg")), "previous output");
  EXPECT_EQ(entries("locked"), Names{"out.cfg"});
}

TEST_F(ConvertFaultTest, InputNotReadable) {
  ASSERT_EQ(chmod(path("in.cfg").c_str(), 0000), 0);
  write_file(path("out.cfg"), "previous output");
  ASSERT_EQ(chmod(path("out.cfg").c_str(), 0666), 0);
  bool ok = true;
  if (run_unprivileged([&] { return convert(path("in.cfg"), path("out.cfg")); }, &ok) ==
      Unprivileged::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.messages, kCannotRead);
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

TEST_F(ConvertFaultTest, InputMissing) {
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(path("gone.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, kCannotRead);
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

// A directory cannot be read as a config, although POSIX lets it be opened.
TEST_F(ConvertFaultTest, InputIsADirectory) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(path("sub"), path("out.cfg")));
  EXPECT_EQ(log_.messages, kCannotRead);
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg", "sub"}));
}

// Spellings of the input's own path that the text comparison would miss.
TEST_F(ConvertFaultTest, SameFileUnderOtherNames) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  ASSERT_EQ(link(path("in.cfg").c_str(), path("hard.cfg").c_str()), 0);
  ASSERT_EQ(symlink("in.cfg", path("soft.cfg").c_str()), 0);
  const std::string outputs[] = {path("hard.cfg"), path("soft.cfg"), path("sub/../in.cfg"),
                                 dir() + "/./in.cfg", dir() + "//in.cfg"};
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    log_.messages.clear();
    EXPECT_FALSE(convert(path("in.cfg"), output));
    EXPECT_EQ(log_.messages, kSameFile);
    EXPECT_EQ(read_file(path("in.cfg")), kInput);
  }
  // The same file reached through the link as the input.
  log_.messages.clear();
  EXPECT_FALSE(convert(path("soft.cfg"), path("in.cfg")));
  EXPECT_EQ(log_.messages, kSameFile);
  EXPECT_EQ(read_file(path("in.cfg")), kInput);
  EXPECT_EQ(entries(), (Names{"hard.cfg", "in.cfg", "soft.cfg", "sub"}));
}

// Whatever byte the disk fills up at, the run reports it and the previous
// output survives whole; with room for every byte the run succeeds.
TEST_F(ConvertFaultTest, WriteFailingAtEveryOffset) {
  ASSERT_TRUE(convert(path("in.cfg"), path("reference.cfg")));
  const std::string reference = read_file(path("reference.cfg"));
  ASSERT_GT(reference.size(), 500u);
  ASSERT_EQ(unlink(path("reference.cfg").c_str()), 0);

  for (std::size_t budget = 0; budget <= reference.size(); ++budget) {
    SCOPED_TRACE("write fault after " + std::to_string(budget) + " bytes");
    write_file(path("out.cfg"), "previous output");
    log_.messages.clear();
    ordwell::inject_write_fault_after(static_cast<long long>(budget));
    bool ok = convert(path("in.cfg"), path("out.cfg"));
    ordwell::inject_write_fault_after(-1);
    if (budget < reference.size()) {
      ASSERT_FALSE(ok);
      ASSERT_EQ(log_.messages.back(), kWriteFailed);
      ASSERT_FALSE(logged(kSuccess));
      ASSERT_EQ(read_file(path("out.cfg")), "previous output");
    } else {
      ASSERT_TRUE(ok);
      ASSERT_EQ(read_file(path("out.cfg")), reference);
    }
    ASSERT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
  }
}

// A real failing write: the process may not grow any file past 64 bytes, so
// the operating system refuses the output's bytes (as a full disk would).
TEST_F(ConvertFaultTest, WriteRefusedBySystem) {
  write_file(path("out.cfg"), "previous output");
  bool ok;
  {
    FileSizeLimit limit(64);
    ok = convert(path("in.cfg"), path("out.cfg"));
  }
  EXPECT_FALSE(ok);
  ASSERT_FALSE(log_.messages.empty());
  EXPECT_EQ(log_.messages.back(), kWriteFailed);
  EXPECT_FALSE(logged(kSuccess));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

TEST_F(ConvertFaultTest, WriteRefusedBySystemWithoutPreviousOutput) {
  bool ok;
  {
    FileSizeLimit limit(64);
    ok = convert(path("in.cfg"), path("out.cfg"));
  }
  EXPECT_FALSE(ok);
  EXPECT_FALSE(logged(kSuccess));
  EXPECT_EQ(entries(), Names{"in.cfg"});
}

// After any fault the next run works normally.
TEST_F(ConvertFaultTest, RunSucceedsAfterFaults) {
  write_file(path("ro.cfg"), "x");
  ASSERT_EQ(chmod(path("ro.cfg").c_str(), 0444), 0);
  EXPECT_FALSE(convert(path("in.cfg"), path("ro.cfg")));
  {
    FileSizeLimit limit(64);
    EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg")));
  }
  log_.messages.clear();
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages.back(), kSuccess);
  const std::string out = read_file(path("out.cfg"));
  EXPECT_NE(out.find("\tbind\t\"mouse1\""), std::string::npos);
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg", "ro.cfg"}));
}

}  // namespace
}  // namespace ordwell_faults
