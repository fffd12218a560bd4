// The cases of the ordwell-cli.exe checks, one CTest test each.
#pragma once

namespace cli_exe {

class Case;

struct CaseEntry {
  const char* name;
  void (*run)(Case& c);
};

extern const CaseEntry kCases[];
extern const int kCaseCount;

}  // namespace cli_exe
