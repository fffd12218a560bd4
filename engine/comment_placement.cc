#include "engine/comment_placement.h"

#include <algorithm>

#include "engine/block_comment.h"
#include "engine/document.h"
#include "engine/own_lines.h"

namespace ordwell {
namespace {

// A comment line's frame in the output: its indent and line end, with room
// to spare.
constexpr std::size_t kCommentFrame = 16;

// Quake 1 and 2 and Quake 3 1.32 cut a line at ";" even inside a "//"
// comment: such a ";" outside quotes runs the rest as a command there.
bool holds_command_semicolon(std::string_view comment) {
  bool quoted = false;
  for (char c : comment) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) return true;
  }
  return false;
}

}  // namespace

bool CommentPlacement::read_line(std::string_view line, LinePlace place, bool closed_later, LineCut& cut) {
  std::string_view rest;
  if (block_comment_line(line, closed_later, in_block_comment_, rest)) {
    if (rest.empty()) {
      // A /* */ comment standing on its own lines is kept as written.
      comment_line(trim_ascii_blanks(line), place);
      after_blank_ = false;
      return false;
    }
    // Shares its line with a command: it cannot go with it.
    if (settings_.keep_comments != 0) {
      notes_.note(place, NoteKind::kCommentLeftOut);
    } else {
      ++comment_lines_left_out_;
    }
    line = rest;
  }

  if (trim_ascii_blanks(line).empty()) {
    blank_line();
    return false;
  }
  const OwnLine own = own_line_kind(line, after_blank_);
  if (own != OwnLine::kNone) {
    // Layout of a config Ordwell wrote: a separator, not a comment.
    flush_pending();
    if (own == OwnLine::kStartBanner) expect_intro_ = true;
    orphan_block_ = own == OwnLine::kCommentsTitle;
    after_blank_ = own != OwnLine::kCommentsTitle && own != OwnLine::kGroupTitle;
    return false;
  }

  cut_line(line, cut);
  if (cut.commands.empty() && cut.comment.empty()) {
    // Only ";" between blanks: no command, no comment, a blank line.
    blank_line();
    return false;
  }
  if (cut.commands.empty()) {
    const bool intro = expect_intro_ && is_indented_comment(line);
    expect_intro_ = false;
    after_blank_ = false;
    if (!intro) comment_line(cut.comment, place);
    return false;
  }
  expect_intro_ = false;
  orphan_block_ = false;
  after_blank_ = false;
  // Comments directly above a command travel with it, also above the
  // first one; those set apart by a blank line stay at the top.
  command_seen_ = true;
  return true;
}

void CommentPlacement::blank_line() {
  flush_pending();
  orphan_block_ = false;
  after_blank_ = true;
}

void CommentPlacement::place(const Landing& first, std::string_view end_comment, LinePlace place) {
  if (settings_.keep_comments == 0) {
    if (!end_comment.empty()) ++comment_lines_left_out_;
    pending_.clear();
    return;
  }
  if (holds_command_semicolon(end_comment)) notes_.note(place, NoteKind::kCommentSemicolon);
  if (pending_.empty() && end_comment.empty()) return;
  Comments comments;
  comments.above = std::move(pending_);
  pending_.clear();
  comments.trailing = std::string(end_comment);
  if (comments.empty()) return;
  if (first.list != nullptr) {
    table_.add(first.list, first.key, std::move(comments));
  } else if (first.item.list != nullptr) {
    (*first.item.list)[first.item.index].comments.add(std::move(comments));
  } else {
    // Nothing of the line is kept: its comments still are, on their own.
    if (!comments.trailing.empty()) comments.above.push_back(std::move(comments.trailing));
    orphan(std::move(comments.above), place.number);
  }
}

void CommentPlacement::orphan_comments_of(CommandItem& item) {
  std::vector<std::string> lines = std::move(item.comments.above);
  if (!item.comments.trailing.empty()) lines.push_back(std::move(item.comments.trailing));
  orphan(std::move(lines), item.line);
}

void CommentPlacement::orphan(std::vector<std::string>&& lines, uint32_t line) {
  for (std::string& text : lines) orphans_.emplace_back(line, std::move(text));
  lines.clear();
}

void CommentPlacement::flush_pending() {
  if (pending_.empty()) return;
  if (!command_seen_) {
    for (std::string& line : pending_) top_comments_.push_back(std::move(line));
    pending_.clear();
  } else {
    orphan(std::move(pending_), pending_line_);
  }
}

void CommentPlacement::comment_line(std::string_view comment, LinePlace place) {
  if (settings_.keep_comments == 0) {
    ++comment_lines_left_out_;
    return;
  }
  if (holds_command_semicolon(comment)) notes_.note(place, NoteKind::kCommentSemicolon);
  if (orphan_block_) {
    orphans_.emplace_back(place.number, std::string(comment));
    return;
  }
  if (pending_.empty()) pending_line_ = place.number;
  pending_.emplace_back(comment);
}

void CommentPlacement::finish() {
  flush_pending();
  std::stable_sort(orphans_.begin(), orphans_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

void CommentPlacement::write_top(OutputText& out) const {
  if (top_comments_.empty()) return;
  for (const std::string& line : top_comments_) write_comment_line(line, out);
  out.put(kLineEnd);
}

void CommentPlacement::write_orphans(OutputText& out) const {
  if (orphans_.empty()) return;
  // Comments that stood above nothing that is kept: never dropped.
  write_group_title(kCommentsTitle, out);
  for (const auto& orphan : orphans_) write_comment_line(orphan.second, out);
  out.put(kLineEnd);
}

std::size_t CommentPlacement::output_estimate() const {
  std::size_t bytes = 0;
  for (const std::string& line : top_comments_) bytes += line.size() + kCommentFrame;
  for (const auto& orphan : orphans_) bytes += orphan.second.size() + kCommentFrame;
  return bytes;
}

}  // namespace ordwell
