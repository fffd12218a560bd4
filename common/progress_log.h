// The user-visible progress log. A conversion and the options file report
// into the log they are handed; each front end supplies its own (the
// window's log pane, the terminal, a string for the browser).
#pragma once

#include <string>
#include <utility>

namespace ordwell {

class ProgressLog {
 public:
  virtual ~ProgressLog() = default;
  // text is NUL-terminated and carries its own "\r\n" line ends; a text
  // without one is continued on the same line by the next. Never fails.
  virtual void append(const char* text) = 0;
};

// Keeps the log as one text (the in-memory conversion's log).
class StringLog : public ProgressLog {
 public:
  void append(const char* text) override {
    if (text != nullptr) text_ += text;
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Drops every text.
class NullLog : public ProgressLog {
 public:
  void append(const char*) override {}
};

}  // namespace ordwell
