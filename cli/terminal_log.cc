/*
 * Prints progress text to a stream, writing each CR LF as LF while a lone CR stays, and holds text
 * back while quiet. line_open_ and pending_cr_ carry over between texts, so end_line can finish a
 * line left open.
 */
#include "cli/terminal_log.h"

namespace ordwell {

void TerminalLog::append(const char* text) {
  if (text == nullptr) return;
  if (quiet_) {
    held_ += text;
    return;
  }
  write(text);
}

void TerminalLog::write(const char* text) {
  // Translated whole and written at once: stderr has no buffer, and a
  // character at a time is a system call each.
  std::string& out = line_ends_;
  out.clear();
  for (const char* p = text; *p != '\0'; ++p) {
    // The previous text ended in CR. An LF now completes the pair as one line end; anything else
    // writes the CR alone before this character.
    if (pending_cr_) {
      pending_cr_ = false;
      if (*p == '\n') {
        out += '\n';
        line_open_ = false;
        continue;
      }
      out += '\r';
      line_open_ = true;
    }
    if (*p == '\r') {
      // A CR that ends the text is held, since its LF may start the next text; end_line writes it
      // as a plain line end if none comes.
      if (p[1] == '\0') {
        pending_cr_ = true;  // decided by the next text
      } else if (p[1] == '\n') {
        out += '\n';
        line_open_ = false;
        ++p;
      } else {
        out += '\r';
        line_open_ = true;
      }
      continue;
    }
    out += *p;
    line_open_ = *p != '\n';
  }
  std::fwrite(out.data(), 1, out.size(), out_);
  std::fflush(out_);
}

void TerminalLog::end_line() {
  if (pending_cr_) {
    pending_cr_ = false;
    line_open_ = false;
    std::fputc('\n', out_);
  } else if (line_open_) {
    line_open_ = false;
    std::fputc('\n', out_);
  }
  std::fflush(out_);
}

void TerminalLog::release(bool show) {
  if (quiet_ && show) write(held_.c_str());
  held_.clear();
  end_line();
}

void TerminalLog::progress_line(const std::string& text) {
  if (quiet_) return;
  end_line();
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);
}

void TerminalLog::always_line(const std::string& text) {
  end_line();
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);
}

void TerminalSaveErrors::report(const char* text) {
  log_.always_line(text);
}

}  // namespace ordwell
