// A run ended by a signal leaves no temporary file beside its output and
// exits as shells expect (128 + the signal's number); a file-size limit is
// reported like a full disk instead of killing the program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>

#include "tests/faults/cli_process.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(10);

bool has_temporary_file(const Names& names) {
  for (const std::string& name : names) {
    if (name.rfind("out.cfg.tmp-", 0) == 0) return true;
  }
  return false;
}

struct SignalCase {
  const char* name;
  int signal_number;
  int exit_status;
};

// Failure messages name the case, not its bytes.
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

const SignalCase kSignals[] = {
    {"Interrupt", SIGINT, 130},
    {"Terminate", SIGTERM, 143},
    {"HangUp", SIGHUP, 129},
};

class SignalTest : public FaultTest, public ::testing::WithParamInterface<SignalCase> {};

// The input is a FIFO that stays open and silent, so the run waits while
// reading, with its temporary output already created.
TEST_P(SignalTest, RemovesTheTemporaryFile) {
  const SignalCase& c = GetParam();
  ASSERT_EQ(mkfifo(path("in.fifo").c_str(), 0644), 0);
  // Read and write: the FIFO has a writer (this test) that never writes.
  const int keep_open = open(path("in.fifo").c_str(), O_RDWR);
  ASSERT_GE(keep_open, 0);
  write_file(path("out.cfg"), "previous output");

  CliProcess cli({"--options", "/dev/null", path("in.fifo"), "-o", path("out.cfg")},
                 dir(), [] {
                   // The test process may ignore these; the program starts as a shell
                   // would start it.
                   std::signal(SIGINT, SIG_DFL);
                   std::signal(SIGTERM, SIG_DFL);
                   std::signal(SIGHUP, SIG_DFL);
                 });
  const auto give_up = std::chrono::steady_clock::now() + kPatience;
  while (!has_temporary_file(entries()) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(kPoll);
  }
  ASSERT_TRUE(has_temporary_file(entries())) << "the run never started writing";
  cli.send_signal(c.signal_number);
  EXPECT_EQ(cli.wait(), c.exit_status) << "ended by signal " << cli.end_signal();
  close(keep_open);
  EXPECT_EQ(entries(), (Names{"in.fifo", "out.cfg"}));
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::ValuesIn(kSignals),
                         [](const ::testing::TestParamInfo<SignalCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// `ulimit -f`: the system refuses the bytes past the limit; the program says
// so like for a full disk and keeps the old output.
using FileSizeLimitTest = FaultTest;

TEST_F(FileSizeLimitTest, IsReportedLikeAFullDisk) {
  write_file(path("in.cfg"), "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\n");
  write_file(path("out.cfg"), "previous output");
  CliProcess cli({"--options", "/dev/null", path("in.cfg"), "-o", path("out.cfg")},
                 dir(), [] {
                   std::signal(SIGXFSZ, SIG_DFL);
                   rlimit limit {};
                   getrlimit(RLIMIT_FSIZE, &limit);
                   limit.rlim_cur = 64;
                   setrlimit(RLIMIT_FSIZE, &limit);
                 });
  EXPECT_EQ(cli.wait(), 1) << "ended by signal " << cli.end_signal();
  EXPECT_NE(cli.err().find("Closing files...Error: Can't write to output file.\n  " +
                           path("out.cfg") + ": File too large\n"),
            std::string::npos)
      << cli.err();
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

}  // namespace
}  // namespace ordwell_faults
