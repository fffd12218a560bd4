// The text of the Options prefix field (dialog and page alike) and its way
// back into the prefix list.
#pragma once

#include <string>
#include <vector>

#include "common/settings.h"

namespace ordwell {

// The prefixes as the field shows them: each prefix whose first byte is
// above the blank (read as signed), with one blank before every shown prefix
// except the one in slot 0. An empty slot 0 thus leaves a leading blank.
// The text grows as needed: prefixes from a hand-edited options file may
// together exceed one line buffer, and the field should show all of them.
std::string join_prefixes(const PrefixList& list);

// The pieces of a field text as add_prefix receives them: the stretches
// between blanks (0x20 only; tabs and line breaks do not split), empty
// stretches left out.
std::vector<std::string> split_prefix_text(const char* text);

// Replaces the prefix list by the pieces of text, in order. add_prefix cuts
// each piece at its first byte at or below the blank and refuses pieces
// after the fiftieth; those are dropped without a word.
void replace_prefixes_from_text(PrefixList& list, const char* text);

}  // namespace ordwell
