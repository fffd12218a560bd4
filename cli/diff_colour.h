// Colours for the differences that --compare and --diff print, as diff and
// git colour them: removed lines red, added lines green, hunk lines cyan,
// file headers bold. By default only for a terminal, and never when NO_COLOR
// is set; --color=always and --color=never decide for the terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ordwell {

// --color=auto|always|never (auto when not given).
enum class ColourChoice { kAuto, kAlways, kNever };

// "auto", "always" or "never" (also "yes"/"force" and "no"/"none", as
// GNU tools take them); false for any other word.
bool parse_colour_choice(const std::string& word, ColourChoice& choice);

// NO_COLOR (https://no-color.org/): set to any non-empty value, no colours.
bool colour_allowed(const char* no_color_value);

// True when stream is a terminal that shows colours (on Windows, a console
// that takes ANSI sequences).
bool is_colour_terminal(std::FILE* stream);

// Both of the above for stream, with the process's NO_COLOR, unless choice
// says always or never.
bool colour_wanted(std::FILE* stream, ColourChoice choice = ColourChoice::kAuto);

// text with colour sequences around its lines: the first header_lines lines
// bold, then lines starting with "-" red, "+" green, "@@" cyan. Each
// colour ends before the line's own end (CR LF or LF).
std::string paint_diff(std::string_view text, std::size_t header_lines);

}  // namespace ordwell
