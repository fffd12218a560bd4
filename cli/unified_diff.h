// A unified diff (as `diff -u` writes it) of two texts, written here so that
// --diff needs no tool the player may not have.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwell {

// Lines of context around each change.
constexpr std::size_t kDiffContextLines = 3;

// "--- old_label", "+++ new_label", then the hunks ("@@ -1,4 +1,6 @@" and
// the " ", "-", "+" lines). Lines end at LF and keep any CR before it; a
// last line without LF is followed by "\ No newline at end of file". ""
// when the texts are the same. Differences are found line by line by the
// shortest edit; inputs too different for that to be quick get their
// differing middle as one change.
std::string unified_diff(std::string_view old_text, std::string_view new_text,
                         const std::string& old_label, const std::string& new_label);

}  // namespace ordwell
