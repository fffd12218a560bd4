// Checks a written config against the shape every output must have: the
// frame and banners in their order, group titles, line forms and column
// padding (columns above 1024 act as 1024), one " \r\n" line end per line and
// no other CR or LF, bind keys without capitals, variables in the group their
// prefix chooses, Reset Binds exactly when binds were collected. What the
// document should hold (which groups, how many lines each) comes from the
// model run of the same input. Aborts on the first breach.
#pragma once

#include <string>

#include "fuzz/model_collect.h"

namespace fuzz {

struct DocumentFacts {
  // Every entry line reads back as the same entry: names and values hold no
  // double quote, a flag holds no blank and does not begin a comment, every
  // line fits one piece.
  bool reads_back_unchanged = true;
};

DocumentFacts check_document(const std::string& doc, const ModelRun& run, const ModelSettings& settings);

}  // namespace fuzz
