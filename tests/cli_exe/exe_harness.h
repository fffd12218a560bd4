// What the checks of ordwell-cli.exe share: a private folder per case, the
// program run with its standard streams in files, and the recorded checks.
#pragma once

#include <string>
#include <vector>

namespace cli_exe {

// The exit code of a case that could not check (the test's SKIP_RETURN_CODE).
constexpr int kCannotCheck = 77;

struct Run {
  unsigned long status = 0;
  std::string out;  // bytes as written
  std::string err;  // without the CR of CR LF
};

class Case {
 public:
  // Copies the program into bin\ of a fresh folder (no cfg_options.txt
  // beside it) and makes files\ the current folder.
  Case(const std::string& program, const std::string& work);

  // Runs the program with `args` (quoted as a Windows command line quotes
  // a word with a blank), standard input from `input_file` or nothing.
  Run run(const std::vector<std::string>& args, const std::string& input_file = "");
  const std::string& program() const { return program_; }

  void check(bool passed, const std::string& what);
  // This machine cannot show what the case checks.
  void cannot_check(const std::string& why);
  int failures() const { return failed_; }
  bool could_not_check() const { return cannot_check_; }

 private:
  std::string program_;
  int failed_ = 0;
  bool cannot_check_ = false;
};

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool exists(const std::string& path);
bool contains(const std::string& text, const std::string& part);
// With the folders above it when they are missing.
void make_folder(const std::string& path);
// The conversion of in.cfg with the default settings, written by hand.
std::string expected_conversion();
std::string quoted_command_line(const std::string& program, const std::vector<std::string>& args);

}  // namespace cli_exe
