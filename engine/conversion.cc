#include "engine/conversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "common/text_encoding.h"
#include "engine/collected.h"
#include "engine/document.h"

namespace ordwell {
namespace {

// A note's line end is first looked for within this many bytes.
constexpr std::size_t kLineEndWindow = 64;

// A ";" outside quotes and outside a comment separates console commands.
bool holds_several_commands(std::string_view line) {
  // Most lines hold no ";" at all: one memchr instead of a walk per byte.
  if (line.find(';') == std::string_view::npos) return false;
  bool quoted = false;
  bool token_start = true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      // A closing quote ends its token: a comment may follow at once.
      token_start = !quoted;
      continue;
    }
    if (!quoted) {
      if (c == ';') return true;
      if (token_start && c == '/' && i + 1 < line.size() && line[i + 1] == '/') return false;
    }
    token_start = is_scanner_blank(c);
  }
  return false;
}

}  // namespace

Conversion::Conversion(const Settings& settings, ProgressLog& log)
    : settings_(settings), variables_(settings.prefixes, log) {}

void Conversion::dispatch_line(const char* line, uint32_t number, uint32_t offset) {
  LineState state;
  dispatch(line, make_origin(number, offset), state);
}

void Conversion::dispatch(const char* line, uint64_t origin, LineState& state) {
  const char* rest = scanner_.read_token(line);
  if (rest != nullptr) state.token = true;
  const char* token = scanner_.token();
  Collected collected;
  // Only the beginning of the first token counts; the games read command
  // words without case.
  if (begins_with_ignoring_case(token, "bind")) {
    collected = binds_.add(scanner_, rest, origin);
  } else if (begins_with_ignoring_case(token, "set")) {
    collected = variables_.add(scanner_, rest, origin);
  } else if (begins_with_ignoring_case(token, "exec")) {
    const char* after = scanner_.read_token(rest);
    if (scanner_.token()[0] != '\0') {
      exec_seen_ = true;
      exec_list_.add_or_replace(scanner_.token(), "0", origin);
      collected.stored = true;
      collected.words_ignored = scanner_.read_token(after) != nullptr;
    }
  } else if (begins_with_ignoring_case(token, "alias")) {
    const char* position = scanner_.read_token(rest);
    if (scanner_.token()[0] != '\0') {
      std::string& name = alias_name_;  // scratch kept between lines
      name.assign(scanner_.token());
      const char* after = scanner_.read_value(position);
      if (scanner_.token()[0] != '\0') {
        alias_seen_ = true;
        alias_list_.add_or_replace(name.c_str(), scanner_.token(), origin);
        collected.stored = true;
        collected.words_ignored = scanner_.read_token(after) != nullptr;
      }
    }
  } else {
    if (state.token && std::strlen(token) == 9 && begins_with_ignoring_case(token, "unbindall")) {
      state.unbindall = true;
    }
    collected = variables_.add(scanner_, line, origin);
  }
  state.stored = state.stored || collected.stored;
  state.words_ignored = state.words_ignored || collected.words_ignored;
}

void Conversion::read_line(std::string_view line, uint32_t number, uint32_t offset) {
  LineState state;
  const uint64_t origin = make_origin(number, offset);
  char piece[kLineBufferSize];
  std::size_t start = 0;
  do {
    const std::size_t length = std::min(kMaxLinePiece, line.size() - start);
    std::memcpy(piece, line.data() + start, length);
    piece[length] = '\0';
    dispatch(piece, origin, state);
    start += length;
  } while (start < line.size());

  if (holds_several_commands(line)) add_note(number, NoteKind::kSeveralCommands, offset);
  if (state.token && !state.stored) {
    if (state.unbindall) {
      unbindall_origins_.push_back(origin);  // decided once the binds are known
    } else {
      add_note(number, NoteKind::kDropped, offset);
    }
  }
  if (state.words_ignored) add_note(number, NoteKind::kWordsIgnored, offset);
}

