/*
 * Runs --compare. Both sides are read before anything is compared. compare_configs' result then
 * gets the two file headers, optional colour and one write to standard output. The outcome maps to
 * exit status 0, 1 or 2.
 */
#include "cli/compare_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/diff_colour.h"
#include "engine/compare.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

// These are the "---" and "+++" lines that compare_text puts first; paint_diff makes only these
// bold.
constexpr std::size_t kCompareHeaderLines = 2;

// Logs each problem line from read_text_config and succeeds only when there was none.
bool read_side(const std::string& name, std::string& bytes, TerminalLog& log) {
  const std::vector<std::string> problem = read_text_config(name, bytes);
  for (const std::string& line : problem) log.always_line(line);
  return problem.empty();
}

}  // namespace

std::string compare_text(const std::string& a, const std::string& b, const CompareResult& result) {
  if (result.same) return std::string();
  return "--- " + input_display_name(a) + "\n+++ " + input_display_name(b) + "\n" + result.text;
}

int run_compare(const std::string& a, const std::string& b, const Settings& settings,
                TerminalLog& log, ColourChoice colour) {
  std::string a_bytes;
  std::string b_bytes;
  // If a fails, b is never read.
  if (!read_side(a, a_bytes, log) || !read_side(b, b_bytes, log)) return kCompareTrouble;
  const CompareResult result = compare_configs(a_bytes, b_bytes, settings);
  std::string text = compare_text(a, b, result);
  if (colour_wanted(stdout, colour)) text = paint_diff(text, kCompareHeaderLines);
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
  // The flush result and the byte count are both checked, so a short or failed write gives status
  // 2.
  if (std::fflush(stdout) != 0 || written != text.size()) {
    log.always_line("Error: Can't write to standard output.");
    return kCompareTrouble;
  }
  return result.same ? kCompareSame : kCompareDiffer;
}

}  // namespace ordwell
