#include "cli_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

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
  return start(argv, how);
}

CliResult CliTest::run_shell(const std::string& command) const {
  return start({"/bin/sh", "-c", command}, CliRun{});
}

std::string CliTest::config_home() const { return root_->path("config"); }

std::string CliTest::with_paths(std::string text) const {
  for (const auto& [token, value] : {std::pair<std::string, std::string>{"@CONFIG@", config_home()},
                                     std::pair<std::string, std::string>{"@WORK@", work_}}) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
      text.replace(at, token.size(), value);
      at += value.size();
    }
  }
  return text;
}

std::string CliTest::user_options() const { return config_home() + "/ordwell/cfg_options.txt"; }

bool CliTest::cannot_drop(const CliResult& r) { return r.status == kCannotDropExit; }

CliResult CliTest::start(const std::vector<std::string>& args, const CliRun& how) const {
  const std::string in_path = root_->path("stdin");
  const std::string out_path = root_->path("stdout");
  const std::string err_path = root_->path("stderr");
  write_file(in_path, how.input);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string path_variable = work_ + ":/usr/bin:/bin";
  const std::string home = root_->path("home");
  const std::string config = config_home();

  int terminal = -1;
  std::string terminal_name;
  if (how.stdout_terminal) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return CliResult{};
    terminal_name = ptsname(terminal);
  }

  CliResult result;
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(in_path.c_str(), O_RDONLY);
    int out = how.stdout_terminal ? open(terminal_name.c_str(), O_RDWR | O_NOCTTY)
                                  : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(work_.c_str()) != 0) _exit(kCannotStartExit);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (how.unprivileged && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        _exit(kCannotDropExit);
      }
    }
    setenv("PATH", path_variable.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("NO_COLOR");
    for (const std::string& entry : how.env) {
      const std::size_t equals = entry.find('=');
      if (equals == std::string::npos) {
        unsetenv(entry.c_str());
      } else {
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
      }
    }
    execv(argv[0], argv.data());
    _exit(kCannotStartExit);
  }
  if (how.stdout_terminal) {
    // Read until the program's end closes the terminal (EIO on Linux).
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(terminal, buffer, sizeof buffer)) > 0) {
      result.out.append(buffer, static_cast<std::size_t>(got));
    }
    close(terminal);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return result;
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (!how.stdout_terminal) result.out = read_file(out_path);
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
