#include "cli/unified_diff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ordwell {
namespace {

// The search for the shortest edit costs (lines of both texts) x (edits):
// beyond this many steps per search the middle is taken as one change
// (configs rewritten from top to bottom, many megabytes of them).
constexpr std::int64_t kMaxSearchSteps = 50'000'000;
constexpr std::int64_t kMinSearchDepth = 64;

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Marks the lines of a that are deleted and of b that are inserted, by
// Myers' O(ND) search for the middle of the shortest edit, in linear space.
class LineDiff {
 public:
  LineDiff(const std::vector<int>& a, const std::vector<int>& b)
      : a_(a), b_(b), deleted_(a.size(), false), inserted_(b.size(), false) {}

  void run() { compare(0, a_.size(), 0, b_.size()); }
  const std::vector<bool>& deleted() const { return deleted_; }
  const std::vector<bool>& inserted() const { return inserted_; }

 private:
  void replace_all(std::size_t a_lo, std::size_t a_hi, std::size_t b_lo, std::size_t b_hi) {
    std::fill(deleted_.begin() + static_cast<std::ptrdiff_t>(a_lo),
              deleted_.begin() + static_cast<std::ptrdiff_t>(a_hi), true);
    std::fill(inserted_.begin() + static_cast<std::ptrdiff_t>(b_lo),
              inserted_.begin() + static_cast<std::ptrdiff_t>(b_hi), true);
  }

  void compare(std::size_t a_lo, std::size_t a_hi, std::size_t b_lo, std::size_t b_hi) {
    while (a_lo < a_hi && b_lo < b_hi && a_[a_lo] == b_[b_lo]) ++a_lo, ++b_lo;
    while (a_lo < a_hi && b_lo < b_hi && a_[a_hi - 1] == b_[b_hi - 1]) --a_hi, --b_hi;
    if (a_lo == a_hi || b_lo == b_hi) {
      replace_all(a_lo, a_hi, b_lo, b_hi);
      return;
    }
    std::size_t x = 0;
    std::size_t y = 0;
    if (!middle(a_lo, a_hi, b_lo, b_hi, x, y)) {
      replace_all(a_lo, a_hi, b_lo, b_hi);
      return;
    }
    compare(a_lo, a_lo + x, b_lo, b_lo + y);
    compare(a_lo + x, a_hi, b_lo + y, b_hi);
  }

  // A point (x, y), relative to the ranges, on a shortest edit path where
  // the searches from both ends meet; false when none was found within the
  // step budget.
  bool middle(std::size_t a_lo, std::size_t a_hi, std::size_t b_lo, std::size_t b_hi,
              std::size_t& split_x, std::size_t& split_y) const {
    const std::int64_t n = static_cast<std::int64_t>(a_hi - a_lo);
    const std::int64_t m = static_cast<std::int64_t>(b_hi - b_lo);
    const std::int64_t depth_limit = std::max(kMinSearchDepth, kMaxSearchSteps / (n + m));
    const std::int64_t max_d = std::min((n + m + 1) / 2, depth_limit);
    const std::int64_t offset = max_d;
    const std::int64_t length = 2 * max_d + 2;
    std::vector<std::int64_t> forward(static_cast<std::size_t>(length), -1);
    std::vector<std::int64_t> backward(static_cast<std::size_t>(length), -1);
    forward[static_cast<std::size_t>(offset + 1)] = 0;
    backward[static_cast<std::size_t>(offset + 1)] = 0;
    const std::int64_t delta = n - m;
    const bool odd = (delta % 2) != 0;
    auto at = [](std::vector<std::int64_t>& v, std::int64_t i) -> std::int64_t& {
      return v[static_cast<std::size_t>(i)];
    };
    auto a_line = [&](std::int64_t i) { return a_[a_lo + static_cast<std::size_t>(i)]; };
    auto b_line = [&](std::int64_t i) { return b_[b_lo + static_cast<std::size_t>(i)]; };
    // Diagonals that ran off the edges are not searched again.
    std::int64_t k1_start = 0, k1_end = 0, k2_start = 0, k2_end = 0;
    for (std::int64_t d = 0; d < max_d; ++d) {
      for (std::int64_t k1 = -d + k1_start; k1 <= d - k1_end; k1 += 2) {
        const std::int64_t k1_at = offset + k1;
        std::int64_t x1 = (k1 == -d || (k1 != d && at(forward, k1_at - 1) < at(forward, k1_at + 1)))
                              ? at(forward, k1_at + 1)
                              : at(forward, k1_at - 1) + 1;
        std::int64_t y1 = x1 - k1;
        while (x1 < n && y1 < m && a_line(x1) == b_line(y1)) ++x1, ++y1;
        at(forward, k1_at) = x1;
        if (x1 > n) {
          k1_end += 2;
        } else if (y1 > m) {
          k1_start += 2;
        } else if (odd) {
          const std::int64_t k2_at = offset + delta - k1;
          if (k2_at >= 0 && k2_at < length && at(backward, k2_at) != -1 &&
              x1 >= n - at(backward, k2_at)) {
            split_x = static_cast<std::size_t>(x1);
            split_y = static_cast<std::size_t>(y1);
            return true;
          }
        }
      }
      for (std::int64_t k2 = -d + k2_start; k2 <= d - k2_end; k2 += 2) {
        const std::int64_t k2_at = offset + k2;
        std::int64_t x2 = (k2 == -d || (k2 != d && at(backward, k2_at - 1) < at(backward, k2_at + 1)))
                              ? at(backward, k2_at + 1)
                              : at(backward, k2_at - 1) + 1;
        std::int64_t y2 = x2 - k2;
        while (x2 < n && y2 < m && a_line(n - x2 - 1) == b_line(m - y2 - 1)) ++x2, ++y2;
        at(backward, k2_at) = x2;
        if (x2 > n) {
          k2_end += 2;
        } else if (y2 > m) {
          k2_start += 2;
        } else if (!odd) {
          const std::int64_t k1_at = offset + delta - k2;
          if (k1_at >= 0 && k1_at < length && at(forward, k1_at) != -1) {
            const std::int64_t x1 = at(forward, k1_at);
            const std::int64_t y1 = offset + x1 - k1_at;
            if (x1 >= n - x2) {
              split_x = static_cast<std::size_t>(x1);
              split_y = static_cast<std::size_t>(y1);
              return true;
            }
          }
        }
      }
    }
    return false;
  }

