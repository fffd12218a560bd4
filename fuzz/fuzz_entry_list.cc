// EntryList against the plain model of its rules: keys (one per input line,
// with an optional marker byte as a variable group would see them) go in with
// add_or_replace, the list is sorted with the exchange sort, and the visited
// pairs must equal the model's, in the same order. compare_keys is checked
// value for value on neighbouring keys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/entry_list.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reference.h"
#include "options/settings.h"

namespace {

using fuzz::printable;

void collect(const char* key, const char* value, void* context) {
  static_cast<fuzz::Pairs*>(context)->emplace_back(key, value);
}

std::string describe(const fuzz::Pairs& pairs) {
  std::string out;
  for (const auto& p : pairs) out += printable(p.first, 40) + "=" + printable(p.second, 10) + " ";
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

  uint64_t h = fuzz::hash_bytes(data, size);
  ordwell::settings().no_sort = (h & 7) == 0 ? 1 : 0;

  ordwell::EntryList list;
  fuzz::Pairs model;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string value = std::to_string(i);
    list.add_or_replace(keys[i].c_str(), value.c_str());
    fuzz::model_add_or_replace(model, keys[i], value);
  }
  FUZZ_CHECK(list.size() == model.size(), "entry count");

  // Sorted twice: the second pass starts from the first one's order, as a
  // second conversion in the same run does.
  for (int pass = 0; pass < 2; ++pass) {
    list.sort_entries();
    if (ordwell::settings().no_sort == 0) fuzz::model_sort(model);
    fuzz::Pairs seen;
    list.for_each(collect, &seen);
    FUZZ_CHECK(seen == model, "pass " + std::to_string(pass) + ": got " + describe(seen) +
                                  "\nexpected " + describe(model));
    // Replacing a value after sorting keeps the key where the sort left it.
    if (!model.empty()) {
      list.add_or_replace(model.back().first.c_str(), "replaced");
      fuzz::model_add_or_replace(model, model.back().first, "replaced");
    }
  }
  ordwell::settings().no_sort = 0;
  return 0;
}
