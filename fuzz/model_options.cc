#include "fuzz/model_options.h"

#include <cstddef>

#include "fuzz/fuzz_support.h"
#include "fuzz/reference.h"

namespace fuzz {
namespace {

constexpr std::size_t kIntroRoom = 4677;
constexpr std::size_t kMaxPrefixes = 50;

bool begins(const std::string& text, const char* head) { return text.compare(0, std::string(head).size(), head) == 0; }
bool low(char c) { return static_cast<signed char>(c) <= 32; }

std::string clean(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t') continue;
    if (c == '\n') break;
    if (c == '"') return out + line.substr(i);
    out.push_back(c);
  }
  return out;
}

void take_intro(const std::string& text, OptionsSnapshot& s) {
  std::size_t open = text.find('"');
  if (open == std::string::npos) return;
  std::size_t close = text.find('"', open + 1);
  std::string message;
  if (close != std::string::npos) {
    message = text.substr(open + 1, close - open - 1);
  } else {
    message = text.substr(open + 1);
    if (!message.empty() && message.back() == '\n') message.pop_back();
    if (!message.empty() && message.back() == '\r') message.pop_back();
  }
  s.intro = message.substr(0, kIntroRoom);
}

void apply_key(const std::string& text, OptionsSnapshot& s) {
  if (begins(text, "intro_msg")) {
    take_intro(text, s);
  } else if (begins(text, "set")) {
    s.seta = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "no_sort")) {
    s.no_sort = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "no_unbindall")) {
    s.no_unbindall = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "blanks_")) {
    std::string column = text.substr(7);
    if (begins(column, "sets")) {
      s.blanks_sets = model_first_number(column.c_str());
    } else if (begins(column, "binds")) {
      s.blanks_binds = model_first_number(column.c_str());
    } else if (begins(column, "aliases")) {
      s.blanks_aliases = model_first_number(column.c_str());
    }
  }
}

}  // namespace

std::string describe(const OptionsSnapshot& s) {
  std::string out = "seta=" + std::to_string(s.seta) + " no_sort=" + std::to_string(s.no_sort) +
                    " no_unbindall=" + std::to_string(s.no_unbindall) + " sets=" + std::to_string(s.blanks_sets) +
                    " binds=" + std::to_string(s.blanks_binds) + " aliases=" + std::to_string(s.blanks_aliases) +
                    " intro=" + printable(s.intro, 100) + " prefixes:";
  for (const std::string& p : s.prefixes) out += " " + printable(p, 40);
  return out;
}

OptionsSnapshot model_load_options(const std::string& file, const std::string& intro_before) {
  enum { kOutside, kOptions, kPrefixes } state = kOutside;
  OptionsSnapshot s;
  s.intro = intro_before;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t lf = file.find('\n', at);
    std::size_t end = lf == std::string::npos ? file.size() : lf + 1;
    std::string line = file.substr(at, end - at);
    at = end;
    std::string text = clean(line.substr(0, line.find('\0')));
    if (text.empty() || begins(text, "//")) continue;
    text = model_lowercase_until(text, '=');
    switch (state) {
      case kOutside:
        if (begins(text, "[options]")) {
          state = kOptions;
        } else if (begins(text, "[prefixes]")) {
          state = kPrefixes;
        }
        break;
      case kOptions:
        if (begins(text, "[prefixes]")) {
          state = kPrefixes;
        } else {
          apply_key(text, s);
        }
        break;
      case kPrefixes:
        if (begins(text, "[options]")) {
          state = kOptions;
        } else if (!low(text[0])) {
          if (s.prefixes.size() >= kMaxPrefixes) {
            state = kOutside;
          } else {
            std::size_t cut = 0;
            while (cut < text.size() && !low(text[cut])) ++cut;
            s.prefixes.push_back(text.substr(0, cut));
          }
        }
        break;
    }
  }
  return s;
}

}  // namespace fuzz
