#include "engine/note_book.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace ordwell {
namespace {

// A note's line end is first looked for within this many bytes.
constexpr std::size_t kLineEndWindow = 64;

std::string line_text(std::string_view text, uint32_t offset) {
  if (offset > text.size()) return std::string();
  // The line end is looked for in windows that double, so a short line
  // costs two short memchr calls and a long one no more than its length.
  std::size_t end = offset;
  for (std::size_t window = kLineEndWindow; end < text.size(); window *= 2) {
    const std::size_t length = std::min(window, text.size() - end);
    const char* part = text.data() + end;
    const auto* cr = static_cast<const char*>(std::memchr(part, '\r', length));
    const auto* lf = static_cast<const char*>(std::memchr(part, '\n', length));
    if (cr == nullptr && lf == nullptr) {
      end += length;
      continue;
    }
    const char* first = cr == nullptr ? lf : lf == nullptr ? cr : std::min(cr, lf);
    end += static_cast<std::size_t>(first - part);
    break;
  }
  return std::string(text.substr(offset, end - offset));
}

}  // namespace

void NoteBook::note(LinePlace place, NoteKind kind, uint32_t by_line, bool in_line_order) {
  // Past the line of the first kMaxListedNoteLines noted lines in reading
  // order, a note can only be counted: a file of millions of junk lines
  // keeps one bit each, not a record.
  if (note_cap_line_ != 0 && place.number > note_cap_line_) {
    mark_unlisted(place.number);
    return;
  }
  note_records_.push_back(NoteRecord{place.number, place.offset, by_line, kind});
  if (in_line_order && place.number != last_noted_line_) {
    last_noted_line_ = place.number;
    if (++noted_lines_read_ == kMaxListedNoteLines) note_cap_line_ = place.number;
  }
}

void NoteBook::mark_unlisted(uint32_t line) {
  // Grown by doubling: lines come in about their order, one at a time.
  if (unlisted_lines_.size() <= line) {
    unlisted_lines_.resize(std::max(line + std::size_t{1}, 2 * unlisted_lines_.size()));
  }
  unlisted_lines_[line] = true;
}

// Only the first kMaxListedNoteLines noted lines are listed: the records
// of later lines are counted here, so that only the listed ones are sorted.
void NoteBook::keep_listed_records() {
  if (note_records_.size() <= kMaxListedNoteLines) return;
  uint32_t last_line = 0;
  for (const NoteRecord& record : note_records_) last_line = std::max(last_line, record.line);
  std::vector<bool> noted(std::size_t{last_line} + 1, false);
  for (const NoteRecord& record : note_records_) noted[record.line] = true;
  uint32_t last_listed = last_line;
  std::size_t seen = 0;
  for (std::size_t line = 0; line <= last_line; ++line) {
    if (noted[line] && ++seen == kMaxListedNoteLines) {
      last_listed = static_cast<uint32_t>(line);
      break;
    }
  }
  // Kept in their order: the sort after this is stable.
  std::size_t kept = 0;
  for (const NoteRecord& record : note_records_) {
    if (record.line > last_listed) {
      mark_unlisted(record.line);
    } else {
      note_records_[kept++] = record;
    }
  }
  note_records_.resize(kept);
}

void NoteBook::finish(std::string_view text) {
  keep_listed_records();
  std::stable_sort(note_records_.begin(), note_records_.end(),
                   [](const NoteRecord& a, const NoteRecord& b) {
                     if (a.line != b.line) return a.line < b.line;
                     return static_cast<int>(a.kind) < static_cast<int>(b.kind);
                   });
  // Room for every note below at once: grown one by one, a long list would
  // be copied over and over.
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < note_records_.size(); ++i) {
    if (i == 0 || note_records_[i].line != note_records_[i - 1].line ||
        note_records_[i].kind != note_records_[i - 1].kind) {
      ++distinct;
    }
  }
  notes_.reserve(notes_.size() + distinct);
  // One note of a kind per line, the first kMaxListedNoteLines lines in
  // full, the rest counted.
  std::size_t lines = 0;
  const NoteRecord* previous = nullptr;
  for (const NoteRecord& record : note_records_) {
    if (previous != nullptr && previous->line == record.line && previous->kind == record.kind) continue;
    const bool new_line = previous == nullptr || previous->line != record.line;
    previous = &record;
    if (new_line) ++lines;
    if (lines > kMaxListedNoteLines) {
      mark_unlisted(record.line);
      continue;
    }
    Note note;
    note.line = record.line;
    note.kind = record.kind;
    note.text = line_text(text, record.offset);
    note.by_line = record.by_line;
    notes_.push_back(std::move(note));
  }
  std::vector<NoteRecord>().swap(note_records_);
  unlisted_note_lines_ = static_cast<std::size_t>(std::count(unlisted_lines_.begin(), unlisted_lines_.end(), true));
  std::vector<bool>().swap(unlisted_lines_);
}

}  // namespace ordwell
