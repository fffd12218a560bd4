// Configs and options files come as the editor that last saved them wrote
// them: PowerShell's ">" writes UTF-16 with a byte-order mark, older Notepad
// puts a UTF-8 mark in front. Everything inside Ordwell is bytes as the games
// read them, so such files are turned into their UTF-8 text first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwell {

// The text of bytes: a UTF-16 LE or BE file with its mark becomes UTF-8
// (a lone surrogate or a last odd byte becomes U+FFFD), a UTF-8 mark is
// dropped, anything else is returned unchanged. Returns false and leaves
// text alone when the bytes need no change (so callers can avoid a copy).
bool decode_marked_text(std::string_view bytes, std::string& text);

// What find_nul_byte returns for a text without NUL.
constexpr std::size_t kNoNulByte = std::string_view::npos;

// Games read configs as text, which ends at a NUL: a file holding one is a
// binary picked by mistake (a program, a picture, a demo). Returns the
// offset in bytes, from the start of the file, of the first NUL of its
// text, or kNoNulByte. UTF-16 with its mark has a zero byte in every ASCII
// character, so there only a whole code unit of zero counts.
std::size_t find_nul_byte(std::string_view bytes);

}  // namespace ordwell
