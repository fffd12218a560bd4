// One conversion: the state of one run, from the first input byte to the
// last output byte. Each conversion starts from empty collections and is
// discarded afterwards, so nothing of one run reaches the next.
//
// The config is read as the games read it: each line is cut into commands
// at ";" outside quotes, and each command goes where its first word sends
// it. Settings (binds, variables, aliases) are grouped and sorted; every
// other command is kept as written and keeps its place relative to the
// settings as far as it matters: those before the first setting stay in the
// start block, the rest run after all settings. A later unbindall, unbind,
// unaliasall or cvar_restart clears what came before it, so that is left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/binds.h"
#include "engine/command_word.h"
#include "engine/comments.h"
#include "engine/entry_list.h"
#include "engine/line_cutter.h"
#include "engine/notes.h"
#include "engine/output_text.h"
#include "engine/scanner.h"
#include "engine/sort_progress.h"
#include "engine/variables.h"
#include "games/game_choice.h"

namespace ordwell {

class Conversion {
 public:
  // settings are read, never changed; both must outlive the conversion.
  Conversion(const Settings& settings, ProgressLog& log);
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
  bool sort(SortProgress* watch);
  // After read: whether sort may be long enough to report, that is, some
  // group holds kSortProgressFrom entries or more.
  bool may_sort_long() const;
  // The organised document. Call one of them once, after read.
  std::string write();
  // The same bytes, handed to sink in pieces as they are written; returns
  // their number.
  std::size_t write(OutputSink& sink);

  // The lines that did not come through as written, in line order, the
  // first kMaxListedNoteLines of them; complete once read has returned.
  const std::vector<Note>& notes() const { return notes_; }
  std::vector<Note> take_notes() { return std::move(notes_); }
  // Noted lines beyond those listed.
  std::size_t unlisted_note_lines() const { return unlisted_note_lines_; }
  // Lines holding a comment that the new config does not keep (all of
  // them when keep_comments is off).
  std::size_t comment_lines_left_out() const { return comment_lines_left_out_; }
  // True when the settings' prefix list was empty and the built-in one
  // stood in for it.
  bool used_default_prefixes() const { return variables_.used_default_prefixes(); }

  // The collections, for tests and tools. The exec list holds the name of
  // every exec line once.
  const EntryList& exec_list() const { return exec_list_; }
  const EntryList& alias_list() const { return alias_list_; }
  const BindGroups& binds() const { return binds_; }
  const VariableGroups& variables() const { return variables_; }

  // Reads one more line (without its line end, NUL-terminated) on its own:
  // no later line can clear what it sets, and its notes are not made.
  // Line numbers count from 1.
  void dispatch_line(const char* line, uint32_t number = 0, uint32_t offset = 0);

  // The game the config is for, set before read; every game until then.
  void set_game(GameChoice game) { game_ = std::move(game); }
  const GameChoice& game() const { return game_; }

 private:
  // What runs before or after the settings, kept in input order.
  struct CommandItem {
    enum class Group { kResetBinds, kExec, kCommand } group = Group::kCommand;
    std::string text;  // the exec's file name, or the command as written
    uint32_t line = 0;
    uint32_t offset = 0;
    uint64_t ordinal = 0;
    Comments comments;
    bool dropped = false;  // a later line made it pointless
  };
  using ItemList = std::vector<CommandItem>;
  struct ItemRef {
    ItemList* list = nullptr;
    std::size_t index = 0;
  };
  // A later command that clears what came before it.
  struct Clearing {
    uint64_t ordinal = 0;  // 0: none
    uint32_t line = 0;
  };
  // What the first pass learns: the last of each clearing command, every
  // unbind / unalias by its key, and the names of the aliases defined.
  struct Plan {
    Clearing unbindall, unaliasall, cvar_restart;
    std::unordered_map<std::string, std::vector<Clearing>> unbinds, unaliases;
    std::vector<std::pair<std::string, Clearing>> alias_definitions;  // lower-cased names
    // Name -> ordinal of its first definition that nothing clears.
    std::unordered_map<std::string, uint64_t> alias_names;
  };
  // Where a command's comments go.
  struct Landing {
    const EntryList* list = nullptr;
    std::string key;
    ItemRef item;
    bool landed() const { return list != nullptr || item.list != nullptr; }
  };
  struct NoteRecord {
    uint32_t line, offset, by_line;
    NoteKind kind;
  };
  struct LinePlace {
    uint32_t number = 0;
    uint32_t offset = 0;
  };

