#include "engine/own_lines.h"

#include <cstring>

#include "engine/binds.h"
#include "engine/document.h"

namespace ordwell {
namespace {

bool is(std::string_view text, const char* wanted) { return text == std::string_view(wanted); }

// The line without the blanks Ordwell puts before each line end.
std::string_view without_trailing_blanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

bool is_group_title_text(std::string_view title) {
  for (int i = 0; i < kKeyCategoryCount; ++i) {
    if (is(title, key_category_title(static_cast<KeyCategory>(i)))) return true;
  }
  // "Set" alone: the group of an empty prefix ("Set " before the line end).
  if (is(title, kResetBindsTitle) || is(title, kExecConfigsTitle) || is(title, kCommandsTitle) ||
      is(title, "Set Others") || is(title, "Set")) {
    return true;
  }
  // "Set " and a prefix: prefixes hold no blank.
  constexpr std::string_view kSet = "Set ";
  if (title.size() > kSet.size() && title.substr(0, kSet.size()) == kSet) {
    for (char c : title.substr(kSet.size())) {
      if (static_cast<signed char>(c) <= 32) return false;
    }
    return true;
  }
  return false;
}

}  // namespace

bool reads_as_group_title(std::string_view comment) {
  constexpr std::string_view kMark = "// ";
  if (comment.size() <= kMark.size() || comment.substr(0, kMark.size()) != kMark) return false;
  const std::string_view title = without_trailing_blanks(comment.substr(kMark.size()));
  return is(title, kCommentsTitle) || is_group_title_text(title);
}

bool is_indented_comment(std::string_view line) {
  return line.size() >= 3 && line[0] == '\t' && line[1] == '/' && line[2] == '/';
}

OwnLine own_line_kind(std::string_view line, bool after_blank) {
  const std::string_view text = without_trailing_blanks(line);
  if (is(text, kAsteriskLine)) return OwnLine::kBanner;
  constexpr std::string_view kBannerTitle = "// ** ";
  if (text.size() > kBannerTitle.size() && text.substr(0, kBannerTitle.size()) == kBannerTitle) {
    const std::string_view title = text.substr(kBannerTitle.size());
    if (is(title, kStartSection)) return OwnLine::kStartBanner;
    if (is(title, kBindsSection) || is(title, kVariablesSection) || is(title, kAliasesSection) ||
        is(title, kCommandsSection)) {
      return OwnLine::kBanner;
    }
    return OwnLine::kNone;
  }
  if (is(text, kEndMarker)) return OwnLine::kEndMarker;
  // Ordwell ends every line with a blank before CR LF: a title line
  // without it was typed by someone else.
  if (!after_blank || line.back() != ' ') return OwnLine::kNone;
  constexpr std::string_view kTitle = "\t// ";
  if (text.size() <= kTitle.size() || text.substr(0, kTitle.size()) != kTitle) return OwnLine::kNone;
  const std::string_view title = text.substr(kTitle.size());
  if (is(title, kCommentsTitle)) return OwnLine::kCommentsTitle;
  return is_group_title_text(title) ? OwnLine::kGroupTitle : OwnLine::kNone;
}

}  // namespace ordwell
