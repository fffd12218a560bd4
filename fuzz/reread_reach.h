// Inputs whose tidied config Ordwell reads back otherwise than it wrote it,
// for reasons the twice check leaves out (fuzz_convert_twice.cc).
#pragma once

#include <string>

namespace fuzz {

// A line with alias, unalias or cvar_restart (any case) and a quote that
// opens right after a word's last byte: such a line is kept as written, and
// calls of an alias it defines, kept before the alias that replaces it,
// read as no call the second time.
bool clears_with_a_quote_inside_a_word(const std::string& input);

}  // namespace fuzz
