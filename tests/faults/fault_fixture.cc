/*
 * Gives the fault tests two ways to provoke failures: a file-size limit that makes real writes
 * fail, and running a test body in a forked child. FileSizeLimit lowers the soft RLIMIT_FSIZE and
 * ignores SIGXFSZ while it lives, then restores both. In run_in_child, the child runs the body
 * with emptied log_ and reporter_ and sends a result byte, then length-prefixed text records,
 * through a pipe. The parent reads that stream, reaps the child, and rebuilds log_ and reporter_
 * from the records.
 */
#include "tests/faults/fault_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ordwell_faults {

FileSizeLimit::FileSizeLimit(long long bytes) {
  // SIGXFSZ is ignored before the limit drops, so a write past it returns EFBIG instead of killing
  // the process.
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit {};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered and the hard limit is left alone, so the destructor can raise
  // the soft limit back without privileges.
  old_soft_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit {};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(old_soft_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, old_handler_);
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  // Keeps the permission, setuid, setgid and sticky bits and drops the file type; a failed stat
  // gives 0.
  return st.st_mode & 07777;
}

namespace {

constexpr int kReportFailedExit = 98;
// Each record of the child's report: its kind, then the text's length.
constexpr std::size_t kRecordHead = 1 + sizeof(uint32_t);

// The child's report to the parent: the body's result, then every text with
// its kind ('L' log, 'R' reporter) and length.
void send_texts(int fd, char kind, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    const auto length = static_cast<uint32_t>(t.size());
    std::string record(1, kind);
    // The length goes out in host byte order, which the parent's memcpy reads back on the same
    // machine.
    record.append(reinterpret_cast<const char*>(&length), sizeof length);
    record += t;
    if (write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
      _exit(kReportFailedExit);
    }
  }
}

// In the child: becomes the ordinary user, who must still reach dir (a
// temporary directory under a private parent stays out of reach).
bool drop_to_nobody_with(const std::string& dir) {
  return ordwell_test::drop_to_nobody() && access(dir.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

ChildRun FaultTest::run_in_child(const std::function<bool()>& body, bool* result,
                                 bool unprivileged) {
  const bool drop = unprivileged && running_as_root();
  // An ordinary user already meets permission checks, so the body runs in this process without a
  // fork.
  if (unprivileged && !drop) {
    *result = body();
    return ChildRun::kRan;
  }
  if (drop) {
    // The nobody user must be able to reach the test directory; the mode goes back to 0700 after
    // the child ends.
    EXPECT_EQ(chmod(dir().c_str(), 0755), 0);
  }
  int pipe_fds[2];
  EXPECT_EQ(pipe(pipe_fds), 0);
  // Flushing before fork keeps buffered stdio output from being written by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    if (drop && !drop_to_nobody_with(dir())) _exit(ordwell_test::kCannotDropExit);
    log_.messages.clear();
    reporter_.texts.clear();
    const char ok = body() ? 1 : 0;
    if (write(pipe_fds[1], &ok, 1) != 1) _exit(kReportFailedExit);
    send_texts(pipe_fds[1], 'L', log_.messages);
    send_texts(pipe_fds[1], 'R', reporter_.texts);
    close(pipe_fds[1]);
    // _exit skips atexit handlers and stdio flushing, so the child does not run the test
    // framework's shutdown.
    _exit(0);
  }
  close(pipe_fds[1]);
  // The parent reads before waitpid, because a child that fills the pipe blocks until this end
  // drains it.
  const std::string report = read_everything(pipe_fds[0]);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (drop) {
    EXPECT_EQ(chmod(dir().c_str(), 0700), 0);
  }
  // A failed drop returns before the status check, so it is not counted as a failing child.
  if (WIFEXITED(status) && WEXITSTATUS(status) == ordwell_test::kCannotDropExit) return ChildRun::kCannotDrop;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_FALSE(report.empty());
  if (report.empty()) return ChildRun::kRan;
  *result = report[0] != 0;
  log_.messages.clear();
  reporter_.texts.clear();
  // Example: the bytes 1, 'L', length 5, "hello" give result true; at=1 reads kind 'L' and length
  // 5, takes bytes 6 to 10, then at becomes 11, the size, and the loop ends.
  for (std::size_t at = 1; at + kRecordHead <= report.size();) {
    const char kind = report[at];
    uint32_t length;
    std::memcpy(&length, report.data() + at + 1, sizeof length);
    std::string text = report.substr(at + kRecordHead, length);
    (kind == 'L' ? log_.messages : reporter_.texts).push_back(text);
    at += kRecordHead + length;
  }
  return ChildRun::kRan;
}

}  // namespace ordwell_faults
