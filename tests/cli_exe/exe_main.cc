// Runs one case of the ordwell-cli.exe checks in a fresh folder:
//   cli_exe_checks PROGRAM WORK_FOLDER CASE
//   cli_exe_checks --list
#include <cstdio>
#include <cstring>

#include "exe_cases.h"
#include "exe_harness.h"

int main(int argc, char** argv) {
  using namespace cli_exe;
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (int i = 0; i < kCaseCount; ++i) std::printf("%s\n", kCases[i].name);
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: cli_exe_checks PROGRAM WORK_FOLDER CASE | --list\n");
    return 2;
  }
  for (int i = 0; i < kCaseCount; ++i) {
    if (std::strcmp(kCases[i].name, argv[3]) != 0) continue;
    Case c(argv[1], argv[2]);
    kCases[i].run(c);
    if (c.failures() != 0) return 1;
    // CTest reports this code as a skip, not a pass.
    return c.could_not_check() ? kCannotCheck : 0;
  }
  std::fprintf(stderr, "no case %s\n", argv[3]);
  return 2;
}
