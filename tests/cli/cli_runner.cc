/*
 * Gives each CliTest a scratch root holding a work folder with a private copy of the built
 * program, runs that copy (or a shell) as a child process with work_ as its current folder, and
 * gathers its exit status, standard output and standard error into a CliResult. fresh_work has to
 * run before anything else, since every other method builds paths from root_ and work_. run and
 * run_shell both go through start, which writes the standard input file, builds a fixed
 * environment and reads the captured files back once the child has exited. Names given to path,
 * write, read and exists are taken relative to work_ unless absolute.
 */
#include "tests/cli/cli_runner.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "tests/support/child_process.h"

namespace ordwell_test {
namespace {

namespace fs = std::filesystem;

// Name of the copy inside work_: run passes its full path as argv[0], and work_files leaves it out
// of the listing.
constexpr char kProgramName[] = "ordwell-cli";

}  // namespace

// Assigning a new ScopedTempDir replaces root_, so work_ is rebuilt from the new root and the copy
// made again.
void CliTest::fresh_work() {
  root_ = std::make_unique<ScopedTempDir>();
  work_ = root_->path("work");
  fs::create_directory(work_);
  // The copy sits in work_, so a cfg_options.txt that a test writes into work_ is the one found
  // beside the program.
  fs::copy_file(ORDWELL_CLI_PATH, path(kProgramName));
  // Reachable by the ordinary user of unprivileged runs.
  for (const std::string& dir : {root_->path(), work_}) {
    // Mode 0755 on the root and on work_, so a run as another user can enter both folders.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  }
  // Also 0755 on the copy, so an unprivileged run can execute it.
  fs::permissions(path(kProgramName), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
}

CliResult CliTest::run(const CliRun& how) const {
  std::vector<std::string> argv{path(kProgramName)};
  argv.insert(argv.end(), how.args.begin(), how.args.end());
  return start(argv, how);
}

// Default CliRun: empty standard input, same user, no extra variables, standard output into a
// file.
CliResult CliTest::run_shell(const std::string& command) const {
  return start({"/bin/sh", "-c", command}, CliRun{});
}

std::string CliTest::config_home() const { return root_->path("config"); }

// Each token is replaced at every place it occurs; the search resumes after the inserted value, so
// a value containing a token is never expanded again. Example: "@WORK@/x" becomes work_ + "/x".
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

// The three standard streams are files in root_, not in work_, so they never show up in
// work_files. The environment is built from scratch: PATH puts work_ first so run_shell finds
// "ordwell-cli", HOME and XDG_CONFIG_HOME point into root_, and the bare "NO_COLOR" removes that
// variable; how.env comes after these defaults.
CliResult CliTest::start(const std::vector<std::string>& argv, const CliRun& how) const {
  ChildStart start;
  start.argv = argv;
  start.folder = work_;
  start.input_file = root_->path("stdin");
  start.output_file = root_->path("stdout");
  start.error_file = root_->path("stderr");
  start.output_terminal = how.stdout_terminal;
  start.unprivileged = how.unprivileged;
  start.env = {"PATH=" + work_ + ":/usr/bin:/bin", "HOME=" + root_->path("home"),
               "XDG_CONFIG_HOME=" + config_home(), "NO_COLOR"};
  start.env.insert(start.env.end(), how.env.begin(), how.env.end());
  // Written before the child starts, even when empty, so the child always has a file to read.
  write_file(start.input_file, how.input);

  ChildProcess child(start);
  CliResult result;
  result.status = child.wait();
  // With a terminal, output is what the pseudo-terminal sent (CR LF line ends); otherwise it is
  // read back from the file.
  result.out = how.stdout_terminal ? child.out() : read_file(start.output_file);
  result.err = read_file(start.error_file);
  return result;
}

// An empty name stays empty instead of becoming work_ + "/".
std::string CliTest::path(const std::string& name) const {
  return name.empty() || name[0] == '/' ? name : work_ + "/" + name;
}

void CliTest::write(const std::string& name, const std::string& bytes) const {
  write_file(path(name), bytes);
}

std::string CliTest::read(const std::string& name) const { return read_file(path(name)); }

bool CliTest::exists(const std::string& name) const { return file_exists(path(name)); }

// Drops every entry named exactly as the program copy, whatever its position in the listing.
std::vector<std::string> CliTest::work_files() const {
  std::vector<std::string> names = list_directory(work_);
  names.erase(std::remove(names.begin(), names.end(), kProgramName), names.end());
  return names;
}

}  // namespace ordwell_test
