// A plain model of how a config's or an options file's bytes become text
// lines: a UTF-16 file with its byte-order mark (little or big endian) is
// its UTF-8 text, a UTF-8 mark is left out, and CR LF, a lone LF and a lone
// CR each end a line.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

// The text of a file's bytes. In UTF-16, a surrogate without its partner
// and a last odd byte each stand for U+FFFD.
std::string model_decode(const std::string& bytes);

// The lines of a text, without their line ends. The text after the last
// line end is a line only when it is not empty.
std::vector<std::string> model_split_lines(const std::string& text);

}  // namespace fuzz