  const std::vector<int>& a_;
  const std::vector<int>& b_;
  std::vector<bool> deleted_;
  std::vector<bool> inserted_;
};

struct Edit {
  char kind;  // ' ', '-' or '+'
  std::size_t a;  // lines of the old text before this one
  std::size_t b;  // lines of the new text before this one
};

std::string range_text(std::size_t before, std::size_t count) {
  // diff -u: an empty range names the line before it.
  const std::size_t start = count == 0 ? before : before + 1;
  return count == 1 ? std::to_string(start) : std::to_string(start) + "," + std::to_string(count);
}

void put_line(std::string& out, char kind, std::string_view line) {
  out += kind;
  out.append(line.data(), line.size());
  if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::string unified_diff(std::string_view old_text, std::string_view new_text,
                         const std::string& old_label, const std::string& new_label) {
  if (old_text == new_text) return std::string();
  const std::vector<std::string_view> old_lines = split_lines(old_text);
  const std::vector<std::string_view> new_lines = split_lines(new_text);
  // Each distinct line gets a number, so that the search compares numbers.
  std::unordered_map<std::string_view, int> ids;
  auto numbered = [&ids](const std::vector<std::string_view>& lines) {
    std::vector<int> out;
    out.reserve(lines.size());
    for (std::string_view line : lines) {
      out.push_back(ids.emplace(line, static_cast<int>(ids.size())).first->second);
    }
    return out;
  };
  const std::vector<int> a = numbered(old_lines);
  const std::vector<int> b = numbered(new_lines);
  LineDiff diff(a, b);
  diff.run();

  std::vector<Edit> edits;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && !diff.deleted()[i] && !diff.inserted()[j]) {
      edits.push_back({' ', i++, j++});
      continue;
    }
    while (i < a.size() && diff.deleted()[i]) edits.push_back({'-', i++, j});
    while (j < b.size() && diff.inserted()[j]) edits.push_back({'+', i, j++});
  }

  std::string out = "--- " + old_label + "\n+++ " + new_label + "\n";
  std::size_t next = 0;
  while (next < edits.size()) {
    while (next < edits.size() && edits[next].kind == ' ') ++next;
    if (next == edits.size()) break;
    // A hunk: its first change, then every change whose gap to the last one
    // holds at most twice the context.
    const std::size_t first = next;
    std::size_t last = next;
    for (std::size_t k = next + 1; k < edits.size() && k - last <= 2 * kDiffContextLines + 1; ++k) {
      if (edits[k].kind != ' ') last = k;
    }
    const std::size_t begin = first >= kDiffContextLines ? first - kDiffContextLines : 0;
    const std::size_t end = std::min(edits.size(), last + 1 + kDiffContextLines);
    std::size_t old_count = 0;
    std::size_t new_count = 0;
    for (std::size_t k = begin; k < end; ++k) {
      if (edits[k].kind != '+') ++old_count;
      if (edits[k].kind != '-') ++new_count;
    }
    out += "@@ -" + range_text(edits[begin].a, old_count) + " +" + range_text(edits[begin].b, new_count) +
           " @@\n";
    for (std::size_t k = begin; k < end; ++k) {
      const Edit& e = edits[k];
      put_line(out, e.kind, e.kind == '+' ? new_lines[e.b] : old_lines[e.a]);
    }
    next = end;
  }
  return out;
}

}  // namespace ordwell
