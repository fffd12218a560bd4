#include "engine/exchange_replay.h"

#include <algorithm>
#include <utility>

namespace ordwell {
namespace {

// How the exchange sort moves, seen from place p. The key at p is held while
// q walks every other place; whenever the key at q sorts after the held one,
// the two change places. So the held key is dropped at the first place whose
// key sorts after it, and that key is held instead; if the next place's key
// sorts after that one, it is taken too, and so on: along a run of places
// where each key sorts after the one before, the held key goes in at the
// start, the run moves up one place and the run's last key is held. The next
// exchange is at the first place after the run whose key sorts after the new
// held key. In the end the held key goes to p.
//
// So each place costs one search for a key that sorts after the held one,
// one search for the end of a run, and one move of a run, per run met. On an
// ordered sequence that is one run. The sequence lives in a treap (a
// balanced tree by position) whose subtrees know their highest ranks and
// whether they hold the end of a run, which makes each of these steps
// logarithmic.
class Replay {
 public:
  explicit Replay(const std::vector<RankedKey>& keys) : keys_(keys), nodes_(keys.size() + 1) {
    uint32_t seed = 0x9E3779B9u;
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      nodes_[i].priority = seed;
      nodes_[i].key = static_cast<uint32_t>(i - 1);
    }
  }

  // The keys in their start order, as one tree.
  void build() {
    root_ = 0;
    for (uint32_t i = 1; i < nodes_.size(); ++i) {
      nodes_[i].run_end = i + 1 == nodes_.size() || !after(i, i + 1);
      pull(i);
      root_ = merge(root_, i);
    }
  }

  // One place of the exchange sort; returns the number of runs met.
  std::size_t place(std::size_t p) {
    auto [left, rest] = split(root_, p);
    auto [held_node, right] = split(rest, 1);
    if (left != 0) set_last_run_end(left, right == 0 || !after(last(left), first(right)));
    root_ = merge(left, right);

    uint32_t held = nodes_[held_node].key;
    std::size_t runs = 0;
    for (std::size_t from = 0;;) {
      const int64_t start = find_after(root_, from, held);
      if (start < 0) break;
      const std::size_t i = static_cast<std::size_t>(start);
      const std::size_t k = find_run_end(root_, i);
      ++runs;
      // [0, i) a, [i, k) b, k c, (k, end) d: the held key goes in at i, b
      // moves up, c's key is held next.
      auto [a, bcd] = split(root_, i);
      auto [b, cd] = split(bcd, k - i);
      auto [c, d] = split(cd, 1);
      const uint32_t taken = nodes_[c].key;
      nodes_[c].key = held;
      const uint32_t after_c = b != 0 ? first(b) : d != 0 ? first(d) : 0;
      nodes_[c].run_end = after_c == 0 || !after_key(held, nodes_[after_c].key);
      pull(c);
      if (a != 0) set_last_run_end(a, !after_key(nodes_[last(a)].key, held));
      if (b != 0) set_last_run_end(b, d == 0 || !after(last(b), first(d)));
      root_ = merge(merge(a, c), merge(b, d));
      held = taken;
      from = k + 1;
    }

    auto [l, r] = split(root_, p);
    nodes_[held_node].key = held;
    nodes_[held_node].left = nodes_[held_node].right = 0;
    nodes_[held_node].run_end = r == 0 || !after_key(held, nodes_[first(r)].key);
    pull(held_node);
    if (l != 0) set_last_run_end(l, !after_key(nodes_[last(l)].key, held));
    root_ = merge(merge(l, held_node), r);
    return runs;
  }

  void keys_in_order(std::vector<uint32_t>& out) const {
    out.clear();
    // In-order walk without recursion.
    std::vector<uint32_t> stack;
    uint32_t t = root_;
    while (t != 0 || !stack.empty()) {
      while (t != 0) {
        stack.push_back(t);
        t = nodes_[t].left;
      }
      t = stack.back();
      stack.pop_back();
      out.push_back(nodes_[t].key);
      t = nodes_[t].right;
    }
  }

 private:
  struct Node {
    uint32_t left = 0, right = 0, size = 1, priority = 0, key = 0;
    bool run_end = false;      // the next key does not sort after this one
    bool any_run_end = false;  // ... for some node of the subtree
    int64_t top_byte = -1;     // highest byte rank of the subtree
    int64_t top_plain = -1;    // ... of its keys without a number
    int64_t top_level = -1;    // highest level rank of its numbered keys
  };

  // Does key x sort after key y?
  bool after_key(uint32_t y, uint32_t x) const {
    const RankedKey& a = keys_[x];
    const RankedKey& b = keys_[y];
    return a.numbered && b.numbered ? a.level_rank > b.level_rank : a.byte_rank > b.byte_rank;
  }
  // Does node x's key sort after node y's?
  bool after(uint32_t y, uint32_t x) const { return after_key(nodes_[y].key, nodes_[x].key); }

  // Could some key of subtree t sort after key held?
  bool holds_after(uint32_t t, uint32_t held) const {
    const Node& n = nodes_[t];
    const RankedKey& h = keys_[held];
    if (!h.numbered) return n.top_byte > h.byte_rank;
    return n.top_plain > h.byte_rank || n.top_level > h.level_rank;
  }

  uint32_t size(uint32_t t) const { return t == 0 ? 0 : nodes_[t].size; }

