// Inputs whose tidied config Ordwell reads back otherwise than it wrote it,
// for reasons the twice check leaves out (fuzz_convert_twice.cc).
#pragma once

#include <string>

namespace fuzz {

// A "//" comment whose text, kept on a line of its own as Ordwell writes
// such lines, would read back as one of its own lines ("// Set",
// "// Letters").
bool holds_a_comment_like_a_title(const std::string& input);

// A line with unbind, unalias or cvar_restart (any case) and a quote that
// opens right after a word's last byte.
bool clears_with_a_quote_inside_a_word(const std::string& input);

}  // namespace fuzz
