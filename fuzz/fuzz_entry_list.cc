// EntryList against the plain model of its rules: keys (one per input line,
// with an optional marker byte as a variable group would see them) go in with
// add_or_replace, the list is sorted with the exchange sort from the byte
// order of the keys, and the visited pairs must equal the model's, in the
// same order. compare_keys is checked value for value on neighbouring keys. Every add carries an origin; the
// replaced values that for_each_replaced reports must be exactly the earlier
// origins of each key, each paired with the origin that won.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/entry_list.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reference.h"

namespace {

using fuzz::printable;
using Replaced = std::vector<std::pair<uint64_t, uint64_t>>;

std::string describe(const fuzz::Pairs& pairs) {
  std::string out;
  for (const auto& p : pairs) out += printable(p.first, 40) + "=" + printable(p.second, 10) + " ";
  return out;
}

std::string describe(const Replaced& replaced) {
  std::string out;
  for (const auto& r : replaced) out += std::to_string(r.first) + "->" + std::to_string(r.second) + " ";
  return out;
}

// Origin 0 stands for "nowhere in particular": such a value has no line to
// name, so replacing it reports nothing. Every other earlier origin of a key
// is reported with the key's last origin.
Replaced model_replaced(const std::map<std::string, std::vector<uint64_t>>& origins) {
  Replaced out;
  for (const auto& key : origins) {
    const std::vector<uint64_t>& seq = key.second;
    for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
      if (seq[i] != 0) out.emplace_back(seq[i], seq.back());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Lines of the input are keys; a NUL inside a line ends the key, as it
  // would end any text the engine stores.
  std::vector<std::string> keys;
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      keys.push_back(current.substr(0, current.find('\0')));
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  keys.push_back(current.substr(0, current.find('\0')));
  // The model sort is quadratic with string compares; keep rounds short.
  if (keys.size() > 400) keys.resize(400);

  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const char* a = keys[i].c_str();
    const char* b = keys[i + 1].c_str();
    FUZZ_CHECK(ordwell::compare_keys(a, b) == fuzz::model_compare_keys(a, b),
               "compare_keys(" + printable(keys[i]) + ", " + printable(keys[i + 1]) + ") = " +
                   std::to_string(ordwell::compare_keys(a, b)) + ", expected " +
                   std::to_string(fuzz::model_compare_keys(a, b)));
  }

  const uint64_t h = fuzz::hash_bytes(data, size);
  const bool no_sort = (h & 7) == 0;

  ordwell::EntryList list;
  fuzz::Pairs model;
  std::map<std::string, std::vector<uint64_t>> origins;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string value = std::to_string(i);
    // Origins as a conversion packs them (line in the high half), with now
    // and then an add from nowhere in particular.
    const uint64_t origin = (h >> (i % 61)) % 5 == 0 ? 0 : (static_cast<uint64_t>(i + 1) << 32) | (i * 7);
    list.add_or_replace(keys[i].c_str(), value.c_str(), origin);
    fuzz::model_add_or_replace(model, keys[i], value);
    origins[keys[i]].push_back(origin);
  }
  FUZZ_CHECK(list.size() == model.size() && list.empty() == model.empty(), "entry count");

  // Sorted twice: every sort starts again from the byte order, so the second
  // gives the first's order even for keys in a cycle.
  for (int pass = 0; pass < 2; ++pass) {
    list.sort_entries(no_sort);
    if (!no_sort) fuzz::model_sort(model);
    fuzz::Pairs seen;
    for (const ordwell::EntryView entry : list) seen.emplace_back(entry.key, entry.value);
    FUZZ_CHECK(seen == model, "pass " + std::to_string(pass) + ": got " + describe(seen) +
                                  "\nexpected " + describe(model));
    // Replacing a value after sorting keeps the key where the sort left it.
    if (!model.empty()) {
      const uint64_t origin = static_cast<uint64_t>(keys.size() + 1 + pass) << 32;
      list.add_or_replace(model.back().first.c_str(), "replaced", origin);
      origins[model.back().first].push_back(origin);
      fuzz::model_add_or_replace(model, model.back().first, "replaced");
    }
  }

  Replaced replaced;
  list.for_each_replaced([&replaced](uint64_t earlier, uint64_t winner) { replaced.emplace_back(earlier, winner); });
  std::sort(replaced.begin(), replaced.end());
  const Replaced expected = model_replaced(origins);
  FUZZ_CHECK(replaced == expected, "replaced values: " + describe(replaced) + "\nexpected " + describe(expected));
  return 0;
}
