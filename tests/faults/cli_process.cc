#include "tests/faults/cli_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace ordwell_faults {
namespace {

// exec failed: the program is not where the build put it.
constexpr int kCannotStartExit = 127;

}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& folder,
                       const std::function<void()>& prepare) {
  int fds[2];
  if (pipe(fds) != 0) return;
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    dup2(fds[1], STDERR_FILENO);
    close(fds[1]);
    if (chdir(folder.c_str()) != 0) _exit(kCannotStartExit);
    if (prepare) prepare();
    std::vector<char*> argv;
    std::string program = ORDWELL_CLI;
    argv.push_back(&program[0]);
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(kCannotStartExit);
  }
  close(fds[1]);
  err_fd_ = fds[0];
}

CliProcess::~CliProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    wait();
  }
}

void CliProcess::send_signal(int signal_number) const {
  if (pid_ > 0) kill(pid_, signal_number);
}

int CliProcess::wait() {
  if (err_fd_ >= 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(err_fd_, buffer, sizeof buffer)) > 0) {
      err_.append(buffer, static_cast<std::size_t>(n));
    }
    close(err_fd_);
    err_fd_ = -1;
  }
  if (pid_ <= 0) return -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (WIFSIGNALED(status)) {
    end_signal_ = WTERMSIG(status);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ordwell_faults
