#include "fuzz/model_collect.h"

#include <cstddef>

namespace fuzz {
namespace {

const char* const kBuiltIn[] = {"cg_", "cl_", "m_",  "com_", "r_",       "net_", "vid_", "s_",  "sv_",
                                "g_",  "bot_", "in_", "scr_", "joy_con_", "cm_",  "ui_",  "vm_", "gl_"};

constexpr std::size_t kPiece = 4677;

bool begins(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}
bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the next token from an offset that may be kNoToken (no text).
std::size_t token_at(const std::string& line, std::size_t at, std::string& token) {
  if (at == kNoToken) {
    token.clear();
    return kNoToken;
  }
  return model_read_token(line, at, token);
}

void add_bind(const std::string& line, std::size_t rest, ModelState& state) {
  std::string key;
  std::size_t at = token_at(line, rest, key);
  if (key.empty()) return;
  int category = model_classify(key);
  std::string value = model_read_value(line, at);
  if (value.empty()) return;
  model_add_or_replace(state.binds[static_cast<std::size_t>(category)], key, value);
}

void add_variable(const std::string& line, std::size_t from, std::vector<std::string>& prefixes,
                  ModelState& state) {
  if (prefixes.empty()) {
    prefixes.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
    state.prefixes_filled = true;
  }
  std::string name, value, flag;
  std::size_t at = token_at(line, from, name);
  if (name.empty()) return;
  at = token_at(line, at, value);
  if (value.empty()) return;
  token_at(line, at, flag);
  std::string stored = flag.empty() ? "\xFE" + value : "\xFF" + flag + "\xFF" + value;
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    if (begins(name, prefixes[i])) {
      model_add_or_replace(state.groups[i], name, stored);
      return;
    }
  }
  model_add_or_replace(state.others, name, stored);
}

void dispatch(const std::string& line, std::vector<std::string>& prefixes, ModelState& state) {
  std::string first;
  std::size_t rest = model_read_token(line, 0, first);
  if (begins(first, "bind")) {
    add_bind(line, rest, state);
  } else if (begins(first, "set")) {
    add_variable(line, rest, prefixes, state);
  } else if (begins(first, "exec")) {
    std::string name;
    token_at(line, rest, name);
    if (!name.empty()) model_add_or_replace(state.exec, name, "0");
  } else if (begins(first, "alias")) {
    std::string name;
    std::size_t at = token_at(line, rest, name);
    if (name.empty()) return;
    std::string text = model_read_value(line, at);
    if (text.empty()) return;
    model_add_or_replace(state.alias, name, text);
  } else {
    add_variable(line, 0, prefixes, state);
  }
}

}  // namespace

int model_classify(std::string& key) {
  if (key.size() == 1) {
    char c = key[0];
    if (digit(c)) return 0;
    if (letter(c)) {
      key = model_lowercase_until(key, '\0');
      return 1;
    }
    return 2;
  }
  key = model_lowercase_until(key, '\0');
  const std::string& k = key;
  if (k[0] == 'f' && ((k.size() == 2 && k[1] >= '1' && k[1] <= '9') ||
                      (k.size() == 3 && k[1] == '1' && k[2] >= '0' && k[2] <= '2'))) {
    return 3;
  }
  if ((begins(k, "mouse") && k.size() > 5 && digit(k[5])) || (begins(k, "mwheel") && k.size() > 6)) return 4;
  if (k.find("arrow") != std::string::npos) return 5;
  if (begins(k, "kp_") && k.size() > 3) return 6;
  if (begins(k, "ins") || k == "home" || k == "pgup" || k == "pgdn" || k == "end" || begins(k, "del")) return 7;
  return 8;
}

void model_collect(const std::string& input, std::vector<std::string>& prefixes, ModelState& state) {
  std::size_t at = 0;
  while (at < input.size()) {
    // One read: up to kPiece bytes, through the first LF.
    std::size_t end = at;
    while (end < input.size() && end - at < kPiece) {
      if (input[end++] == '\n') break;
    }
    std::string piece = input.substr(at, end - at);
    at = end;
    // The text ends at its first NUL; the line at its first CR.
    piece = piece.substr(0, piece.find('\0'));
    piece = piece.substr(0, piece.find('\r'));
    dispatch(piece, prefixes, state);
  }
}

void model_sort_for_output(ModelState& state, std::size_t prefix_count, bool no_sort) {
  if (no_sort) return;
  model_sort(state.alias);
  for (Pairs& p : state.binds) model_sort(p);
  for (std::size_t i = 0; i < prefix_count && i < state.groups.size(); ++i) model_sort(state.groups[i]);
  model_sort(state.others);
}

}  // namespace fuzz
