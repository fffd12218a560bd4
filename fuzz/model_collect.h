// A plain model of one conversion: the input's text and lines
// (model_text.h), pieces of at most 4677 bytes, dispatch by the first token
// with the command words read without case, binds by key category,
// variables by prefix group with their stored form (an empty quoted value
// kept), exec and alias lists, replace-in-place, the exchange sort, the
// notes, and the written document. Built on the scanner models of
// reference.h, so the fuzz target can compare the engine's collections,
// notes and output with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/reference.h"

namespace fuzz {

struct ModelSettings {
  bool no_sort = false, seta = false, no_unbindall = false;
  int32_t blanks_sets = 30, blanks_binds = 20, blanks_aliases = 30;
  std::string intro;
  std::vector<std::string> prefixes;  // as the settings hold them; may be empty
};

struct ModelNote {
  uint32_t line = 0;
  std::string kind;  // "dropped", "several commands", "words ignored", "replaced"
  std::string text;  // the whole line, without its line end
  uint32_t by_line = 0;
  bool operator<(const ModelNote& o) const;
  bool operator==(const ModelNote& o) const;
};

// One collection: its pairs in list order, and for each key the lines that
// set it, in input order.
struct ModelList {
  Pairs pairs;
  std::map<std::string, std::vector<uint32_t>> lines;
};

constexpr std::size_t kModelCategories = 9;
constexpr std::size_t kModelGroups = 50;

struct ModelRun {
  ModelList exec, alias;
  std::array<ModelList, kModelCategories> binds;
  std::array<ModelList, kModelGroups> groups;
  ModelList others;
  std::vector<std::string> prefixes;  // the list in force
  bool used_default_prefixes = false;
  bool any_bind = false;
  std::vector<std::string> lines;  // the input's lines
  bool only_blank_and_comment_lines = true;
  std::vector<ModelNote> notes;  // sorted
};

// Key category (0 Numbers ... 8 Other Keys) of a bind key; lowercases it.
int model_classify(std::string& key);

// Everything a conversion of bytes collects and notes, every written list
// already sorted (unless no_sort).
ModelRun model_convert(const std::string& bytes, const ModelSettings& settings);

// The document that the conversion writes.
std::string model_document(const ModelRun& run, const ModelSettings& settings);

// "[line] kind: text (by N)", for reports.
std::string describe_notes(const std::vector<ModelNote>& notes);

}  // namespace fuzz
