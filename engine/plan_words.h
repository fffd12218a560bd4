// Where the first pass over a config has something to read. That pass only
// looks for the commands that clear or define what later lines use (alias,
// unalias, unaliasall, unbind, unbindall, cvar_restart) and follows /* */
// comment blocks; a line holding none of their letters leaves its state as
// it was, so it need not be cut into commands at all.
#pragma once

#include <cstddef>
#include <string_view>

namespace ordwell {

// The first position at or after from where "alias", "unbind" or
// "cvar_restart" (in any case), "/*" or "*/" begins in text; text.size()
// when none does. Every word the first pass reads is a run of the text's
// own bytes, so a line with no such position is one it can skip.
std::size_t next_plan_word(std::string_view text, std::size_t from);

// Where the last "*/" of text begins; std::string_view::npos when none does.
std::size_t last_block_close(std::string_view text);

}  // namespace ordwell