void Conversion::read(std::string_view bytes) {
  if (decode_marked_text(bytes, decoded_)) bytes = decoded_;
  text_ = bytes;
  uint32_t number = 0;
  std::size_t start = 0;
  // The next CR and the next LF at or after start, each searched again only
  // once start has passed it: memchr speed, and a file of CRs alone never
  // has its LF search rerun over the whole rest.
  auto next_of = [&bytes](char c, std::size_t from) {
    const std::size_t at = bytes.find(c, from);
    return at == std::string_view::npos ? bytes.size() : at;
  };
  std::size_t next_cr = next_of('\r', 0);
  std::size_t next_lf = next_of('\n', 0);
  while (start < bytes.size()) {
    if (next_cr < start) next_cr = next_of('\r', start);
    if (next_lf < start) next_lf = next_of('\n', start);
    std::size_t end = std::min(next_cr, next_lf);
    ++number;
    read_line(bytes.substr(start, end - start), number, static_cast<uint32_t>(start));
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  finish_notes();
  text_ = std::string_view();
  std::string().swap(decoded_);
}

std::string Conversion::line_text(uint32_t offset) const {
  if (offset > text_.size()) return std::string();
  // The line end is looked for in windows that double, so a short line
  // costs two short memchr calls and a long one no more than its length.
  std::size_t end = offset;
  for (std::size_t window = kLineEndWindow; end < text_.size(); window *= 2) {
    const std::size_t length = std::min(window, text_.size() - end);
    const char* part = text_.data() + end;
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
  return std::string(text_.substr(offset, end - offset));
}

void Conversion::add_note(uint32_t number, NoteKind kind, uint32_t offset, uint32_t by_line) {
  Note note;
  note.line = number;
  note.kind = kind;
  note.text = line_text(offset);
  note.by_line = by_line;
  notes_.push_back(std::move(note));
}

bool Conversion::writes_reset_binds() const {
  return settings_.no_unbindall == 0 && binds_.any();
}

void Conversion::finish_notes() {
  if (!writes_reset_binds()) {
    for (uint64_t origin : unbindall_origins_) {
      add_note(origin_line(origin), NoteKind::kDropped, origin_offset(origin));
    }
  }
  unbindall_origins_.clear();
  std::stable_sort(notes_.begin(), notes_.end(), [](const Note& a, const Note& b) {
    if (a.line != b.line) return a.line < b.line;
    return static_cast<int>(a.kind) < static_cast<int>(b.kind);
  });

  // A config that sets its keys over and over has a replaced note for
  // nearly every line. They are put in line order as plain numbers first
  // and only then made into notes, each behind the other notes of its line
  // (replaced is the last kind): notes hold texts, and sorting them costs
  // more than the rest of the conversion.
  struct Replaced {
    uint32_t line, offset, by_line;
  };
  auto for_each_replaced = [this](const std::function<void(uint64_t, uint64_t)>& fn) {
    exec_list_.for_each_replaced(fn);
    alias_list_.for_each_replaced(fn);
    binds_.for_each_replaced(fn);
    variables_.for_each_replaced(fn);
  };
  // Line numbers are small and dense, so a counting sort puts the records
  // in line order (keeping their order within a line) without comparisons.
  std::size_t count = 0;
  uint32_t last_line = 0;
  for_each_replaced([&](uint64_t earlier, uint64_t) {
    ++count;
    last_line = std::max(last_line, origin_line(earlier));
  });
  if (count == 0) return;
  std::vector<uint32_t> starts(static_cast<std::size_t>(last_line) + 2, 0);
  for_each_replaced([&starts](uint64_t earlier, uint64_t) { ++starts[origin_line(earlier) + 1]; });
  for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::vector<Replaced> replaced(count);
  for_each_replaced([&](uint64_t earlier, uint64_t winner) {
    const uint32_t line = origin_line(earlier);
    replaced[starts[line]++] = Replaced{line, origin_offset(earlier), origin_line(winner)};
  });

  std::vector<Note> others;
  others.swap(notes_);
  notes_.reserve(others.size() + replaced.size());
  auto next = replaced.cbegin();
  auto add_replaced_before = [&](uint32_t line) {
    for (; next != replaced.cend() && next->line < line; ++next) {
      add_note(next->line, NoteKind::kReplaced, next->offset, next->by_line);
    }
  };
  for (Note& note : others) {
    add_replaced_before(note.line);
    notes_.push_back(std::move(note));
  }
  add_replaced_before(UINT32_MAX);
}

std::string Conversion::write() {
  std::string bytes;
  OutputText out(bytes);
  // The start block stands when there is anything to put in it, or the
  // intro alone when unbindall is wanted but no bind came.
  if (settings_.no_unbindall == 0 || exec_seen_) {
    write_section_header("CFG START", out);
    write_group_title(settings_.intro_msg, out);
    out.put(kLineEnd);
    // unbindall wipes every bind of the game: only worth it when the file
    // brings binds of its own.
    if (writes_reset_binds()) {
      write_group_title("Reset Binds", out);
      out.put("\tunbindall");
      out.put(kLineEnd);
      out.put(kLineEnd);
    }
    if (exec_seen_) {
      write_group_title("Exec Configs", out);
      exec_list_.for_each(
          [](const char* name, const char*, void* o) {
            write_exec_line(name, *static_cast<OutputText*>(o));
          },
          &out);  // never sorted
      out.put(kLineEnd);
    }
  }

  write_section_header("BINDS", out);
  binds_.write(out, settings_.blanks_binds, settings_.no_sort != 0);
  out.put(kLineEnd);

  write_section_header("CONSOLE VARIABLES", out);
  variables_.write(out, settings_, format_temp_);
  out.put(kLineEnd);

  if (alias_seen_) {
    write_section_header("ALIASES", out);
    alias_list_.sort_entries(settings_.no_sort != 0);
    struct Context {
      OutputText* out;
      int32_t column;
    } context{&out, settings_.blanks_aliases};
    alias_list_.for_each(
        [](const char* name, const char* text, void* c) {
          auto* ctx = static_cast<Context*>(c);
          write_alias_line(name, text, ctx->column, *ctx->out);
        },
        &context);
    out.put(kLineEnd);
  }

  out.put(kLineEnd);
  out.put(kLineEnd);
  out.put("// End Of File");
  out.put(kLineEnd);
  out.put(kLineEnd);
  return bytes;
}

ConversionResult convert_text(std::string_view input, const Settings& settings, ProgressLog& log) {
  ConversionResult result;
  Conversion conversion(settings, log);
  log.append("Reading from config...");
  conversion.read(input);
  log.append("Done.\r\n");
  log.append("Writing to config...");
  result.output = conversion.write();
  log.append("Done.\r\n");
  result.notes = conversion.take_notes();
  result.used_default_prefixes = conversion.used_default_prefixes();
  return result;
}

ConversionResult convert_text(std::string_view input, const Settings& settings) {
  StringLog log;
  ConversionResult result = convert_text(input, settings, log);
  result.log = log.take();
  return result;
}

}  // namespace ordwell
