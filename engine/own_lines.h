// Ordwell's own lines in a config it wrote: the section banners, the group
// titles, the intro under the start banner and the end marker. Read back,
// they are layout, not the player's comments, so tidying a tidied file
// neither keeps them as comments nor doubles them.
#pragma once

#include <string_view>

namespace ordwell {

enum class OwnLine {
  kNone,
  kBanner,         // a line of a section banner
  kStartBanner,    // "// ** CFG START": the intro follows
  kCommentsTitle,  // the title of the group of comments with no entry below
  kGroupTitle,     // any other group title
  kEndMarker,
};

// The section titles that banners carry.
constexpr const char kStartSection[] = "CFG START";
constexpr const char kBindsSection[] = "BINDS";
constexpr const char kVariablesSection[] = "CONSOLE VARIABLES";
constexpr const char kAliasesSection[] = "ALIASES";
constexpr const char kCommandsSection[] = "COMMANDS";
// Group titles of the start block.
constexpr const char kResetBindsTitle[] = "Reset Binds";
constexpr const char kExecConfigsTitle[] = "Exec Configs";
constexpr const char kCommandsTitle[] = "Commands";
constexpr const char kCommentsTitle[] = "Comments";
constexpr const char kEndMarker[] = "// End Of File";

// line: one input line without its line end. after_blank: the line before
// it was blank or one of Ordwell's own lines (group titles always follow
// one; a player's comment that merely reads like a title usually does not).
OwnLine own_line_kind(std::string_view line, bool after_blank);

// True when a player's comment, written under a group with its tab, would
// read back as one of the group titles ("// Set", "// Letters"): such a
// comment is written without the tab, so that it stays a comment.
bool reads_as_group_title(std::string_view comment);

// True for a line that is a comment as Ordwell writes one under a group:
// a tab, then "//".
bool is_indented_comment(std::string_view line);

}  // namespace ordwell
