#include "cli_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace ordwell_test {
namespace {

namespace fs = std::filesystem;

constexpr char kProgramName[] = "ordwell-cli";
constexpr uid_t kNobody = 65534;
constexpr int kCannotDropExit = 99;
constexpr int kCannotStartExit = 127;

}  // namespace

void CliTest::fresh_work() {
  root_ = std::make_unique<ScopedTempDir>();
  work_ = root_->path("work");
  fs::create_directory(work_);
  fs::copy_file(ORDWELL_CLI_PATH, path(kProgramName));
  // Reachable by the ordinary user of unprivileged runs.
  for (const std::string& dir : {root_->path(), work_}) {
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  }
  fs::permissions(path(kProgramName), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
}

CliResult CliTest::run(const CliRun& how) const {
  std::vector<std::string> argv{path(kProgramName)};
  argv.insert(argv.end(), how.args.begin(), how.args.end());
  return start(argv, how.input, how.unprivileged);
}

CliResult CliTest::run_shell(const std::string& command) const {
  return start({"/bin/sh", "-c", command}, "", false);
}

bool CliTest::cannot_drop(const CliResult& r) { return r.status == kCannotDropExit; }

CliResult CliTest::start(const std::vector<std::string>& args, const std::string& input,
                         bool unprivileged) const {
  const std::string in_path = root_->path("stdin");
  const std::string out_path = root_->path("stdout");
  const std::string err_path = root_->path("stderr");
  write_file(in_path, input);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string path_variable = work_ + ":/usr/bin:/bin";

  CliResult result;
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(in_path.c_str(), O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(work_.c_str()) != 0) _exit(kCannotStartExit);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (unprivileged && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        _exit(kCannotDropExit);
      }
    }
    setenv("PATH", path_variable.c_str(), 1);
    execv(argv[0], argv.data());
    _exit(kCannotStartExit);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return result;
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

std::string CliTest::path(const std::string& name) const {
  return name.empty() || name[0] == '/' ? name : work_ + "/" + name;
}

void CliTest::write(const std::string& name, const std::string& bytes) const {
  write_file(path(name), bytes);
}

std::string CliTest::read(const std::string& name) const { return read_file(path(name)); }

bool CliTest::exists(const std::string& name) const { return file_exists(path(name)); }

std::vector<std::string> CliTest::work_files() const {
  std::vector<std::string> names = list_directory(work_);
  names.erase(std::remove(names.begin(), names.end(), kProgramName), names.end());
  return names;
}

}  // namespace ordwell_test
