#include "fuzz/convert_settings.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"

namespace fuzz {
namespace {

constexpr int32_t kColumns[] = {30, 20, 0, -3, 1, 12, 30, 20, 40, 3, 2, 7, 24, INT32_MIN, 8, 5};
// Columns at and beyond kMaxColumn make every line of the tidied config a
// kilobyte of blanks, and the conversion of the tidied config and the
// model's run over it cost ten times the input's: one input in
// kWideColumnsOneIn gets them, in one column kind or in all three.
constexpr int32_t kWideColumns[] = {1023, 1024, 1025, INT32_MAX};
constexpr uint64_t kWideColumnsOneIn = 16;
// nullptr: the built-in intro.
constexpr const char* kIntros[] = {nullptr, "", "Made by hand // with \"quotes\"", "  tabs\tand blanks  "};
// An empty prefix matches every name.
constexpr const char* kHandPrefixes[] = {"r_", "", "cg_draw", "cg_", "Set", "bind"};
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
constexpr std::size_t kFullListSize = sizeof kLetters - 1;

// The four kinds of prefix list, built once: a list is copied per input,
// not rebuilt prefix by prefix.
struct PrefixLists {
  ordwell::PrefixList kinds[4];

  PrefixLists() {
    // kinds[0] stays empty: the built-in list stands in from the first
    // variable.
    for (const char* p : kHandPrefixes) add(kinds[1], p);
    ordwell::reset_default_prefixes(kinds[2]);
    for (std::size_t i = 0; i < kFullListSize; ++i) add(kinds[3], std::string(1, kLetters[i]).c_str());
  }

  static void add(ordwell::PrefixList& list, const char* prefix) {
    char copy[16];
    std::strcpy(copy, prefix);
    FUZZ_CHECK(ordwell::add_prefix(list, copy), std::string("add_prefix refused ") + prefix);
  }
};

}  // namespace

void choose_settings(uint64_t h, ordwell::Settings& s) {
  static const PrefixLists lists;
  ordwell::apply_default_options(s);
  s.no_sort = (h >> 0) & 1;
  s.seta = (h >> 1) & 1;
  s.no_unbindall = (h >> 2) & 1;
  s.keep_comments = ((h >> 21) & 3) != 0;
  s.blanks_sets = kColumns[(h >> 3) & 15];
  s.blanks_binds = kColumns[(h >> 7) & 15];
  s.blanks_aliases = kColumns[(h >> 11) & 15];
  if ((h >> 23) % kWideColumnsOneIn == 0) {
    const uint64_t kinds = (h >> 27) & 3;  // sets, binds, aliases, or all three
    if (kinds == 0 || kinds == 3) s.blanks_sets = kWideColumns[(h >> 3) & 3];
    if (kinds == 1 || kinds == 3) s.blanks_binds = kWideColumns[(h >> 7) & 3];
    if (kinds == 2 || kinds == 3) s.blanks_aliases = kWideColumns[(h >> 11) & 3];
  }
  const char* intro = kIntros[(h >> 15) & 3];
  std::strcpy(s.intro_msg, intro != nullptr ? intro : ordwell::kDefaultIntroMessage);
  s.prefixes = lists.kinds[(h >> 17) & 3];
}

bool take_convert_input(const uint8_t* data, std::size_t size, ConvertInput& input) {
  if (size > kMaxConvertInput) return false;
  input.text.assign(reinterpret_cast<const char*>(data), size);
  input.hash = hash_bytes(data, size);
  choose_settings(input.hash, input.settings);
  return true;
}

}  // namespace fuzz
