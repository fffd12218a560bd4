/*
 * Starts a test program with fork and execv, with its standard streams sent to files, a new
 * pseudo-terminal or a pipe, then waits for it and collects what it wrote. The constructor opens
 * the pipe and terminal in the parent. The child moves descriptors into place, changes folder,
 * runs prepare, drops to nobody when asked, applies env and execs. wait() drains the terminal and
 * the error pipe before waitpid, so a child that writes more than a pipe holds is not left
 * blocked. The destructor kills and reaps a child still running.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace ordwell_test {
namespace {

// In the child: path opened with flags onto descriptor fd; false on failure.
bool open_onto(const std::string& path, int flags, int fd) {
  // The 0644 mode matters only when O_CREAT makes a new file.
  const int opened = open(path.c_str(), flags, 0644);
  if (opened < 0) return false;
  // open returns the lowest free descriptor, which can already be fd. In that case there is
  // nothing to move; otherwise dup2 copies it and the extra descriptor is closed.
  if (opened != fd) {
    if (dup2(opened, fd) < 0) return false;
    close(opened);
  }
  return true;
}

// Entries are applied in order, so a later entry for the same name overrides an earlier one.
void apply_env(const std::vector<std::string>& env) {
  for (const std::string& entry : env) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) {
      unsetenv(entry.c_str());
    } else {
      setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
  }
}

}  // namespace

bool running_as_root() { return geteuid() == 0; }

bool drop_to_nobody() {
  // Groups and gid must change before uid, because after setuid the process has lost the right to
  // change them.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

std::string read_everything(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

ChildProcess::ChildProcess(const ChildStart& start) {
  int err_pipe[2] = {-1, -1};
  // The pipe is made only when standard error goes nowhere else. If pipe fails, pid_ stays -1, so
  // wait() returns -1.
  if (start.error_file.empty() && pipe(err_pipe) != 0) return;
  std::string terminal_name;
  if (start.output_terminal) {
    terminal_fd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal_fd_ < 0 || grantpt(terminal_fd_) != 0 || unlockpt(terminal_fd_) != 0) return;
    terminal_name = ptsname(terminal_fd_);
  }
  // The pointers point into start.argv's strings, which stay alive through execv.
  std::vector<char*> argv;
  for (const std::string& arg : start.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Flushing before fork keeps pending stdio output from being written twice, once by each
  // process.
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Only the parent keeps the master side, so the master sees the end once the child's copy of
    // the terminal closes.
    if (terminal_fd_ >= 0) close(terminal_fd_);
    bool ready = true;
    if (!start.input_file.empty()) ready &= open_onto(start.input_file, O_RDONLY, STDIN_FILENO);
    if (start.output_terminal) {
      ready &= open_onto(terminal_name, O_RDWR | O_NOCTTY, STDOUT_FILENO);
    } else if (!start.output_file.empty()) {
      ready &= open_onto(start.output_file, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    }
    if (!start.error_file.empty()) {
      ready &= open_onto(start.error_file, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    } else {
      // The read end is the parent's; the write end becomes standard error and its spare
      // descriptor is closed.
      close(err_pipe[0]);
      ready &= dup2(err_pipe[1], STDERR_FILENO) >= 0;
      close(err_pipe[1]);
    }
    if (!ready || (!start.folder.empty() && chdir(start.folder.c_str()) != 0)) {
      // A failed redirection or folder change ends the child with the same code as a failed exec.
      _exit(kCannotStartExit);
    }
    if (start.prepare) start.prepare();
    // prepare runs before the drop, with the test's own rights; env is applied last, just before
    // execv.
    if (start.unprivileged && running_as_root() && !drop_to_nobody()) _exit(kCannotDropExit);
    apply_env(start.env);
    execv(argv[0], argv.data());
    _exit(kCannotStartExit);
  }
  // The parent closes its write end so that read_everything sees end of file once the child's
  // copies are gone.
  if (err_pipe[1] >= 0) close(err_pipe[1]);
  err_fd_ = err_pipe[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    wait();
  }
  if (terminal_fd_ >= 0) close(terminal_fd_);
  if (err_fd_ >= 0) close(err_fd_);
}

void ChildProcess::send_signal(int signal_number) const {
  if (pid_ > 0) kill(pid_, signal_number);
}

int ChildProcess::wait() {
  if (pid_ > 0 && terminal_fd_ >= 0) {
    // Read until the program's end closes the terminal (EIO on Linux).
    out_ += read_everything(terminal_fd_);
    close(terminal_fd_);
    terminal_fd_ = -1;
  }
  if (err_fd_ >= 0) {
    err_ += read_everything(err_fd_);
    close(err_fd_);
    err_fd_ = -1;
  }
  // pid_ is cleared before the result is known, so a second wait() or the destructor neither waits
  // nor kills again.
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t waited = waitpid(pid_, &status, 0);
  pid_ = -1;
  if (waited < 0) return -1;
  // A signal sets end_signal_ and leaves status_ as it was, so cannot_drop() is not affected.
  if (WIFSIGNALED(status)) {
    end_signal_ = WTERMSIG(status);
    return -1;
  }
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return status_;
}

}  // namespace ordwell_test
