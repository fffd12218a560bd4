/*
 * Turns a colour choice into a yes or no and wraps diff lines in terminal colour sequences.
 * paint_diff walks text line by line and asks colour_of for each line's colour. It closes the
 * colour before the line's CR or LF.
 */
#include "cli/diff_colour.h"

#include <cstdlib>

namespace ordwell {
namespace {

constexpr char kBold[] = "\x1b[1m";
constexpr char kRed[] = "\x1b[31m";
constexpr char kGreen[] = "\x1b[32m";
constexpr char kCyan[] = "\x1b[36m";
constexpr char kReset[] = "\x1b[m";

// Header lines are bold whatever they start with; otherwise "@@" is tested before "-" and "+", and
// other lines stay plain.
const char* colour_of(std::string_view line, bool header) {
  if (header) return kBold;
  if (line.substr(0, 2) == "@@") return kCyan;
  if (!line.empty() && line[0] == '-') return kRed;
  if (!line.empty() && line[0] == '+') return kGreen;
  return nullptr;
}

}  // namespace

bool colour_allowed(const char* no_color_value) {
  return no_color_value == nullptr || no_color_value[0] == '\0';
}

bool parse_colour_choice(const std::string& word, ColourChoice& choice) {
  if (word == "auto" || word == "tty" || word == "if-tty") {
    choice = ColourChoice::kAuto;
  } else if (word == "always" || word == "yes" || word == "force") {
    choice = ColourChoice::kAlways;
  } else if (word == "never" || word == "no" || word == "none") {
    choice = ColourChoice::kNever;
  } else {
    return false;
  }
  return true;
}

bool colour_wanted(std::FILE* stream, ColourChoice choice) {
  // always and never decide alone; only auto looks at NO_COLOR and the stream.
  if (choice != ColourChoice::kAuto) return choice == ColourChoice::kAlways;
  return colour_allowed(std::getenv("NO_COLOR")) && is_colour_terminal(stream);
}

std::string paint_diff(std::string_view text, std::size_t header_lines) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline runs to the end of text.
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, end - start);
    std::size_t body = line.size();
    if (body > 0 && line[body - 1] == '\n') --body;
    if (body > 0 && line[body - 1] == '\r') --body;
    const char* colour = colour_of(line, line_number < header_lines);
    // An empty line, such as a bare "\n", is copied without sequences.
    if (colour != nullptr && body > 0) {
      out += colour;
      out.append(line.substr(0, body));
      out += kReset;
      out.append(line.substr(body));
    } else {
      out.append(line);
    }
    ++line_number;
    start = end;
  }
  return out;
}

}  // namespace ordwell
