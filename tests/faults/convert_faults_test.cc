// A conversion that meets a file-system fault reports it, with a detail
// line that names the path and the reason, never claims success, and leaves
// every file as it was: no output lost or half-written, no temporary file
// left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "common/limits.h"
#include "tests/faults/fault_fixture.h"
#include "tests/faults/fault_writers.h"

namespace ordwell_faults {
namespace {

const char kInput[] =
    "exec autoexec.cfg\r\n"
    "bind MOUSE1 +attack\r\n"
    "seta cg_fov \"110\"\r\n"
    "alias +zoom \"fov 30\"\r\n";
const char kOpening[] = "Openning files...";
const char kCannotWrite[] = "Error: Can't open for write.\r\n";
const char kCannotRead[] = "Error: Can't open for read.\r\n";
const char kWriteFailed[] = "Error: Can't write to output file.\r\n";
const char kSuccess[] = "Done. Success!\r\n";
const Log kUpToClosing = {kOpening,  "Done.\r\n",           "Reading from config...",
                          "Done.\r\n", "Writing to config...", "Done.\r\n",
                          "Closing files..."};

// The line under an error message.
std::string detail(const std::string& path, const std::string& reason) {
  return "  " + path + ": " + reason + "\r\n";
}

Log failed_write(const std::string& output, const std::string& reason) {
  Log log = kUpToClosing;
  log.push_back(kWriteFailed);
  log.push_back(detail(output, reason));
  return log;
}

class ConvertFaultTest : public FaultTest {
 protected:
  void SetUp() override { write_file(path("in.cfg"), kInput); }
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
  std::string output;  // relative to the test directory
  const char* reason;
  Names files_after;  // the test directory afterwards
};

// Failure messages name the case, not its bytes.
void PrintTo(const CannotCreateCase& c, std::ostream* os) { *os << c.name; }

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
void link_into_missing_folder(const std::string& dir) {
  ASSERT_EQ(symlink("none/out.cfg", (dir + "/link.cfg").c_str()), 0);
}
void nothing(const std::string&) {}

bool holds(const Names& names, const std::string& name) {
  for (const std::string& n : names) {
    if (n == name) return true;
  }
  return false;
}

const CannotCreateCase kCannotCreate[] = {
    {"ReadOnlyOutputFile", read_only_output, "old.cfg", "The file is read-only",
     {"in.cfg", "old.cfg"}},
    {"ReadOnlyFileBehindALink", read_only_behind_link, "link.cfg", "The file is read-only",
     {"in.cfg", "link.cfg", "old.cfg"}},
    {"OutputIsADirectory", directory_output, "sub", "Is a directory", {"in.cfg", "sub"}},
    {"OutputIsADirectoryWithSlash", directory_output, "sub/", "Is a directory", {"in.cfg", "sub"}},
    {"OutputUnderAPlainFile", nothing, "in.cfg/out.cfg", "Not a directory", {"in.cfg"}},
    {"OutputDirectoryMissing", nothing, "none/out.cfg", "No such file or directory", {"in.cfg"}},
    {"DanglingLinkIntoMissingFolder", link_into_missing_folder, "link.cfg",
     "No such file or directory", {"in.cfg", "link.cfg"}},
    // One byte over the longest name the file system takes.
    {"NameTooLong", nothing, std::string(252, 'n') + ".cfg", "File name too long", {"in.cfg"}},
};

class CannotCreateTest : public ConvertFaultTest,
                         public ::testing::WithParamInterface<CannotCreateCase> {};

TEST_P(CannotCreateTest, ReportsAndKeepsEveryFile) {
  const CannotCreateCase& c = GetParam();
  c.prepare(dir());
  EXPECT_FALSE(convert(path("in.cfg"), path(c.output)));
  EXPECT_EQ(log_.messages, (Log{kOpening, kCannotWrite, detail(path(c.output), c.reason)}));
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
      ChildRun::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.messages, (Log{kOpening, kCannotWrite,
                                detail(path("locked/out.cfg"), "Permission denied")}));
  EXPECT_EQ(read_file(path("locked/out.cfg")), "previous output");
  EXPECT_EQ(entries("locked"), Names{"out.cfg"});
}

TEST_F(ConvertFaultTest, InputNotReadable) {
  ASSERT_EQ(chmod(path("in.cfg").c_str(), 0000), 0);
  write_file(path("out.cfg"), "previous output");
  ASSERT_EQ(chmod(path("out.cfg").c_str(), 0666), 0);
  bool ok = true;
  if (run_unprivileged([&] { return convert(path("in.cfg"), path("out.cfg")); }, &ok) ==
      ChildRun::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(log_.messages,
            (Log{kOpening, kCannotRead, detail(path("in.cfg"), "Permission denied")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

TEST_F(ConvertFaultTest, InputMissing) {
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(path("gone.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages,
            (Log{kOpening, kCannotRead, detail(path("gone.cfg"), "No such file or directory")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

// A directory cannot be read as a config, although POSIX lets it be opened.
TEST_F(ConvertFaultTest, InputIsADirectory) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(path("sub"), path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{kOpening, kCannotRead, detail(path("sub"), "Is a directory")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg", "sub"}));
}

TEST_F(ConvertFaultTest, EmptyInputPath) {
  EXPECT_FALSE(convert("", ""));
  // No file is named, so no detail line follows.
  EXPECT_EQ(log_.messages, Log{"Error: Select the input config file.\r\n"});
  EXPECT_EQ(entries(), Names{"in.cfg"});
}

// Opening the input and then writing the output would destroy the input
// when both name one file, so the run refuses before touching either; the
// spellings are those a text comparison would miss.
TEST_F(ConvertFaultTest, SameFileUnderOtherNames) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  ASSERT_EQ(link(path("in.cfg").c_str(), path("hard.cfg").c_str()), 0);
  ASSERT_EQ(symlink("in.cfg", path("soft.cfg").c_str()), 0);
  const Names outputs = {path("in.cfg"),       path("hard.cfg"),   path("soft.cfg"),
                         path("sub/../in.cfg"), dir() + "/./in.cfg", dir() + "//in.cfg"};
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    log_.messages.clear();
    EXPECT_FALSE(convert(path("in.cfg"), output));
    EXPECT_EQ(log_.messages, (Log{kOpening, "Error: Input and output are the same file.\r\n",
                                  detail(output, "Same file as the input")}));
    EXPECT_EQ(read_file(path("in.cfg")), kInput);
  }
  // The same file reached through the link as the input.
  log_.messages.clear();
  EXPECT_FALSE(convert(path("soft.cfg"), path("in.cfg")));
  EXPECT_EQ(log_.messages.back(), detail(path("in.cfg"), "Same file as the input"));
  // Relative spellings, from the input's folder.
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(dir().c_str()), 0);
  log_.messages.clear();
  const bool converted = convert("./in.cfg", "in.cfg");
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_FALSE(converted);
  EXPECT_EQ(log_.messages.back(), detail("in.cfg", "Same file as the input"));
  EXPECT_EQ(read_file(path("in.cfg")), kInput);
  EXPECT_EQ(entries(), (Names{"hard.cfg", "in.cfg", "soft.cfg", "sub"}));
}

// A file that opens but whose reads fail (the process's own memory at
// address 0 gives EIO): the run stops at the error instead of waiting for an
// end that never comes, and no output is left behind.
TEST_F(ConvertFaultTest, ReadErrorEndsTheRun) {
  const char* unreadable = "/proc/self/mem";
  std::FILE* probe = std::fopen(unreadable, "rb");
  if (probe == nullptr) GTEST_SKIP() << unreadable << " cannot be opened here";
  char byte;
  const bool fails = std::fread(&byte, 1, 1, probe) == 0 && std::ferror(probe);
  std::fclose(probe);
  if (!fails) GTEST_SKIP() << "reading " << unreadable << " does not fail here";

  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(unreadable, path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{kOpening, "Done.\r\n", "Reading from config...",
                                "Error: Can't read input file.\r\n",
                                detail(unreadable, "Input/output error")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

// An input beyond the size limit is refused (a regular file at once, by its
// size; an endless one once the limit is passed).
TEST_F(ConvertFaultTest, InputTooLarge) {
  const std::string huge = path("huge.cfg");
  write_file(huge, "");
  // Sparse: it takes no disk space.
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(ordwell::kMaxInputSize) + 1), 0);
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert(huge, path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{kOpening, "Done.\r\n", "Reading from config...",
                                "Error: Can't read input file.\r\n",
                                detail(huge, "Larger than 256 MiB")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"huge.cfg", "in.cfg", "out.cfg"}));
}

TEST_F(ConvertFaultTest, EndlessInputStopsAtTheLimit) {
  if (access("/dev/zero", R_OK) != 0) GTEST_SKIP() << "no /dev/zero here";
  write_file(path("out.cfg"), "previous output");
  EXPECT_FALSE(convert("/dev/zero", path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{kOpening, "Done.\r\n", "Reading from config...",
                                "Error: Can't read input file.\r\n",
                                detail("/dev/zero", "Larger than 256 MiB")}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
}

// Whatever byte the disk fills up at, the run reports it and the previous
// output survives whole; with room for every byte the run succeeds.
TEST_F(ConvertFaultTest, WriteFailingAtEveryOffset) {
  ASSERT_TRUE(convert(path("in.cfg"), path("reference.cfg")));
  const std::string reference = read_file(path("reference.cfg"));
  ASSERT_GT(reference.size(), 500u);
  ASSERT_EQ(unlink(path("reference.cfg").c_str()), 0);

  for (std::size_t room = 0; room <= reference.size(); ++room) {
    SCOPED_TRACE("disk full after " + std::to_string(room) + " bytes");
    write_file(path("out.cfg"), "previous output");
    log_.messages.clear();
    FullDiskWriter full_disk(room);
    const bool ok = convert(path("in.cfg"), path("out.cfg"), full_disk);
    if (room < reference.size()) {
      ASSERT_FALSE(ok);
      ASSERT_EQ(log_.messages, failed_write(path("out.cfg"), kNoSpace));
      ASSERT_EQ(read_file(path("out.cfg")), "previous output");
    } else {
      ASSERT_TRUE(ok);
      ASSERT_EQ(read_file(path("out.cfg")), reference);
    }
    ASSERT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
  }
}

TEST_F(ConvertFaultTest, FullDiskWithoutPreviousOutputLeavesNothing) {
  FullDiskWriter full_disk(50);
  EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg"), full_disk));
  EXPECT_EQ(log_.messages, failed_write(path("out.cfg"), kNoSpace));
  EXPECT_EQ(entries(), Names{"in.cfg"});
}

// The finished file could not be made durable or moved into place.
TEST_F(ConvertFaultTest, FailedReplaceKeepsTheOldOutput) {
  write_file(path("out.cfg"), "previous output");
  FailingReplaceWriter failing;
  EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg"), failing));
  EXPECT_EQ(log_.messages, failed_write(path("out.cfg"), kInputOutputError));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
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
  EXPECT_EQ(log_.messages, failed_write(path("out.cfg"), "File too large"));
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
  EXPECT_FALSE(convert(path("missing.cfg"), path("out.cfg")));
  {
    FileSizeLimit limit(64);
    EXPECT_FALSE(convert(path("in.cfg"), path("out.cfg")));
  }
  log_.messages.clear();
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  Log expected = kUpToClosing;
  expected.push_back(kSuccess);
  EXPECT_EQ(log_.messages, expected);
  EXPECT_NE(read_file(path("out.cfg")).find("\tbind\t\"mouse1\""), std::string::npos);
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg", "ro.cfg"}));
}

}  // namespace
}  // namespace ordwell_faults
