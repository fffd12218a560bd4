#include "cli/compare_run.h"

#include <cstdio>

#include "cli/input_file.h"
#include "engine/compare.h"

namespace ordwell {
namespace {

bool read_side(const std::string& name, std::string& bytes, TerminalLog& log) {
  const InputRead read = read_input(name, bytes);
  if (read.status == InputStatus::kOk) return true;
  log.always_line(read.status == InputStatus::kCannotOpen ? "Error: Can't open for read."
                                                          : "Error: Can't read input file.");
  log.always_line("  " + display_name(name) + ": " + read.reason);
  return false;
}

}  // namespace

int run_compare(const std::string& a, const std::string& b, const Settings& settings,
                TerminalLog& log) {
  std::string a_bytes;
  std::string b_bytes;
  if (!read_side(a, a_bytes, log) || !read_side(b, b_bytes, log)) return kCompareTrouble;
  const CompareResult result = compare_configs(a_bytes, b_bytes, settings);
  const std::size_t written = std::fwrite(result.text.data(), 1, result.text.size(), stdout);
  if (std::fflush(stdout) != 0 || written != result.text.size()) {
    log.always_line("Error: Can't write to standard output.");
    return kCompareTrouble;
  }
  return result.same ? kCompareSame : kCompareDiffer;
}

}  // namespace ordwell
