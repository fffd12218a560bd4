// A whole conversion of an arbitrary input file, then a second conversion of
// its output in the same process state (as a second Generate would). Both
// outputs must have the document's shape (document_check.h), the run must
// report exactly the success messages, and no temporary file may be left.
// When every entry of the first output reads back unchanged, the second
// output holds the same lines (in the same order when sorting is off),
// because its entries only replace themselves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "engine/convert.h"
#include "engine/variables.h"
#include "engine/binds.h"
#include "fuzz/document_check.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_collect.h"
#include "options/settings.h"

namespace {

using fuzz::printable;

// Settings picked from the input's hash, so seed configs keep every byte.
void choose_settings(uint64_t h) {
  static const int32_t kColumns[] = {30, 20, 0, -3, 1, 12, 30, 20};
  static const char* const kIntros[] = {nullptr, "", "Made by hand // with \"quotes\"", "  tabs\tand blanks  "};
  static const char* const kPrefixes[] = {"r_", "", "cg_draw", "cg_", "Set", "bind"};

  ordwell::reset_engine_state();
  ordwell::reset_settings();
  ordwell::Settings& s = ordwell::settings();
  s.no_sort = (h >> 0) & 1;
  s.seta = (h >> 1) & 1;
  s.no_unbindall = (h >> 2) & 1;
  s.blanks_sets = kColumns[(h >> 3) & 7];
  s.blanks_binds = kColumns[(h >> 6) & 7];
  s.blanks_aliases = kColumns[(h >> 9) & 7];
  if (const char* intro = kIntros[(h >> 12) & 3]) std::strcpy(s.intro_msg, intro);
  switch ((h >> 14) & 3) {
    case 0:  // left empty: the first variable line fills in the built-in list
      break;
    case 1:  // a hand-made list, an empty prefix (matches every name) included
      for (const char* p : kPrefixes) {
        char copy[16];
        std::strcpy(copy, p);
        ordwell::add_prefix(copy);
      }
      break;
    default:
      ordwell::reset_default_prefixes();
      break;
  }
}

// Runs one conversion and checks what it reported.
void convert(const std::string& input, const std::string& output) {
  const bool prefixes_were_empty = ordwell::settings().prefixes.count == 0;
  fuzz::RecordingLog log;
  std::vector<char> path(output.begin(), output.end());
  path.resize(std::max<std::size_t>(path.size() + 1, ordwell::kOutputPathSize), '\0');
  bool ok = ordwell::convert_config(input.c_str(), path.data(), path.size());

  std::string got = log.joined();
  const std::string filled = "\r\nFailed to load prefixes, using default...";
  std::string want = "Openning files...Done.\r\nReading from config...";
  if (got.find(filled) != std::string::npos) {
    FUZZ_CHECK(prefixes_were_empty, "prefixes filled in although the list was set");
    want += filled;
  }
  const bool filled_now = got.find(filled) != std::string::npos;
  if (prefixes_were_empty) {
    FUZZ_CHECK(ordwell::settings().prefixes.count == (filled_now ? ordwell::kBuiltInPrefixCount : 0),
               "prefix list after a conversion that started without one");
  }
  want += "Done.\r\nWriting to config...Done.\r\nClosing files...Done. Success!\r\n";
  FUZZ_CHECK(ok && got == want, "log of a conversion: " + printable(got));
}

void collect(const char* key, const char* value, void* context) {
  static_cast<fuzz::Pairs*>(context)->emplace_back(key, value);
}

void expect_list(const ordwell::EntryList& list, const fuzz::Pairs& model, const std::string& what) {
  fuzz::Pairs seen;
  list.for_each(collect, &seen);
  if (seen == model) return;
  std::string detail = what + ": engine has";
  for (const auto& p : seen) detail += " [" + printable(p.first, 60) + "=" + printable(p.second, 60) + "]";
  detail += "\nexpected";
  for (const auto& p : model) detail += " [" + printable(p.first, 60) + "=" + printable(p.second, 60) + "]";
  FUZZ_CHECK(false, detail);
}

// The engine's collections after a conversion equal the model's.
void expect_state(const fuzz::ModelState& model, const std::vector<std::string>& model_prefixes) {
  const ordwell::PrefixList& prefixes = ordwell::settings().prefixes;
  FUZZ_CHECK(static_cast<std::size_t>(prefixes.count) == model_prefixes.size(), "prefix count");
  for (std::size_t i = 0; i < model_prefixes.size(); ++i) {
    FUZZ_CHECK(prefixes.items[i] == model_prefixes[i], "prefix " + std::to_string(i));
  }
  expect_list(ordwell::convert_state().exec_list, model.exec, "exec list");
  expect_list(ordwell::convert_state().alias_list, model.alias, "alias list");
  for (std::size_t c = 0; c < model.binds.size(); ++c) {
    expect_list(ordwell::bind_state().lists[c], model.binds[c], "bind category " + std::to_string(c));
  }
  for (std::size_t i = 0; i < model.groups.size(); ++i) {
    expect_list(ordwell::variable_state().groups[i], model.groups[i], "variable group " + std::to_string(i));
  }
  expect_list(ordwell::variable_state().others, model.others, "Set Others");
}

std::vector<std::string> split_at_line_ends(const std::string& doc) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = doc.find(" \r\n", start)) != std::string::npos) {
    lines.push_back(doc.substr(start, end - start));
    start = end + 3;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The sort is quadratic by design: thousands of distinct keys only slow
  // the search down (and could pass the time limit), so such inputs are
  // left out. Real configs have a few hundred lines.
  if (size > 64 * 1024) return 0;
  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < size; ++i) line_ends += data[i] == '\n' || data[i] == '\r';
  if (line_ends > 3000) return 0;
  choose_settings(fuzz::hash_bytes(data, size));
  const std::string dir = fuzz::scratch_dir();
  const std::string input = dir + "/in.cfg";
  const std::string first = dir + "/first.cfg";
  const std::string second = dir + "/second.cfg";
  fuzz::write_file(input, data, size);

  const ordwell::PrefixList& prefixes = ordwell::settings().prefixes;
  std::vector<std::string> model_prefixes(prefixes.items.begin(), prefixes.items.begin() + prefixes.count);
  fuzz::ModelState model;
  const bool no_sort = ordwell::settings().no_sort != 0;

  convert(input, first);
  fuzz::model_collect(std::string(reinterpret_cast<const char*>(data), size), model_prefixes, model);
  fuzz::model_sort_for_output(model, model_prefixes.size(), no_sort);
  expect_state(model, model_prefixes);
  std::string first_doc = fuzz::read_file(first);
  fuzz::DocumentFacts facts = fuzz::check_document(first_doc);

  // Now and then the prefix list changes between the two runs, as the
  // Options dialog may do: groups stay tied to positions.
  const bool change_prefixes = (fuzz::hash_bytes(data, size) >> 20) % 5 == 0;
  if (change_prefixes) {
    static const char* const kNewList[] = {"r_", "cg_", "s", "bind"};
    ordwell::clear_prefixes();
    model_prefixes.clear();
    for (const char* p : kNewList) {
      char copy[8];
      std::strcpy(copy, p);
      ordwell::add_prefix(copy);
      model_prefixes.emplace_back(p);
    }
  }

  convert(first, second);
  fuzz::model_collect(first_doc, model_prefixes, model);
  fuzz::model_sort_for_output(model, model_prefixes.size(), no_sort);
  expect_state(model, model_prefixes);
  std::string second_doc = fuzz::read_file(second);
  fuzz::check_document(second_doc, change_prefixes);

  std::vector<std::string> files = fuzz::list_dir(dir);
  FUZZ_CHECK((files == std::vector<std::string>{"first.cfg", "in.cfg", "second.cfg"}),
             "files left in the output directory");

  if (facts.reads_back_unchanged && !change_prefixes) {
    if (ordwell::settings().no_sort) {
      FUZZ_CHECK(second_doc == first_doc, "second output differs:\n" + printable(first_doc, 2000) +
                                              "\n---\n" + printable(second_doc, 2000));
    } else {
      std::vector<std::string> a = split_at_line_ends(first_doc), b = split_at_line_ends(second_doc);
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      FUZZ_CHECK(a == b, "second output holds other lines:\n" + printable(first_doc, 2000) +
                             "\n---\n" + printable(second_doc, 2000));
    }
  }
  fuzz::empty_dir(dir);
  return 0;
}
