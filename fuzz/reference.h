// Plain, slow models of the scanner rules and of the key order, written
// straight from the rules so the fuzz targets can compare the real routines
// against them. Each works on std::string and returns offsets instead of
// pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

constexpr std::size_t kNoToken = static_cast<std::size_t>(-1);

// Scans text (a NUL-terminated view: scanning stops at the first NUL) from
// offset start. Returns the offset after the token, or kNoToken. quoted (when
// given) tells whether the token was a double-quoted one, which may be empty.
std::size_t model_read_token(const std::string& text, std::size_t start, std::string& token,
                             bool* quoted = nullptr);
// The value of a bind or alias line whose rest starts at start: the rest
// without blanks at either end when it holds no quote (present when a byte
// of 0x21-0x7F stands in it), else its tokens one blank apart (present
// when there was one, even an empty quoted one).
std::string model_command_value(const std::string& text, std::size_t start, bool* present);
int32_t model_first_number(const char* text);
std::string model_lowercase_until(std::string text, char stop);
// Some beginning of text matches the whole pattern ("*" any run of bytes),
// by dynamic programming rather than the greedy segment search.
int model_wildcard_match(const std::string& text, const std::string& pattern);
int32_t model_compare_keys(const char* a, const char* b);

// The list with replace-in-place insertion and the exchange sort (started
// from the byte order of the keys), on a vector of pairs.
using Pairs = std::vector<std::pair<std::string, std::string>>;
void model_add_or_replace(Pairs& pairs, const std::string& key, const std::string& value);
void model_sort(Pairs& pairs);

}  // namespace fuzz
