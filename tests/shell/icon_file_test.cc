// The program icon as resources/ordwell.ico holds it: the classic images
// for old displays, and 48 and 256 pixel images with alpha for today's.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// Builds an unsigned little-endian value of one to four bytes from the highest byte down; for
// example the bytes 30 00 give 48. It reads d unchecked, so callers check the size first.
uint32_t le(const std::string& d, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

// side is the pixel width from the directory entry and bits its bit count; image holds the entry's
// bytes, or stays empty when they lie past the file's end.
struct Entry {
  int side;
  int bits;
  std::string image;
};

// Parses an icon header (reserved 0, type 1, count) and its 16-byte directory entries, keyed by
// side and bits such as 48x32. A missing, short or other file gives an empty map, the loop stops
// at an entry that would run past the end, and a width byte of 0 means 256.
std::map<std::string, Entry> read_icon() {
  std::ifstream file(ORDWELL_ICON_FILE, std::ios::binary);
  const std::string d((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::map<std::string, Entry> entries;
  if (d.size() < 6 || le(d, 0, 2) != 0 || le(d, 2, 2) != 1) return entries;
  const uint32_t count = le(d, 4, 2);
  for (uint32_t i = 0; i < count && 6 + 16 * (i + 1) <= d.size(); ++i) {
    const std::size_t at = 6 + 16 * i;
    Entry e;
    e.side = d[at] == 0 ? 256 : static_cast<unsigned char>(d[at]);
    e.bits = static_cast<int>(le(d, at + 6, 2));
    const uint32_t size = le(d, at + 8, 4), offset = le(d, at + 12, 4);
    if (offset + size <= d.size()) e.image = d.substr(offset, size);
    entries[std::to_string(e.side) + "x" + std::to_string(e.bits)] = e;
  }
  return entries;
}

TEST(IconFile, HoldsEveryImage) {
  const auto entries = read_icon();
  for (const char* key : {"16x4", "32x4", "32x8", "16x8", "48x32", "256x32"}) {
    EXPECT_EQ(entries.count(key), 1u) << key;
  }
}

TEST(IconFile, FortyEightPixelsWithSoftAlpha) {
  const auto entries = read_icon();
  ASSERT_EQ(entries.count("48x32"), 1u);
  const std::string& image = entries.at("48x32").image;
  // BITMAPINFOHEADER: 48 wide, twice 48 high (colour and mask), 32 bits.
  ASSERT_GE(image.size(), 40u + 48u * 48u * 4u);
  EXPECT_EQ(le(image, 4, 4), 48u);
  EXPECT_EQ(le(image, 8, 4), 96u);
  EXPECT_EQ(le(image, 14, 2), 32u);
  int clear = 0, partial = 0, solid = 0;
  for (std::size_t px = 0; px < 48u * 48u; ++px) {
    // Pixels follow the 40-byte header at four bytes each, alpha last; for example pixel 1 has its
    // alpha at 40 + 4 + 3 = 47.
    const unsigned alpha = static_cast<unsigned char>(image[40 + px * 4 + 3]);
    (alpha == 0 ? clear : alpha == 255 ? solid : partial)++;
  }
  // See-through corners, a solid sheet, smooth edges and shadow between.
  EXPECT_GT(clear, 0);
  // More than a third of the 2304 pixels, that is over 768, must be fully opaque.
  EXPECT_GT(solid, 48 * 48 / 3);
  EXPECT_GT(partial, 48);
}

TEST(IconFile, TwoHundredFiftySixPixelsAsPngWithAlpha) {
  const auto entries = read_icon();
  ASSERT_EQ(entries.count("256x32"), 1u);
  const std::string& image = entries.at("256x32").image;
  ASSERT_GE(image.size(), 33u);
  EXPECT_EQ(image.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(image.substr(12, 4), "IHDR");
  // Width and height 256 (big-endian), 8 bits per channel, colour type 6
  // (RGBA).
  EXPECT_EQ(image.substr(16, 8), std::string("\0\0\x01\0\0\0\x01\0", 8));
  EXPECT_EQ(image[24], 8);
  EXPECT_EQ(image[25], 6);
}

}  // namespace
