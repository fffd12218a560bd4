// What each kind of command does to the conversion: one small handler per
// command kind (bind, set, alias, exec, the clearing commands, ...), looked
// up by the kind of the command's first word.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/settings.h"
#include "engine/command_order.h"
#include "engine/command_word.h"
#include "engine/comment_placement.h"
#include "engine/game_rules.h"
#include "engine/note_book.h"
#include "engine/read_plan.h"
#include "engine/scanner.h"
#include "engine/sections.h"

namespace ordwell {

// The parts of a conversion that reading a command changes.
struct ConversionParts {
  const Settings& settings;
  const ReadPlan& plan;
  Sections& sections;
  CommandOrder& order;
  CommentPlacement& comments;
  NoteBook& notes;
  Scanner& scanner;
  GameSet games;  // the games the config may be for (kNoGameChosen: none chosen)
};

// One command of a line, its first word read.
struct Command {
  std::string_view written;  // as the line holds it
  const char* text = nullptr;  // the same, NUL-terminated
  const char* rest = nullptr;  // after the first word (nullptr: nothing)
  CommandClass kind;
  LinePlace place;
  uint64_t ordinal = 0;  // its place among all commands
};

// What came of a command.
struct Handled {
  Landing landing;             // where its comments go
  bool dropped = false;        // nothing in the game came of it
  bool words_ignored = false;  // words after what it takes were not read
};

Handled handle_command(ConversionParts& parts, const Command& command);

}  // namespace ordwell
