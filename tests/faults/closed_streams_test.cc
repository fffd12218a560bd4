// A program started with standard streams closed (cron, `2>&-`, `<&-`)
// must not let the next file it opens take their numbers: the log would land
// in the player's config. Each entry point runs once with the streams
// closed and once with them on the null device; the files must come out
// the same.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/faults/cli_process.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

const char kConfig[] = "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\nvid_restart\r\n";
const char kOptions[] = "[options]\r\nno_unbindall=1\r\n";

struct ClosedCase {
  const char* name;
  std::vector<std::string> args;
  bool close_input;
  bool close_output;
  bool close_error;
  bool config_on_input;  // standard input reads p.cfg (when not closed)
  const char* checked;   // the file the run writes
};

// Failure messages name the case, not its bytes.
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

// Each row closes what puts one of the run's files on descriptor 2 when
// nothing is done about it (the input on 0 frees 2 for the output).
const ClosedCase kCases[] = {
    {"DerivedOutput", {"p.cfg"}, true, false, true, false, "a_p.cfg"},
    {"InPlace", {"-i", "p.cfg"}, false, false, true, false, "p.cfg"},
    {"GivenOutput", {"p.cfg", "-o", "out.cfg"}, false, true, true, false, "out.cfg"},
    {"StreamToFile", {"-", "-o", "out.cfg"}, false, false, true, true, "out.cfg"},
};

class ClosedStreamsTest : public FaultTest, public ::testing::WithParamInterface<ClosedCase> {
 protected:
  // Runs the case in folder sub, its closed streams closed (or, for the
  // run to compare with, on the null device); the checked file's bytes.
  std::string run_in(const std::string& sub, bool closed) {
    const ClosedCase& c = GetParam();
    const std::string folder = path(sub);
    EXPECT_EQ(mkdir(folder.c_str(), 0755), 0);
    write_file(folder + "/p.cfg", kConfig);
    write_file(folder + "/cfg_options.txt", kOptions);
    std::vector<std::string> args = {"--options", "cfg_options.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CliProcess cli(args, folder, [&] {
      if (c.config_on_input) {
        const int in = open("p.cfg", O_RDONLY);
        if (in < 0 || dup2(in, STDIN_FILENO) < 0) _exit(1);
        close(in);
      }
      const bool closes[] = {c.close_input, c.close_output, c.close_error};
      for (int fd = 0; fd < 3; ++fd) {
        if (!closes[fd]) continue;
        close(fd);
        if (!closed) {
          const int null_fd = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
          if (null_fd != fd) _exit(1);
        }
      }
    });
    EXPECT_EQ(cli.wait(), 0) << "ended by signal " << cli.end_signal();
    return read_file(folder + "/" + c.checked);
  }
};

TEST_P(ClosedStreamsTest, LogNeverLandsInAFile) {
  const std::string expected = run_in("open", false);
  ASSERT_FALSE(expected.empty());
  const std::string written = run_in("closed", true);
  EXPECT_EQ(written.find("Done."), std::string::npos) << written.substr(0, 200);
  EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, ClosedStreamsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClosedCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// A config read from a closed standard input, or written to a closed
// standard output, is a failed read or write: a closed input is no empty
// config to write over the output, and a lost result is no success.
struct LostStreamCase {
  const char* name;
  std::vector<std::string> args;
  bool close_input;  // else standard output is closed
  int exit_status;   // 1: the FILE failed; 2: --compare or --diff could not read or write
};

void PrintTo(const LostStreamCase& c, std::ostream* os) { *os << c.name; }

const LostStreamCase kLostCases[] = {
    {"InputToKeptFile", {"-q", "-", "-o", "keep.cfg"}, true, 1},
    {"InputToStdout", {"-q", "-"}, true, 1},
    {"CompareInput", {"--compare", "-", "keep.cfg"}, true, 2},
    {"OutputOfFile", {"-q", "p.cfg", "-o", "-"}, false, 1},
    {"DiffToOutput", {"--diff", "p.cfg"}, false, 2},
    {"CompareToOutput", {"--compare", "p.cfg", "keep.cfg"}, false, 2},
};

class LostStreamTest : public FaultTest, public ::testing::WithParamInterface<LostStreamCase> {};

TEST_P(LostStreamTest, FailsAndKeepsTheFiles) {
  const LostStreamCase& c = GetParam();
  write_file(path("p.cfg"), kConfig);
  write_file(path("keep.cfg"), "seta cg_fov \"90\"\r\nbind x y\r\n");
  write_file(path("cfg_options.txt"), kOptions);
  std::vector<std::string> args = {"--options", "cfg_options.txt"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const int closed = c.close_input ? STDIN_FILENO : STDOUT_FILENO;
  CliProcess cli(args, dir(), [closed] { close(closed); });
  EXPECT_EQ(cli.wait(), c.exit_status) << cli.err();
  EXPECT_EQ(read_file(path("keep.cfg")), "seta cg_fov \"90\"\r\nbind x y\r\n");
  EXPECT_EQ(read_file(path("p.cfg")), kConfig);
  EXPECT_FALSE(ordwell_test::file_exists(path("a_p.cfg")));
}

INSTANTIATE_TEST_SUITE_P(ClosedStreams, LostStreamTest, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<LostStreamCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace ordwell_faults
