// --compare A B: what differs between two configs' settings, on standard
// output, with the exit status of diff and cmp.
#pragma once

#include <string>

#include "cli/diff_colour.h"
#include "cli/terminal_log.h"
#include "common/settings.h"
#include "engine/compare.h"

namespace ordwell {

constexpr int kCompareSame = 0;
constexpr int kCompareDiffer = 1;
constexpr int kCompareTrouble = 2;

// What --compare prints for a and b: nothing when their settings are the
// same, else "--- A" and "+++ B" (as named on the command line, "<stdin>"
// for "-") and the differences.
std::string compare_text(const std::string& a, const std::string& b, const CompareResult& result);

// a, b: files, or "-" for standard input. Errors go to log (always shown);
// colour: --color's choice for the differences.
int run_compare(const std::string& a, const std::string& b, const Settings& settings,
                TerminalLog& log, ColourChoice colour = ColourChoice::kAuto);

}  // namespace ordwell
