// A config is text: the offset of the first NUL, which makes a file no
// config, with UTF-16 (a zero byte in every ASCII character) read as text.
#include <gtest/gtest.h>

#include <string>

#include "runs/binary_input.h"
#include "common/text_encoding.h"

namespace ordwell_test {
namespace {

using ordwell::find_nul_byte;
using ordwell::kNoNulByte;

struct NulCase {
  const char* what;
  std::string bytes;
  std::size_t offset;
};

TEST(NulByte, FirstNulOfTheText) {
  const NulCase cases[] = {
      {"plain text", "bind x y\r\n", kNoNulByte},
      {"empty", "", kNoNulByte},
      {"a NUL first", std::string("\0bind", 5), 0},
      {"a NUL later", std::string("bind x\0y\0", 9), 6},
      {"UTF-8 mark, then a NUL", std::string("\xEF\xBB\xBF" "a\0", 5), 4},
      {"UTF-16 LE text", std::string("\xFF\xFE" "a\0b\0", 6), kNoNulByte},
      {"UTF-16 BE text", std::string("\xFE\xFF\0a\0b", 6), kNoNulByte},
      {"UTF-16 LE with a zero unit", std::string("\xFF\xFE" "a\0\0\0", 6), 4},
      {"UTF-16 BE with a zero unit", std::string("\xFE\xFF\0a\0\0", 6), 4},
      // A zero byte inside a unit is part of a character, not a NUL.
      {"UTF-16 with a zero in a unit", std::string("\xFF\xFE\0\x01", 4), kNoNulByte},
      {"UTF-16 with a last odd byte", std::string("\xFF\xFE" "a\0\0", 5), kNoNulByte},
  };
  for (const NulCase& c : cases) EXPECT_EQ(find_nul_byte(c.bytes), c.offset) << c.what;
}

TEST(NulByte, Message) {
  EXPECT_EQ(ordwell::not_text_error(std::string("ab\0", 3)),
            "Error: Not a text config (NUL byte at offset 2).");
  EXPECT_EQ(ordwell::not_text_error("seta a 1\n"), "");
}

// Text saved as UTF-16 without its mark is named so; a program or a
// picture is binary data.
TEST(NulByte, ReasonNamesUnmarkedUtf16) {
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"UTF-16 LE", std::string("b\0i\0n\0d\0 \0x\0", 12), ordwell::kUnmarkedUtf16Reason},
      {"UTF-16 BE", std::string("\0b\0i\0n\0d\0 \0x", 12), ordwell::kUnmarkedUtf16Reason},
      {"a program", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16),
       ordwell::kBinaryReason},
      {"one NUL in text", std::string("seta a 1\n\0seta b 2\n", 20), ordwell::kBinaryReason},
      {"a lone NUL", std::string("\0", 1), ordwell::kBinaryReason},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ordwell::find_not_text(c.bytes).reason, c.reason) << c.what;
  }
}

}  // namespace
}  // namespace ordwell_test
