// One conversion: the state of one run, from the first input byte to the
// last output byte. Each conversion starts from empty collections and is
// discarded afterwards, so nothing of one run reaches the next.
//
// The config is read as the games read it: each line is cut into commands
// at ";" outside quotes, and each command goes where its first word sends
// it. The parts of a conversion, each in a file of its own:
//   ReadPlan          the first pass: what a later line clears, which
//                     aliases the file defines
//   command_handlers  what each kind of command does
//   Sections          the settings, grouped and sorted (binds, variables,
//                     aliases)
//   CommandOrder      every other command, kept as written, before or
//                     after the settings
//   CommentPlacement  the player's comments, with what they stand above
//   NoteBook          the lines that do not come through as written
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/binds.h"
#include "engine/command_handlers.h"
#include "engine/command_order.h"
#include "engine/comment_placement.h"
#include "engine/entry_list.h"
#include "engine/game_rules.h"
#include "engine/line_cutter.h"
#include "engine/note_book.h"
#include "engine/notes.h"
#include "engine/output_text.h"
#include "engine/read_plan.h"
#include "engine/scanner.h"
#include "engine/sections.h"
#include "engine/sort_progress.h"
#include "engine/variables.h"
#include "games/game_choice.h"

namespace ordwell {

class Conversion {
 public:
  // settings are read, never changed; both must outlive the conversion.
  // games: those the config may be for (one bit per game, every_game()
  // when it is unknown); the tidied file means the same in each of them.
  // kNoGameChosen leaves out the rules in which the games differ.
  Conversion(const Settings& settings, ProgressLog& log, GameSet games = kNoGameChosen);
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // Reads a whole config. CR LF, a lone LF and a lone CR each end a line,
  // and a line is read whole, however long. UTF-16 (with its mark) is read
  // as its UTF-8 text, a UTF-8 mark is skipped. Call once.
  void read(std::string_view bytes);
  // Puts every group in its output order, after read and before write. A
  // long sort is a line of the log ("Sorting N keys... Done.") and is told
  // to watch (may be nullptr), which may stop it: false then, and the
  // document must not be written. write sorts whatever this did not.
  bool sort(SortProgress* watch) { return sections_.sort(watch); }
  // After read: whether sort may be long enough to report, that is, some
  // group holds kSortProgressFrom entries or more.
  bool may_sort_long() const { return sections_.may_sort_long(); }
  // The organised document. Call one of them once, after read.
  std::string write();
  // The same bytes, handed to sink in pieces as they are written; returns
  // their number.
  std::size_t write(OutputSink& sink);

  // The lines that did not come through as written, in line order, the
  // first kMaxListedNoteLines of them; complete once read has returned.
  const std::vector<Note>& notes() const { return notes_.notes(); }
  std::vector<Note> take_notes() { return notes_.take_notes(); }
  // Noted lines beyond those listed.
  std::size_t unlisted_note_lines() const { return notes_.unlisted_note_lines(); }
  // Lines holding a comment that the new config does not keep (all of
  // them when keep_comments is off).
  std::size_t comment_lines_left_out() const { return comments_.comment_lines_left_out(); }
  // True when the settings' prefix list was empty and the built-in one
  // stood in for it.
  bool used_default_prefixes() const { return sections_.variables().used_default_prefixes(); }

  // The collections, for tests and tools. The exec list holds the name of
  // every exec line once.
  const EntryList& exec_list() const { return sections_.exec_list(); }
  const EntryList& alias_list() const { return sections_.alias_list(); }
  const BindGroups& binds() const { return sections_.binds(); }
  const VariableGroups& variables() const { return sections_.variables(); }

  // The game the config is for, set before read. A game the player named
  // (not "auto") turns on the rules in which the games differ; what "auto"
  // decides is only reported for now, so a config of unknown game reads as
  // it always has.
  void set_game(GameChoice game) {
    game_ = std::move(game);
    if (!game_.automatic) {
      games_ = game_.games;
      parts_.games = games_;
      plan_.set_games(games_);
    }
  }
  const GameChoice& game() const { return game_; }

 private:
  template <typename Fn>
  void for_each_line(std::string_view text, Fn fn);
  bool closed_later(std::string_view line) const;
  // sequence: the line's place among all lines read; the ordinals of its
  // commands follow from it.
  void read_line(std::string_view line, LinePlace place, uint32_t sequence);
  Handled dispatch(std::string_view command, LinePlace place);
  void finish();
  // The seta option, where every game the config may be for has seta.
  bool seta_applies() const;
  void write_document(OutputText& out);
  // About the size of what write gives, for reserving it.
  std::size_t output_estimate() const;

  const Settings& settings_;
  ProgressLog& log_;
  GameSet games_;
  GameChoice game_;
  Scanner scanner_;
  NoteBook notes_;
  ReadPlan plan_;
  Sections sections_;
  CommandOrder order_;
  CommentPlacement comments_;
  ConversionParts parts_;  // the parts above, for the command handlers

  uint64_t ordinal_ = 0;  // the last command read
  LineCut cut_;
  std::string command_;  // scratch: one command, NUL-terminated
  std::string decoded_;    // the input's text when it had to be decoded
  std::string_view text_;  // the input's text while read runs
  std::size_t last_block_close_ = std::string_view::npos;  // of "*/" in text_
};

// What an in-memory conversion gives back.
struct ConversionResult {
  std::string output;
  std::string log;
  std::vector<Note> notes;
  std::size_t unlisted_note_lines = 0;
  std::size_t comment_lines_left_out = 0;
  bool used_default_prefixes = false;
  bool stopped = false;  // progress stopped a long sort: no output
};

// Converts a config held in memory. The log gets "Reading from config...",
// "Done.\r\n", "Writing to config...", "Done.\r\n" (and any message of the
// variable grouping in between, a line for each long sort before writing,
// and the size message after).
ConversionResult convert_text(std::string_view input, const Settings& settings);
// The same, logging into the caller's log; progress (may be nullptr) is
// told of long sorts and may stop them.
ConversionResult convert_text(std::string_view input, const Settings& settings, ProgressLog& log,
                              SortProgress* progress = nullptr);

}  // namespace ordwell
