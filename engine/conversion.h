// One conversion: the state of one run, from the first input byte to the
// last output byte. Each conversion starts from empty collections and is
// discarded afterwards, so nothing of one run reaches the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/format_temp.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/binds.h"
#include "engine/entry_list.h"
#include "engine/notes.h"
#include "engine/scanner.h"
#include "engine/variables.h"

namespace ordwell {

class Conversion {
 public:
  // settings are read, never changed; both must outlive the conversion.
  Conversion(const Settings& settings, ProgressLog& log);
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // Reads a whole config. CR LF, a lone LF and a lone CR each end a line; a
  // line longer than kMaxLinePiece bytes is read as pieces of at most that
  // many. UTF-16 (with its mark) is read as its UTF-8 text, a UTF-8 mark is
  // skipped. Call once.
  void read(std::string_view bytes);
  // The organised document. Call once, after read.
  std::string write();

  // The lines that did not come through as written, in line order;
  // complete once read has returned.
  const std::vector<Note>& notes() const { return notes_; }
  std::vector<Note> take_notes() { return std::move(notes_); }
  // True when the settings' prefix list was empty and the built-in one
  // stood in for it.
  bool used_default_prefixes() const { return variables_.used_default_prefixes(); }

  // The collections, for tests and tools.
  const EntryList& exec_list() const { return exec_list_; }
  const EntryList& alias_list() const { return alias_list_; }
  const BindGroups& binds() const { return binds_; }
  const VariableGroups& variables() const { return variables_; }

  // Dispatches one line (already without its line end, NUL-terminated, at
  // most one piece) to its collector; line numbers count from 1.
  void dispatch_line(const char* line, uint32_t number = 0, uint32_t offset = 0);

 private:
  struct LineState {
    bool token = false;
    bool stored = false;
    bool words_ignored = false;
    bool unbindall = false;
  };
  void read_line(std::string_view line, uint32_t number, uint32_t offset);
  void dispatch(const char* line, uint64_t origin, LineState& state);
  void add_note(uint32_t number, NoteKind kind, uint32_t offset, uint32_t by_line = 0);
  void finish_notes();
  std::string line_text(uint32_t offset) const;
  bool writes_reset_binds() const;

  const Settings& settings_;
  Scanner scanner_;
  FormatTemp format_temp_;
  EntryList exec_list_;
  bool exec_seen_ = false;
  EntryList alias_list_;
  bool alias_seen_ = false;
  BindGroups binds_;
  VariableGroups variables_;

  std::string decoded_;    // the input's text when it had to be decoded
  std::string_view text_;  // the input's text while read runs
  std::vector<Note> notes_;
  std::vector<uint64_t> unbindall_origins_;
  std::string alias_name_;  // scratch for dispatch
};

// What an in-memory conversion gives back.
struct ConversionResult {
  std::string output;
  std::string log;
  std::vector<Note> notes;
  bool used_default_prefixes = false;
};

// Converts a config held in memory. The log gets "Reading from config...",
// "Done.\r\n", "Writing to config...", "Done.\r\n" (and any message of the
// variable grouping in between).
ConversionResult convert_text(std::string_view input, const Settings& settings);
// The same, logging into the caller's log.
ConversionResult convert_text(std::string_view input, const Settings& settings, ProgressLog& log);

}  // namespace ordwell