  template <typename Fn>
  void for_each_line(std::string_view text, Fn fn);
  // sequence: the line's place among all lines read (its number in read);
  // the ordinals of its commands follow from it.
  void plan_line(std::string_view line, uint32_t number, uint32_t sequence);
  void settle_plan();
  bool closed_later(std::string_view line) const;
  void read_line(std::string_view line, LinePlace place, uint32_t sequence);
  Landing dispatch(std::string_view command, LinePlace place, bool& dropped, bool& words_ignored);
  Landing add_item(CommandItem::Group group, std::string text, LinePlace place, bool leading);
  Landing add_clearing(CommandItem::Group group, std::string text, LinePlace place, bool leading);
  Landing pass_through_setting(CommandKind kind, const char* rest, const char* text, LinePlace place);
  void drop_item(ItemRef ref, uint32_t by_line);
  Clearing first_clearing_after(uint64_t ordinal, const Clearing& all,
                                const std::vector<Clearing>* by_key) const;
  // The first of all and the clearings of key that comes after ordinal.
  Clearing clearing_after(uint64_t ordinal, const Clearing& all,
                          const std::unordered_map<std::string, std::vector<Clearing>>& by_key,
                          const std::string& key) const;
  // A setting stored in its section: it places the commands after it.
  Landing kept_setting(const EntryList* list, std::string&& key, uint64_t ordinal);
  void supersede(std::unordered_map<std::string, std::vector<ItemRef>>& pending,
                 const std::string& key, uint32_t by_line);
  void keep_comments(const Landing& landing, std::string_view end_comment, LinePlace place);
  void orphan(std::vector<std::string>&& lines, uint32_t line);
  void flush_pending_comments();
  void comment_line(std::string_view comment, LinePlace place);
  // in_line_order: a note of the line being read (reading goes in line
  // order); notes of earlier lines pass false.
  void note(LinePlace place, NoteKind kind, uint32_t by_line = 0, bool in_line_order = true);
  void mark_unlisted(uint32_t line);
  void finish();
  std::string line_text(uint32_t offset) const;
  void write_document(OutputText& out);
  void write_items(const std::vector<const CommandItem*>& items, OutputText& out) const;
  // About the size of what write gives, for reserving it.
  std::size_t output_estimate() const;

  const Settings& settings_;
  ProgressLog& log_;  // the run's log, where a long sort is shown
  GameChoice game_;
  NullLog null_log_;
  Scanner scanner_;
  EntryList exec_list_;
  EntryList alias_list_;
  // Lower-cased alias name -> the spelling the list holds it under.
  std::unordered_map<std::string, std::string> alias_spellings_;
  bool alias_seen_ = false;
  BindGroups binds_;
  VariableGroups variables_;
  CommentTable comments_;

  Plan plan_;
  uint32_t line_sequence_ = 0;  // lines read so far, by read and dispatch_line
  uint64_t plan_ordinal_ = 0;   // the last command planned
  bool plan_block_comment_ = false;
  uint64_t ordinal_ = 0;  // the last command read
  bool settings_seen_ = false;
  uint64_t last_setting_ordinal_ = 0;
  ItemList leading_;  // before the first setting
  ItemList clears_;   // clearing commands that came after the first setting
  ItemList last_;     // the other commands after the first setting
  // Commands that a later line for the same key or name drops.
  std::unordered_map<std::string, std::vector<ItemRef>> pending_unbinds_, pending_unaliases_,
      pending_variables_;

  // Comments.
  bool command_seen_ = false;
  bool in_block_comment_ = false;
  bool after_blank_ = true;
  bool expect_intro_ = false;
  bool orphan_block_ = false;
  std::vector<std::string> pending_comments_;
  uint32_t pending_line_ = 0;
  std::vector<std::string> top_comments_;
  std::vector<std::pair<uint32_t, std::string>> orphans_;
  std::size_t comment_lines_left_out_ = 0;

  LineCut cut_;
  std::string command_;  // scratch: one command, NUL-terminated

  std::string decoded_;    // the input's text when it had to be decoded
  std::string_view text_;  // the input's text while read runs
  std::size_t last_block_close_ = std::string_view::npos;  // of "*/" in text_
  std::vector<NoteRecord> note_records_;
  std::vector<Note> notes_;
  std::size_t unlisted_note_lines_ = 0;
  uint32_t last_noted_line_ = 0;
  std::size_t noted_lines_read_ = 0;
  uint32_t note_cap_line_ = 0;       // 0 until kMaxListedNoteLines lines are noted
  std::vector<bool> unlisted_lines_;  // noted lines past those listed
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
