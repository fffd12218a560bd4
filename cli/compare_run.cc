#include "cli/compare_run.h"

#include <cstdio>

#include "cli/diff_colour.h"
#include "engine/compare.h"
#include "runs/binary_input.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

constexpr std::size_t kCompareHeaderLines = 2;

bool read_side(const std::string& name, std::string& bytes, TerminalLog& log) {
  const InputRead read = read_config_input(name, bytes);
  if (read.status != InputStatus::kOk) {
    log.always_line(read.status == InputStatus::kCannotOpen ? "Error: Can't open for read."
                                                            : "Error: Can't read input file.");
    log.always_line("  " + input_display_name(name) + ": " + read.reason);
    return false;
  }
  const std::string not_text = not_text_error(bytes);
  if (!not_text.empty()) {
    log.always_line(not_text);
    log.always_line("  " + input_display_name(name) + ": Binary data");
    return false;
  }
  return true;
}

}  // namespace

std::string compare_text(const std::string& a, const std::string& b, const CompareResult& result) {
  if (result.same) return std::string();
  return "--- " + input_display_name(a) + "\n+++ " + input_display_name(b) + "\n" + result.text;
}

int run_compare(const std::string& a, const std::string& b, const Settings& settings,
                TerminalLog& log) {
  std::string a_bytes;
  std::string b_bytes;
  if (!read_side(a, a_bytes, log) || !read_side(b, b_bytes, log)) return kCompareTrouble;
  const CompareResult result = compare_configs(a_bytes, b_bytes, settings);
  std::string text = compare_text(a, b, result);
  if (colour_wanted(stdout)) text = paint_diff(text, kCompareHeaderLines);
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) != 0 || written != text.size()) {
    log.always_line("Error: Can't write to standard output.");
    return kCompareTrouble;
  }
  return result.same ? kCompareSame : kCompareDiffer;
}

}  // namespace ordwell
