// Checks a written config against the shape every output must have: the
// frame and banners in their order, group titles, line forms and column
// padding, one " \r\n" line end per line (a raw LF taken from the input is
// allowed only where the input could carry one), bind keys without capitals,
// variables in the group their prefix chooses. Aborts on the first breach.
#pragma once

#include <string>

namespace fuzz {

struct DocumentFacts {
  // Every entry line reads back as the same entry: names and values hold no
  // double quote, no raw LF, a flag holds no blank, every line fits one read.
  bool reads_back_unchanged = true;
};

// Uses the current Settings and the engine's seen flags, so call it right
// after the conversion that wrote doc. When the prefix list changed since
// an earlier conversion, groups hold entries that the old list placed
// there, so a variable's group is not checked against its name.
DocumentFacts check_document(const std::string& doc, bool prefixes_changed = false);

}  // namespace fuzz