  void pull(uint32_t t) {
    Node& n = nodes_[t];
    const RankedKey& k = keys_[n.key];
    n.size = 1 + size(n.left) + size(n.right);
    n.any_run_end = n.run_end;
    n.top_byte = k.byte_rank;
    n.top_plain = k.numbered ? -1 : static_cast<int64_t>(k.byte_rank);
    n.top_level = k.numbered ? static_cast<int64_t>(k.level_rank) : -1;
    for (uint32_t c : {n.left, n.right}) {
      if (c == 0) continue;
      const Node& m = nodes_[c];
      n.any_run_end = n.any_run_end || m.any_run_end;
      n.top_byte = std::max(n.top_byte, m.top_byte);
      n.top_plain = std::max(n.top_plain, m.top_plain);
      n.top_level = std::max(n.top_level, m.top_level);
    }
  }

  uint32_t merge(uint32_t a, uint32_t b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (nodes_[a].priority > nodes_[b].priority) {
      nodes_[a].right = merge(nodes_[a].right, b);
      pull(a);
      return a;
    }
    nodes_[b].left = merge(a, nodes_[b].left);
    pull(b);
    return b;
  }

  // The first count keys of t, and the rest.
  std::pair<uint32_t, uint32_t> split(uint32_t t, std::size_t count) {
    if (t == 0) return {0, 0};
    if (size(nodes_[t].left) >= count) {
      auto [l, r] = split(nodes_[t].left, count);
      nodes_[t].left = r;
      pull(t);
      return {l, t};
    }
    auto [l, r] = split(nodes_[t].right, count - size(nodes_[t].left) - 1);
    nodes_[t].right = l;
    pull(t);
    return {t, r};
  }

  uint32_t first(uint32_t t) const {
    while (nodes_[t].left != 0) t = nodes_[t].left;
    return t;
  }
  uint32_t last(uint32_t t) const {
    while (nodes_[t].right != 0) t = nodes_[t].right;
    return t;
  }
  void set_last_run_end(uint32_t t, bool value) {
    if (nodes_[t].right != 0) {
      set_last_run_end(nodes_[t].right, value);
    } else {
      nodes_[t].run_end = value;
    }
    pull(t);
  }

  // The first place at or after from whose key sorts after held; -1 if none.
  int64_t find_after(uint32_t t, std::size_t from, uint32_t held) const {
    if (t == 0 || !holds_after(t, held)) return -1;
    const Node& n = nodes_[t];
    const std::size_t here = size(n.left);
    if (from < here) {
      const int64_t found = find_after(n.left, from, held);
      if (found >= 0) return found;
    }
    if (from <= here && after_key(held, n.key)) return static_cast<int64_t>(here);
    const int64_t found = find_after(n.right, from > here ? from - here - 1 : 0, held);
    return found < 0 ? -1 : static_cast<int64_t>(here + 1) + found;
  }

  // The first place at or after from that ends a run (the last place does).
  std::size_t find_run_end(uint32_t t, std::size_t from) const {
    const int64_t found = find_run_end_in(t, from);
    return static_cast<std::size_t>(found);
  }
  int64_t find_run_end_in(uint32_t t, std::size_t from) const {
    if (t == 0 || !nodes_[t].any_run_end) return -1;
    const Node& n = nodes_[t];
    const std::size_t here = size(n.left);
    if (from < here) {
      const int64_t found = find_run_end_in(n.left, from);
      if (found >= 0) return found;
    }
    if (from <= here && n.run_end) return static_cast<int64_t>(here);
    const int64_t found = find_run_end_in(n.right, from > here ? from - here - 1 : 0);
    return found < 0 ? -1 : static_cast<int64_t>(here + 1) + found;
  }

  const std::vector<RankedKey>& keys_;
  std::vector<Node> nodes_;  // node i + 1 starts with key i; 0 is no node
  uint32_t root_ = 0;
};

// A run costs about as much as 2,000 comparisons (a few splits and merges
// of the tree, measured); a place of the plain procedure costs n - 1.
constexpr std::size_t kComparisonsPerRun = 2048;
// Places replayed before the runs per place are judged: the first places
// meet more runs than the later ones.
constexpr std::size_t kTrialPlaces = 256;

bool plain_exchange(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order, std::size_t from,
                    SortProgress& progress, bool report) {
  const std::size_t n = order.size();
  const auto after = [&keys](uint32_t y, uint32_t x) {
    const RankedKey& a = keys[x];
    const RankedKey& b = keys[y];
    return a.numbered && b.numbered ? a.level_rank > b.level_rank : a.byte_rank > b.byte_rank;
  };
  for (std::size_t p = from; p < n; ++p) {
    if (report && p % kSortProgressStep == 0 && !progress.keep_going(p, n)) return false;
    for (std::size_t q = 0; q < n; ++q) {
      if (q != p && after(order[p], order[q])) std::swap(order[p], order[q]);
    }
  }
  return true;
}

}  // namespace

bool ranked_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                          SortProgress& progress) {
  const std::size_t n = keys.size();
  const bool report = n >= kSortProgressFrom;
  order.resize(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
  if (!plain_exchange(keys, order, 0, progress, report)) return false;
  if (report) progress.keep_going(n, n);
  return true;
}

bool replay_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                          SortProgress& progress) {
  const std::size_t n = keys.size();
  const bool report = n >= kSortProgressFrom;
  Replay replay(keys);
  replay.build();
  std::size_t runs = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (report && p % kSortProgressStep == 0 && !progress.keep_going(p, n)) return false;
    runs += replay.place(p);
    if (p + 1 >= kTrialPlaces && runs * kComparisonsPerRun > (p + 1) * n) {
      // Out of order in too many places: comparing every pair is cheaper.
      replay.keys_in_order(order);
      if (!plain_exchange(keys, order, p + 1, progress, report)) return false;
      if (report) progress.keep_going(n, n);
      return true;
    }
  }
  replay.keys_in_order(order);
  if (report) progress.keep_going(n, n);
  return true;
}

}  // namespace ordwell
