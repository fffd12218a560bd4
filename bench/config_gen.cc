#include "bench/config_gen.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ordwell_bench {
namespace {

const char* const kPrefixes[] = {"cg_", "cl_", "m_",   "com_", "r_",  "net_", "vid_",
                                 "s_",  "sv_", "g_",   "bot_", "in_", "scr_", "ui_"};
const char* const kWords[] = {"draw", "max", "show", "simple", "auto", "fps", "time", "mode"};

// The same random-looking number for the same key and salt (xorshift).
std::size_t mixed_bits(std::size_t key, std::size_t salt) {
  uint64_t x = (key + 1) * 0x9E3779B97F4A7C15ull + salt;
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 29;
  return static_cast<std::size_t>(x);
}

// A random name (see kRandomNames) for key: letters, a number of 0, 1 or
// several digits, and letters again now and then.
std::string random_name(std::size_t key) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::size_t kLetterCount = sizeof kLetters - 1;
  std::size_t bits = mixed_bits(key, 1);
  std::string name;
  for (std::size_t letters = 1 + bits % 3; letters > 0; --letters) {
    bits /= 3;
    name += kLetters[bits % kLetterCount];
    bits /= kLetterCount;
  }
  const std::size_t more = mixed_bits(key, 2);
  switch (more % 3) {
    case 0: break;
    case 1: name += static_cast<char>('0' + (more / 3) % 10); break;
    default: name += std::to_string((more / 3) % 100000); break;
  }
  if ((more >> 20) % 4 == 0) name += kLetters[(more >> 24) % kLetterCount];
  // The key spelt in letters keeps the names distinct without a number.
  name += '_';
  for (std::size_t k = key;; k /= 26) {
    name += static_cast<char>('a' + k % 26);
    if (k < 26) break;
  }
  return name;
}

void append_line(std::string& out, std::size_t key, std::size_t line, ConfigShape shape) {
  char buffer[160];
  const char* word = kWords[key % 8];
  int n;
  if (shape == ConfigShape::kOneGroup) {
    n = std::snprintf(buffer, sizeof buffer, "seta cg_%s%zu \"%zu\"\r\n", word, key, line % 97);
  } else if (shape == ConfigShape::kSeta) {
    n = std::snprintf(buffer, sizeof buffer, "seta %s%s%zu \"%zu\"\r\n", kPrefixes[key % 14], word, key + 1,
                      line % 10);
  } else if (shape == ConfigShape::kNumbered) {
    n = std::snprintf(buffer, sizeof buffer, "seta zz_%zu \"%zu\"\r\n", key + 1, line % 10);
  } else if (shape == ConfigShape::kLettersAndNumbers) {
    n = std::snprintf(buffer, sizeof buffer, "seta a%zub%zu \"%zu\"\r\n", key + 1, key % 10, line % 10);
  } else if (shape == ConfigShape::kCycles) {
    // Every third name spells its number in letters: no digits at all.
    char letters[16];
    std::size_t k = key, used = 0;
    do {
      letters[used++] = static_cast<char>('a' + k % 26);
      k /= 26;
    } while (k != 0 && used < sizeof letters - 1);
    letters[used] = '\0';
    if (key % 3 == 0) {
      n = std::snprintf(buffer, sizeof buffer, "seta zz_%s%s \"%zu\"\r\n", word, letters, line % 10);
    } else {
      n = std::snprintf(buffer, sizeof buffer, "seta zz_%s%zu \"%zu\"\r\n", word, key, line % 10);
    }
  } else if (shape == ConfigShape::kLetterNumbers) {
    const char letter = static_cast<char>('a' + mixed_bits(key, 0) % 8);
    n = std::snprintf(buffer, sizeof buffer, "seta v%c_%zu \"%zu\"\r\n", letter, key, key % 97);
  } else if (shape == ConfigShape::kRandomNames) {
    n = std::snprintf(buffer, sizeof buffer, "seta %s \"%zu\"\r\n", random_name(key).c_str(), line % 10);
  } else {
    switch (key % 20) {
      case 0: n = std::snprintf(buffer, sizeof buffer, "bind MOUSE%zu \"+attack;wait\"\r\n", key); break;
      case 1: n = std::snprintf(buffer, sizeof buffer, "bind KP_%s%zu \"weapon %zu\"\r\n", word, key, line % 9); break;
      case 2: n = std::snprintf(buffer, sizeof buffer, "bind JOY%zu \"+moveup\"\r\n", key); break;
      case 3: n = std::snprintf(buffer, sizeof buffer, "bind AUX%zu say hello %zu\r\n", key, line); break;
      case 18: n = std::snprintf(buffer, sizeof buffer, "set %s%zu \"value %zu\" u\r\n", word, key, line); break;
      case 19: n = std::snprintf(buffer, sizeof buffer, "alias %s%zu \"vstr next%zu; wait\"\r\n", word, key, line); break;
      default:
        n = std::snprintf(buffer, sizeof buffer, "seta %s%s%zu \"%zu\"\r\n", kPrefixes[key % 20 - 4], word,
                          key, line % 1000);
        break;
    }
  }
  out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

bool shape_from_name(const char* name, ConfigShape& shape) {
  const struct {
    const char* name;
    ConfigShape shape;
  } names[] = {{"mixed", ConfigShape::kMixed},
               {"onegroup", ConfigShape::kOneGroup},
               {"seta", ConfigShape::kSeta},
               {"numbered", ConfigShape::kNumbered},
               {"letters-and-numbers", ConfigShape::kLettersAndNumbers},
               {"cycles", ConfigShape::kCycles},
               {"letter-numbers", ConfigShape::kLetterNumbers},
               {"random-names", ConfigShape::kRandomNames}};
  for (const auto& entry : names) {
    if (std::strcmp(entry.name, name) == 0) {
      shape = entry.shape;
      return true;
    }
  }
  return false;
}

std::string generate_config(std::size_t lines, std::size_t distinct_keys, ConfigShape shape) {
  std::string out;
  out.reserve(lines * 36);
  if (distinct_keys == 0) distinct_keys = 1;
  for (std::size_t i = 0; i < lines; ++i) append_line(out, i % distinct_keys, i, shape);
  return out;
}

}  // namespace ordwell_bench
