#include "tests/faults/fault_fixture.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "runs/config_run.h"

namespace ordwell_faults {

FileSizeLimit::FileSizeLimit(long long bytes) {
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit {};
  getrlimit(RLIMIT_FSIZE, &limit);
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

bool running_as_root() { return geteuid() == 0; }

mode_t mode_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropExit = 99;
constexpr int kReportFailedExit = 98;
// Each record of the child's report: its kind, then the text's length.
constexpr std::size_t kRecordHead = 1 + sizeof(uint32_t);

// The child's report to the parent: the body's result, then every text with
// its kind ('L' log, 'R' reporter) and length.
void send_texts(int fd, char kind, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    const auto length = static_cast<uint32_t>(t.size());
    std::string record(1, kind);
    record.append(reinterpret_cast<const char*>(&length), sizeof length);
    record += t;
    if (write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
      _exit(kReportFailedExit);
    }
  }
}

bool drop_to_nobody(const std::string& dir) {
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return false;
  // A temporary directory under a private parent stays out of reach.
  return access(dir.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

std::string read_everything(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

// The settings a front end has after load_options found no options file.
FaultTest::FaultTest() {
  ordwell::apply_default_options(settings_);
  ordwell::reset_default_prefixes(settings_.prefixes);
}

Names FaultTest::entries(const std::string& sub) const {
  return ordwell_test::list_directory(sub.empty() ? dir() : path(sub));
}

bool FaultTest::convert(const std::string& input, const std::string& output,
                        ordwell::FileWriter& writer) {
  ordwell::RunRequest request;
  request.input = input;
  request.output = output;
  return ordwell::tidy_config(request, settings_, log_, writer).success;
}

ChildRun FaultTest::run_in_child(const std::function<bool()>& body, bool* result,
                                 bool unprivileged) {
  const bool drop = unprivileged && running_as_root();
  if (unprivileged && !drop) {
    *result = body();
    return ChildRun::kRan;
  }
  if (drop) {
    EXPECT_EQ(chmod(dir().c_str(), 0755), 0);
  }
  int pipe_fds[2];
  EXPECT_EQ(pipe(pipe_fds), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    if (drop && !drop_to_nobody(dir())) _exit(kCannotDropExit);
    log_.messages.clear();
    reporter_.texts.clear();
    const char ok = body() ? 1 : 0;
    if (write(pipe_fds[1], &ok, 1) != 1) _exit(kReportFailedExit);
    send_texts(pipe_fds[1], 'L', log_.messages);
    send_texts(pipe_fds[1], 'R', reporter_.texts);
    close(pipe_fds[1]);
    _exit(0);
  }
  close(pipe_fds[1]);
  const std::string report = read_everything(pipe_fds[0]);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (drop) {
    EXPECT_EQ(chmod(dir().c_str(), 0700), 0);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropExit) return ChildRun::kCannotDrop;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_FALSE(report.empty());
  if (report.empty()) return ChildRun::kRan;
  *result = report[0] != 0;
  log_.messages.clear();
  reporter_.texts.clear();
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
