#include "tests/faults/fault_fixture.h"

#include <dirent.h>
#include <grp.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/format_temp.h"
#include "common/limits.h"
#include "engine/convert.h"
#include "engine/output_file.h"
#include "engine/output_file.h"
#include "options/settings.h"

namespace ordwell_faults {
namespace {

// Removes a tree, making its directories writable first (tests take write
// permission away).
void remove_tree(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    chmod(path.c_str(), 0700);
    if (DIR* d = opendir(path.c_str())) {
      std::vector<std::string> names;
      while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
      }
      closedir(d);
      for (const std::string& name : names) remove_tree(path + "/" + name);
    }
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

}  // namespace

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

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropExit = 99;

// The child's report to the parent: the body's result, then every text with
// its kind ('L' log, 'R' reporter) and length.
void send_texts(int fd, char kind, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    uint32_t length = static_cast<uint32_t>(t.size());
    std::string record(1, kind);
    record.append(reinterpret_cast<const char*>(&length), sizeof length);
    record += t;
    if (write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) _exit(98);
  }
}

std::string read_all(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  return bytes;
}

}  // namespace

Unprivileged FaultTest::run_unprivileged(const std::function<bool()>& body, bool* result) {
  if (!running_as_root()) {
    *result = body();
    return Unprivileged::kRan;
  }
  EXPECT_EQ(chmod(dir_.c_str(), 0755), 0);
  int pipe_fds[2];
  EXPECT_EQ(pipe(pipe_fds), 0);
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotDropExit);
    // A temporary directory under a private parent stays out of reach.
    if (access(dir_.c_str(), R_OK | X_OK) != 0) _exit(kCannotDropExit);
    log_.messages.clear();
    reporter_.texts.clear();
    char ok = body() ? 1 : 0;
    if (write(pipe_fds[1], &ok, 1) != 1) _exit(98);
    send_texts(pipe_fds[1], 'L', log_.messages);
    send_texts(pipe_fds[1], 'R', reporter_.texts);
    close(pipe_fds[1]);
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string report = read_all(pipe_fds[0]);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropExit) return Unprivileged::kCannotDrop;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_FALSE(report.empty());
  if (report.empty()) return Unprivileged::kRan;
  *result = report[0] != 0;
  for (std::size_t at = 1; at + 5 <= report.size();) {
    char kind = report[at];
    uint32_t length;
    std::memcpy(&length, report.data() + at + 1, sizeof length);
    std::string text = report.substr(at + 5, length);
    (kind == 'L' ? log_.messages : reporter_.texts).push_back(text);
    at += 5 + length;
  }
  return Unprivileged::kRan;
}

void FaultTest::SetUp() {
  ordwell::reset_engine_state();
  ordwell::reset_settings();
  ordwell::apply_default_options();
  ordwell::reset_format_temp();
  ordwell::inject_write_fault_after(-1);
  previous_log_ = ordwell::set_progress_log(&log_);
  previous_reporter_ = ordwell::set_save_error_reporter(&reporter_);

  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/ordwell-faults-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  ASSERT_NE(mkdtemp(name.data()), nullptr);
  dir_ = name.data();
}

void FaultTest::TearDown() {
  ordwell::inject_write_fault_after(-1);
  ordwell::set_progress_log(previous_log_);
  ordwell::set_save_error_reporter(previous_reporter_);
  remove_tree(dir_);
}

std::vector<std::string> FaultTest::entries(const std::string& sub) const {
  std::vector<std::string> names;
  std::string where = sub.empty() ? dir_ : path(sub);
  if (DIR* d = opendir(where.c_str())) {
    while (dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool FaultTest::convert(const std::string& input, const std::string& output) {
  std::vector<char> buffer(std::max(ordwell::kOutputPathSize, input.size() + 3) + output.size(), '\0');
  std::memcpy(buffer.data(), output.c_str(), output.size() + 1);
  return ordwell::convert_config(input.c_str(), buffer.data(), buffer.size());
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

}  // namespace ordwell_faults
