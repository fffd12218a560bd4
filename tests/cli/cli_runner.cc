#include "cli_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ordwell_test {

namespace fs = std::filesystem;

void CliTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "ordwell-cli-XXXXXX").string();
  ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
  root_ = pattern;
  work_ = root_ + "/work";
  fs::create_directory(work_);
  fs::copy_file(ORDWELL_CLI_PATH, work_ + "/ordwell-cli");
  fs::permissions(work_ + "/ordwell-cli", fs::perms::owner_all);
}

void CliTest::TearDown() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

CliResult CliTest::run(const std::vector<std::string>& args) const {
  const std::string exe = work_ + "/ordwell-cli";
  const std::string out_path = root_ + "/stdout";
  const std::string err_path = root_ + "/stderr";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  CliResult result;
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(work_.c_str()) != 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    execv(exe.c_str(), argv.data());
    _exit(127);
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

void CliTest::write_file(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << name;
}

std::string CliTest::read_file(const std::string& name) const {
  std::ifstream in(path(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool CliTest::exists(const std::string& name) const { return fs::exists(path(name)); }

}  // namespace ordwell_test
