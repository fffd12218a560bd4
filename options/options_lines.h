// The lines of an options file, applied to a Settings record as they come:
// the text may arrive in any number of chunks, and a line is handled in
// pieces of at most kOptionsLinePiece bytes, so memory stays bounded however
// long a line is (an options file without line ends is no options file, but
// it must not take all memory).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"

namespace ordwell {

// Long enough for any line save_options writes (the intro line is the
// longest), short enough to bound memory.
constexpr std::size_t kOptionsLinePiece = 64 * 1024;

// A line of the [options] section that the reader passed over or read as
// something other than written: "unknown key 'bogus_key'", "bad value
// 'yes' for 'no_sort' (read as 0)".
struct OptionsProblem {
  std::size_t line = 0;  // 1 for the first line of the file
  std::string text;
};

class OptionsLineReader {
 public:
  // settings must outlive the reader; lines are applied over what it holds.
  explicit OptionsLineReader(Settings& settings) : settings_(settings) {}

  // The next chunk of the file's text (already decoded). CR LF, a lone LF
  // and a lone CR each end a line.
  void feed(std::string_view text);
  // Handles a last line that has no line end.
  void finish();

  // An [options] or [prefixes] line was seen.
  bool found_section() const { return found_section_; }
  // Some byte other than blanks, tabs and line ends was seen.
  bool has_content() const { return has_content_; }
  // The problems of the [options] lines, in line order.
  const std::vector<OptionsProblem>& problems() const { return problems_; }

 private:
  enum class Section { kOutside, kOptions, kPrefixes };
  void end_piece();
  Section handle_line(char* text);

  Settings& settings_;
  Section state_ = Section::kOutside;
  std::string piece_;
  bool found_section_ = false;
  bool has_content_ = false;
  // Lines are counted as the engine counts them: CR LF, LF and CR each end one.
  std::size_t line_ = 1;
  bool after_cr_ = false;
  bool piece_problem_told_ = false;  // a long line is told once
  std::vector<OptionsProblem> problems_;
};

}  // namespace ordwell
