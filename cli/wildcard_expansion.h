// "*" and "?" in FILE names on Windows, where no shell expands them: the
// names of a folder that match the last part of the pattern, as the C
// runtime's wildcard option gives them, in a stable order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace ordwell {

// The names held by a folder. folder is as the pattern spells it, with its
// trailing separator ("sub\", "C:", or "" for the current folder).
class FolderLister {
 public:
  virtual ~FolderLister() = default;
  // False when the folder cannot be listed.
  virtual bool list(const std::string& folder, std::vector<std::string>& names) const = 0;
};

#ifdef _WIN32
// The system's folders, through FindFirstFile.
const FolderLister& system_folder_lister();
#endif

// True when the file name matches pattern: "*" any run of characters, "?" one
// character (one UTF-8 sequence), anything else itself; ASCII letters match
// in either case, as Windows names do.
bool file_name_matches(std::string_view name, std::string_view pattern);

// The files that pattern names: its folder part is kept as written, only
// the last part may hold wildcards. "." and ".." never match. The names come
// sorted without regard to case; when none matches (or the folder part
// holds wildcards, or the folder cannot be listed) the pattern is returned
// as it is, so that the run reports it like any missing file.
std::vector<std::string> expand_pattern(const std::string& pattern, const FolderLister& lister);

// expand_pattern over a lister, for parse_arguments.
class FolderWildcards : public WildcardExpander {
 public:
  explicit FolderWildcards(const FolderLister& lister) : lister_(lister) {}
  std::vector<std::string> expand(const std::string& pattern) const override {
    return expand_pattern(pattern, lister_);
  }

 private:
  const FolderLister& lister_;
};

}  // namespace ordwell
