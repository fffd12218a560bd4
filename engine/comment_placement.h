// Where the player's comments go. Comments directly above a command travel
// with it, and so does the comment at its line's end; those set apart by a
// blank line stay at the top, and those whose command is not kept stand on
// their own in the start block. Ordwell's own layout lines (banners, group
// titles, the intro) are no comments: they are read as blank lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "engine/command_order.h"
#include "engine/comments.h"
#include "engine/line_cutter.h"
#include "engine/note_book.h"
#include "engine/output_text.h"

namespace ordwell {

class EntryList;

// Where a command's comments go: an entry of a section (list and key) or
// an item of the command order; neither when nothing of it is kept.
struct Landing {
  const EntryList* list = nullptr;
  std::string key;
  ItemRef item;
  bool landed() const { return list != nullptr || item.list != nullptr; }
};

class CommentPlacement {
 public:
  // Both must outlive the placement; notes gets the comment notes.
  CommentPlacement(const Settings& settings, NoteBook& notes) : settings_(settings), notes_(notes) {}
  CommentPlacement(const CommentPlacement&) = delete;
  CommentPlacement& operator=(const CommentPlacement&) = delete;

  // Reads a line's comments and layout. True when the line holds commands:
  // cut then holds them and the line's end comment, for place.
  // closed_later: a "*/" stands after the line's start.
  bool read_line(std::string_view line, LinePlace place, bool closed_later, LineCut& cut);
  // After the commands of a line: the comments above it and its end
  // comment go with first, the first of its commands that was kept.
  void place(const Landing& first, std::string_view end_comment, LinePlace place);
  // An item that a later line dropped: its comments stay, on their own.
  void orphan_comments_of(CommandItem& item);
  // After the last line: whatever comments still wait stand above nothing.
  void finish();

  // Lines holding a comment that the new config does not keep.
  std::size_t comment_lines_left_out() const { return comment_lines_left_out_; }
  const CommentTable& table() const { return table_; }
  bool start_empty() const { return top_comments_.empty() && orphans_.empty(); }
  // The comments above everything, as a block.
  void write_top(OutputText& out) const;
  // The comments that stood above nothing that is kept, under their title.
  void write_orphans(OutputText& out) const;
  // About the bytes the comments take in the output (those of entries and
  // items are counted there).
  std::size_t output_estimate() const;

 private:
  void orphan(std::vector<std::string>&& lines, uint32_t line);
  void flush_pending();
  void comment_line(std::string_view comment, LinePlace place);
  void blank_line();

  const Settings& settings_;
  NoteBook& notes_;
  CommentTable table_;
  bool command_seen_ = false;
  bool in_block_comment_ = false;
  bool after_blank_ = true;
  bool expect_intro_ = false;
  bool orphan_block_ = false;
  std::vector<std::string> pending_;  // the comment lines above the next command
  uint32_t pending_line_ = 0;
  std::vector<std::string> top_comments_;
  std::vector<std::pair<uint32_t, std::string>> orphans_;
  std::size_t comment_lines_left_out_ = 0;
};

}  // namespace ordwell
