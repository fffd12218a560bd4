/*
 * Builds synthetic config text line by line: generate_config maps line i to key i % distinct_keys,
 * and append_line formats one CRLF-ended line for that key in the chosen shape. shape_from_name
 * turns a command-line word into a shape. The key decides the name and, in the mixed shape, the
 * command; the line number decides the value, so a repeated key gets a new value.
 */
#include "bench/config_gen.h"

#include <cstdio>
#include <cstring>

namespace ordwell_bench {
namespace {

const char* const kPrefixes[] = {"cg_", "cl_", "m_",   "com_", "r_",  "net_", "vid_",
                                 "s_",  "sv_", "g_",   "bot_", "in_", "scr_", "ui_"};
const char* const kWords[] = {"draw", "max", "show", "simple", "auto", "fps", "time", "mode"};

void append_line(std::string& out, std::size_t key, std::size_t line, ConfigShape shape) {
  char buffer[160];
  // The word cycles with the key: key 11 takes kWords[3], "simple".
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
    // Writes the key's base-26 digits as letters, lowest first, at least one of them: key 27 gives
    // 'b' (27 % 26), then 'b' (27 / 26 = 1), so "bb"; at most 15 letters fit before the NUL.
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
  } else {
    // Of each 20 keys, 0 to 3 become binds, 18 a set line and 19 an alias; 4 to 17 become seta
    // lines whose prefix index key % 20 - 4 runs from 0 to 13 over the 14 prefixes, so key 25
    // gives "seta cl_max25".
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

// The name must match one of the six exactly, case included; when none matches, shape is left
// untouched.
bool shape_from_name(const char* name, ConfigShape& shape) {
  const struct {
    const char* name;
    ConfigShape shape;
  } names[] = {{"mixed", ConfigShape::kMixed},
               {"onegroup", ConfigShape::kOneGroup},
               {"seta", ConfigShape::kSeta},
               {"numbered", ConfigShape::kNumbered},
               {"letters-and-numbers", ConfigShape::kLettersAndNumbers},
               {"cycles", ConfigShape::kCycles}};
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
  // Zero distinct keys is treated as one, so the modulo below never divides by zero and every line
  // sets the same key.
  if (distinct_keys == 0) distinct_keys = 1;
  for (std::size_t i = 0; i < lines; ++i) append_line(out, i % distinct_keys, i, shape);
  return out;
}

}  // namespace ordwell_bench
