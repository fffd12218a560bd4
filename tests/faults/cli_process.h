// The built ordwell-cli, started as a process of its own: what a player's
// shell sees (exit status, standard error, signals), for the faults that
// only the whole program shows.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace ordwell_faults {

class CliProcess {
 public:
  // Starts ordwell-cli with args in folder, its standard error captured.
  // prepare runs in the child just before the program starts (limits,
  // signal dispositions).
  CliProcess(const std::vector<std::string>& args, const std::string& folder,
             const std::function<void()>& prepare = nullptr);
  ~CliProcess();
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;

  void send_signal(int signal_number) const;
  // Waits for the end and collects standard error. The exit status, or -1
  // when a signal ended the process.
  int wait();
  const std::string& err() const { return err_; }
  pid_t pid() const { return pid_; }
  int end_signal() const { return end_signal_; }

 private:
  pid_t pid_ = -1;
  int err_fd_ = -1;
  std::string err_;
  int end_signal_ = 0;
};

}  // namespace ordwell_faults
