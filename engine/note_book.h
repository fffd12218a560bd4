// The notes of one conversion as they are made: a record per note while the
// lines are read, turned into the listed notes (one of a kind per line, in
// line order, the first kMaxListedNoteLines lines in full) at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// A line of the input: its number (from 1) and where it starts in the text.
struct LinePlace {
  uint32_t number = 0;
  uint32_t offset = 0;
};

class NoteBook {
 public:
  // in_line_order: a note of the line being read (reading goes in line
  // order); notes of earlier lines pass false.
  void note(LinePlace place, NoteKind kind, uint32_t by_line = 0, bool in_line_order = true);
  // Turns the records into the notes; text is the input the places point
  // into, for the noted lines' texts. Call once, after the last note.
  void finish(std::string_view text);

  const std::vector<Note>& notes() const { return notes_; }
  std::vector<Note> take_notes() { return std::move(notes_); }
  // Noted lines beyond those listed.
  std::size_t unlisted_note_lines() const { return unlisted_note_lines_; }

 private:
  struct NoteRecord {
    uint32_t line, offset, by_line;
    NoteKind kind;
  };

  void mark_unlisted(uint32_t line);
  void keep_listed_records();

  std::vector<NoteRecord> note_records_;
  std::vector<Note> notes_;
  std::size_t unlisted_note_lines_ = 0;
  uint32_t last_noted_line_ = 0;
  std::size_t noted_lines_read_ = 0;
  uint32_t note_cap_line_ = 0;        // 0 until kMaxListedNoteLines lines are noted
  std::vector<bool> unlisted_lines_;  // noted lines past those listed
};

}  // namespace ordwell
