// A plain model of reading cfg_options.txt: the file's text and lines as
// model_text.h reads them (UTF-16 and UTF-8 marks; CR LF, LF and CR end
// lines), lines cleaned of blanks and tabs up to the first double quote,
// comments and empty lines skipped, keys lower-cased up to the equals sign,
// the two sections, the key table, a column's minus sign read when it
// stands right before the digits, columns above 1024 read as 1024, the
// intro between the first two quotes (the rest of the line when the second
// is missing, cut to the intro's room), prefixes cut at their first byte at
// or below the blank, and the 50-prefix limit that closes the section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct OptionsSnapshot {
  uint8_t no_sort = 0, seta = 0, no_unbindall = 0, keep_comments = 1;
  int32_t blanks_sets = 30, blanks_aliases = 30, blanks_binds = 20;
  std::string intro;
  std::vector<std::string> prefixes;
  // Written back as read; the model's reader leaves it to the program, so
  // it is not compared.
  std::string game = "auto";
  bool found_section = false;  // an [options] or [prefixes] header was read
  bool has_content = false;    // a byte other than blanks, tabs and line ends
  bool operator==(const OptionsSnapshot& o) const {
    return no_sort == o.no_sort && seta == o.seta && no_unbindall == o.no_unbindall &&
           keep_comments == o.keep_comments &&
           blanks_sets == o.blanks_sets && blanks_aliases == o.blanks_aliases &&
           blanks_binds == o.blanks_binds && intro == o.intro && prefixes == o.prefixes;
  }
};

std::string describe(const OptionsSnapshot& s);

// The settings that reading file gives, starting from the defaults with
// the given intro message and an empty prefix list.
OptionsSnapshot model_load_options(const std::string& file, const std::string& intro_before);

}  // namespace fuzz
