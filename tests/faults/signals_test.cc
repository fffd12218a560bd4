// A run ended by a signal leaves no temporary file beside its output and
// exits as shells expect (128 + the signal's number); not even SIGKILL
// leaves one. A file-size limit is reported like a full disk, and a reader
// that went away costs a log line, never the conversion.
#include <gtest/gtest.h>
#include <dirent.h>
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
// Lines enough for a log and a conversion of some length.
constexpr int kBigInputLines = 20000;

const int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT,
                               SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};

// The program starts as a shell would start it, whatever this test process
// ignores.
void default_signals() {
  for (int signal_number : kHandledSignals) std::signal(signal_number, SIG_DFL);
}

std::string link_text(const std::string& path) {
  char buffer[4096];
  const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
  return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

// True when process pid holds a file of folder open other than except: its
// new output, named or not yet.
bool holds_output_open(pid_t pid, const std::string& folder, const std::string& except) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  DIR* listing = opendir(fds.c_str());
  if (listing == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(listing)) {
    const std::string target = link_text(fds + "/" + entry->d_name);
    if (target.rfind(folder + "/", 0) == 0 && target != except) found = true;
  }
  closedir(listing);
  return found;
}

struct SignalCase {
  const char* name;
  int signal_number;
  int exit_status;  // -1: ended by the signal itself
};

// Failure messages name the case, not its bytes.
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

const SignalCase kSignals[] = {
    {"Interrupt", SIGINT, 130}, {"Terminate", SIGTERM, 143}, {"HangUp", SIGHUP, 129},
    {"Quit", SIGQUIT, 131},     {"User1", SIGUSR1, 138},     {"User2", SIGUSR2, 140},
    {"Alarm", SIGALRM, 142},    {"Kill", SIGKILL, -1},
};

class SignalTest : public FaultTest, public ::testing::WithParamInterface<SignalCase> {};

// The input is a FIFO that stays open and silent, so the run waits while
// reading, with its new output already open.
TEST_P(SignalTest, LeavesNoTemporaryFile) {
  const SignalCase& c = GetParam();
  ASSERT_EQ(mkfifo(path("in.fifo").c_str(), 0644), 0);
  // Read and write: the FIFO has a writer (this test) that never writes.
  const int keep_open = open(path("in.fifo").c_str(), O_RDWR);
  ASSERT_GE(keep_open, 0);
  write_file(path("out.cfg"), "previous output");

  CliProcess cli({"--options", "/dev/null", path("in.fifo"), "-o", path("out.cfg")},
                 dir(), default_signals);
  const auto give_up = std::chrono::steady_clock::now() + kPatience;
  while (!holds_output_open(cli.pid(), dir(), path("in.fifo")) &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(kPoll);
  }
  ASSERT_TRUE(holds_output_open(cli.pid(), dir(), path("in.fifo")))
      << "the run never started writing";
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

// `ordwell-cli big.cfg -o out.cfg 2>&1 | head -n 2`: the log's reader goes
// away; the conversion is still written, whole.
class ClosedPipeTest : public FaultTest {
 protected:
  void SetUp() override {
    std::string input;
    for (int i = 0; i < kBigInputLines; ++i) {
      input += "seta cvar_" + std::to_string(i) + " \"" + std::to_string(i) + "\"\r\n";
      input += "junk line " + std::to_string(i) + "\r\n";
    }
    write_file(path("big.cfg"), input);
    write_file(path("out.cfg"), "previous output");
    // The same conversion with every stream open, to compare with.
    CliProcess reference({"--options", "/dev/null", "big.cfg", "-o", "ref.cfg"}, dir());
    ASSERT_EQ(reference.wait(), 0) << reference.err();
  }
};

// A pipe whose reader is gone, on descriptor fd of the program.
void dead_pipe_on(int fd) {
  int fds[2];
  if (pipe(fds) != 0) _exit(1);
  close(fds[0]);
  dup2(fds[1], fd);
  close(fds[1]);
}

TEST_F(ClosedPipeTest, LostLogCostsNothing) {
  CliProcess cli({"--options", "/dev/null", "--report", "big.cfg", "-o", "out.cfg"},
                 dir(), [] {
                   default_signals();
                   dead_pipe_on(STDERR_FILENO);
                 });
  EXPECT_EQ(cli.wait(), 0) << "ended by signal " << cli.end_signal();
  EXPECT_EQ(read_file(path("out.cfg")), read_file(path("ref.cfg")));
  EXPECT_EQ(entries(), (Names{"big.cfg", "out.cfg", "ref.cfg"}));
}

// `ordwell-cli - < big.cfg | head`: the output's reader is gone; the run
// says so and fails instead of dying.
TEST_F(ClosedPipeTest, LostStandardOutputIsAnError) {
  CliProcess cli({"--options", "/dev/null", "-"}, dir(), [this] {
    default_signals();
    const int in = open(path("big.cfg").c_str(), O_RDONLY);
    if (in < 0 || dup2(in, STDIN_FILENO) < 0) _exit(1);
    close(in);
    dead_pipe_on(STDOUT_FILENO);
  });
  EXPECT_EQ(cli.wait(), 1) << "ended by signal " << cli.end_signal();
  EXPECT_NE(cli.err().find("Closing files...Error: Can't write to output file.\n  <stdout>: "
                           "Broken pipe\n"),
            std::string::npos)
      << cli.err();
}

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

// The notes summary belongs to a run that wrote its file: a failed write
// ends the log with its error, as a failed read or open does.
TEST_F(FileSizeLimitTest, FailedWriteEndsTheLogWithItsError) {
  // Line 1 is noted: the bind of line 3 replaces it.
  write_file(path("in.cfg"), "bind x \"+attack\"\r\nseta cg_fov \"110\"\r\nbind x \"+jump\"\r\n");
  CliProcess cli({"--options", "/dev/null", "--report", path("in.cfg"), "-o", path("out.cfg")},
                 dir(), [] {
                   std::signal(SIGXFSZ, SIG_DFL);
                   rlimit limit {};
                   getrlimit(RLIMIT_FSIZE, &limit);
                   limit.rlim_cur = 64;
                   setrlimit(RLIMIT_FSIZE, &limit);
                 });
  EXPECT_EQ(cli.wait(), 1) << "ended by signal " << cli.end_signal();
  const std::string tail = "Closing files...Error: Can't write to output file.\n  " +
                           path("out.cfg") + ": File too large\n";
  ASSERT_GE(cli.err().size(), tail.size()) << cli.err();
  EXPECT_EQ(cli.err().substr(cli.err().size() - tail.size()), tail) << cli.err();
}

}  // namespace
}  // namespace ordwell_faults
