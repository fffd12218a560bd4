// A group's order depends on its names alone: tidying a tidied file gives
// the same bytes, and the same settings written in another line order give
// the same file (for configs that set each name once and run no other
// command, whose order would count).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/conversion.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return lines;
}

std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The lines of a config that set one name once: a single bind, set-family
// or alias command with no ";" and no comment, its name not set elsewhere
// (names compared as the games compare them).
std::vector<std::string> settings_set_once(const std::string& config) {
  std::vector<std::string> kept;
  std::set<std::string> seen;
  for (const std::string& line : split_lines(config)) {
    if (line.find(';') != std::string::npos || line.find("//") != std::string::npos) continue;
    if (line.find('"') != std::string::npos && std::count(line.begin(), line.end(), '"') % 2 != 0) continue;
    const std::size_t word_end = line.find(' ');
    if (word_end == std::string::npos) continue;
    std::string word = line.substr(0, word_end);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "bind" && word != "seta" && word != "set" && word != "alias") continue;
    const std::size_t name_end = line.find(' ', word_end + 1);
    if (name_end == std::string::npos) continue;
    std::string name = line.substr(word_end + 1, name_end - word_end - 1);
    if (name.empty() || name.find('"') != std::string::npos) continue;
    if (!(word == "bind" && name.size() == 1)) {
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    if (!seen.insert((word == "bind" ? "bind " : word == "alias" ? "alias " : "var ") + name).second) continue;
    kept.push_back(line);
  }
  return kept;
}

TEST(TidyTwice, ShuffledSettingsGiveTheSameFile) {
  // Hand-made names that compare in cycles or as equals, beside the corpus.
  std::vector<std::vector<std::string>> configs = {
      {"seta a12 1", "seta b3 2", "seta c 3", "seta a 4", "seta 10 5", "seta a1 6", "seta server9 7",
       "seta server10 8", "seta server_motd1 9", "alias +zoom x", "alias -zoom y", "alias attack z",
       "bind + sizeup", "bind - sizedown", "bind F10 a", "bind F1 b", "bind MOUSE10 c", "bind mouse2 d"},
  };
  for (const std::string& file : corpus_files()) {
    std::vector<std::string> lines = settings_set_once(read_file(file));
    if (lines.size() > 5) configs.push_back(lines);
  }
  std::mt19937 random(20261213);
  for (int options = 0; options < 4; ++options) {
    ordwell::Settings settings;
    ordwell::apply_default_options(settings);
    settings.seta = options & 1;
    settings.blanks_sets = options & 2 ? 0 : 30;
    for (const std::vector<std::string>& config : configs) {
      const std::string tidied = ordwell::convert_text(join(config), settings).output;
      for (int round = 0; round < 3; ++round) {
        std::vector<std::string> shuffled = config;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(ordwell::convert_text(join(shuffled), settings).output, tidied)
            << "first line " << config.front() << ", options " << options;
      }
      EXPECT_EQ(ordwell::convert_text(tidied, settings).output, tidied);
    }
  }
}

}  // namespace
}  // namespace ordwell_test
