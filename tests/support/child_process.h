// A program started as a process of its own, as a player's shell starts it:
// its own folder, environment and standard streams, and (when the tests run
// as root) the ordinary "nobody" user, so that file permissions count.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace ordwell_test {

// The ordinary user and group a child of root drops to.
constexpr uid_t kNobody = 65534;
// How a child ends when it could not become kNobody, or not start at all.
constexpr int kCannotDropExit = 99;
constexpr int kCannotStartExit = 127;

bool running_as_root();
// In a child: leaves every group and becomes kNobody; false when refused.
bool drop_to_nobody();

// How a program is started. Empty paths leave the stream as the test's own,
// except standard error, which is then captured (ChildProcess::err).
struct ChildStart {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string folder;             // its current folder
  std::string input_file;         // standard input read from this file
  std::string output_file;        // standard output written to this file
  std::string error_file;         // standard error written to this file
  // Standard output is a new pseudo-terminal; what the program writes there
  // comes back in out() with the terminal's line ends (CR LF).
  bool output_terminal = false;
  // Run as kNobody when the test runs as root.
  bool unprivileged = false;
  // Applied in order: "NAME=value" sets a variable, "NAME" removes it.
  std::vector<std::string> env;
  // Runs in the child just before the program starts (limits, signal
  // dispositions, closed or replaced descriptors).
  std::function<void()> prepare;
};

class ChildProcess {
 public:
  explicit ChildProcess(const ChildStart& start);
  // A child still running is killed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void send_signal(int signal_number) const;
  // Waits for the end and collects what was captured. The exit status, or
  // -1 when a signal ended the process (or it never started).
  int wait();
  // True when the child ended because it could not become kNobody.
  bool cannot_drop() const { return status_ == kCannotDropExit; }
  const std::string& out() const { return out_; }  // the terminal's bytes
  const std::string& err() const { return err_; }  // captured standard error
  pid_t pid() const { return pid_; }
  int end_signal() const { return end_signal_; }

 private:
  pid_t pid_ = -1;
  int err_fd_ = -1;
  int terminal_fd_ = -1;
  int status_ = -1;
  int end_signal_ = 0;
  std::string out_;
  std::string err_;
};

// Everything a descriptor delivers until its writers are gone.
std::string read_everything(int fd);

}  // namespace ordwell_test
