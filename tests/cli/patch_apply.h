// Applies a unified diff, as patch would, to check a diff by what it does
// rather than by its bytes.
#pragma once

#include <string>
#include <string_view>

namespace ordwell_test {

// old_text changed by diff (its "---"/"+++" headers and "@@" hunks); false
// when a hunk does not fit old_text or the diff is malformed.
bool apply_unified_diff(std::string_view old_text, std::string_view diff, std::string& result);

}  // namespace ordwell_test
