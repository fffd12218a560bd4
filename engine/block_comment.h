// "/* */" comment blocks standing at the start of a line, as both passes
// over a config follow them.
#pragma once

#include <string_view>

namespace ordwell {

// A line of a /* */ comment block: sets rest to what follows the block's
// end on the same line (empty when nothing does) and returns true; false
// for a line outside any block. in_block carries the state from line to line.
// closed_later: a "*/" stands somewhere after this line's start; a "/*"
// that nothing closes is no comment block (only some engines would take it
// as one, to the end of the file).
bool block_comment_line(std::string_view line, bool closed_later, bool& in_block, std::string_view& rest);

}  // namespace ordwell
