/*
 * Turns engine notes into the command line's words: a summary per file counted by kind, a batch
 * total kept as files finish, and one report line per note. kinds_text counts the notes into an
 * array indexed by NoteKind, so the summary follows the order of the enumerators, not the order of
 * the notes.
 */
#include "cli/note_lines.h"

#include <array>

namespace ordwell {
namespace {

// This holds only while the NoteKind values run densely from 0 up to kCommentLeftOut as the last
// one, since counts is indexed by them.
constexpr std::size_t kNoteKinds = static_cast<std::size_t>(NoteKind::kCommentLeftOut) + 1;

// The kinds as a summary counts them: short, a player's words.
const char* short_kind_name(NoteKind kind) {
  return kind == NoteKind::kMoved ? "moved" : note_kind_name(kind);
}

// "35 moved, 2 replaced, 10 more".
std::string kinds_text(const std::vector<Note>& notes, std::size_t unlisted_lines) {
  std::array<std::size_t, kNoteKinds> counts{};
  for (const Note& note : notes) ++counts[static_cast<std::size_t>(note.kind)];
  std::string text;
  const auto add = [&text](std::size_t count, const std::string& what) {
    // Zero counts are left out, and commas go only between parts that appear.
    if (count == 0) return;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + what;
  };
  for (std::size_t kind = 0; kind < kNoteKinds; ++kind) {
    add(counts[kind], short_kind_name(static_cast<NoteKind>(kind)));
  }
  // Lines past the engine's cap have no kind, so they come last as "N more".
  add(unlisted_lines, "more");
  return text;
}

}  // namespace

std::string notes_summary(const std::vector<Note>& notes, std::size_t unlisted_lines,
                          std::size_t comment_lines_left_out) {
  // For example, 3 noted lines, all moved, and 10 unlisted lines give "  13 lines not kept as
  // written: 3 moved, 10 more (--report lists the first 3)".
  const std::size_t count = noted_line_count(notes) + unlisted_lines;
  std::string text;
  if (count > 0) {
    // Past the engine's cap, lines are counted only: the text says so.
    const std::string where =
        unlisted_lines == 0 ? " (--report lists them)"
                            : " (--report lists the first " +
                                  std::to_string(count - unlisted_lines) + ")";
    text = std::to_string(count) + (count == 1 ? " line" : " lines") + " not kept as written: " +
           kinds_text(notes, unlisted_lines) + where;
  }
  if (comment_lines_left_out > 0) {
    if (!text.empty()) text += ", ";
    text += comment_lines_left_out_text(comment_lines_left_out);
  }
  // When there is nothing to say, the result is empty rather than just two spaces.
  return text.empty() ? text : "  " + text;
}

void BatchTotal::count(bool tidied, std::size_t noted_lines) {
  // The conditional chooses which counter the ++ applies to, since both branches are lvalues of
  // the same type.
  ++(tidied ? tidied_ : failed_);
  noted_lines_ += noted_lines;
}

std::string BatchTotal::text() const {
  const std::size_t files = tidied_ + failed_ + skipped_;
  std::string text = "Total: " + std::to_string(files) + (files == 1 ? " file, " : " files, ") +
                     std::to_string(tidied_) + " tidied";
  if (failed_ > 0) text += ", " + std::to_string(failed_) + " failed";
  if (skipped_ > 0) text += ", " + std::to_string(skipped_) + " skipped";
  if (noted_lines_ > 0) {
    text += ", " + std::to_string(noted_lines_) +
            (noted_lines_ == 1 ? " line" : " lines") + " not kept as written";
  }
  return text;
}

std::vector<std::string> report_lines(const std::string& file, const std::vector<Note>& notes) {
  std::vector<std::string> lines;
  lines.reserve(notes.size());
  for (const Note& note : notes) lines.push_back(file + ":" + describe_note(note));
  return lines;
}

}  // namespace ordwell
