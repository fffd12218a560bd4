// A plain model of what a conversion collects: input pieces, dispatch by the
// first token, binds by key category, variables by prefix group with their
// stored form, exec and alias lists, replace-in-place and the exchange sort.
// Built on the scanner models of reference.h, so the fuzz target can compare
// the engine's collections with it after each conversion.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "fuzz/reference.h"

namespace fuzz {

struct ModelState {
  Pairs exec, alias;
  std::array<Pairs, 9> binds;
  std::array<Pairs, 50> groups;
  Pairs others;
  bool prefixes_filled = false;  // the first variable line filled the empty list
};

// Key category (0 Numbers ... 8 Other Keys) of a bind key; lowercases it.
int model_classify(std::string& key);

// Collects one input file into state. prefixes is the list in force; when it
// is empty and a line reaches variable grouping, the built-in list is put in
// it (and state.prefixes_filled set).
void model_collect(const std::string& input, std::vector<std::string>& prefixes, ModelState& state);

// What writing does to the collections: every list that is written is
// sorted (unless no_sort), exec excepted. Prefix groups at positions at or
// beyond the current list's count are not written, so not sorted either.
void model_sort_for_output(ModelState& state, std::size_t prefix_count, bool no_sort);

}  // namespace fuzz
