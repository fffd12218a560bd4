// The GUI test driver: a console program that runs under Wine beside
// ordwell.exe.
//
// Usage: ordwell_gui_tests --program PATH --fixtures DIR [--list] [CASE...]
// PATH is the ordwell.exe to test and DIR the prepared inputs and expected
// outputs, both as Windows paths. Without CASE every case runs. The exit
// status is 1 when a case failed, kAllSkippedExit when every case run was
// skipped, 0 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gui/gui_registry.h"

int main(int argc, char** argv) {
  std::string program;
  std::string fixtures;
  bool list = false;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (arg == "--fixtures" && i + 1 < argc) {
      fixtures = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else {
      wanted.push_back(arg);
    }
  }
  auto& tests = gui::registered_tests();
  if (list) {
    for (const auto& test : tests) std::printf("%s\n", test.name);
    return 0;
  }
  if (program.empty()) {
    std::fprintf(stderr, "usage: ordwell_gui_tests --program PATH --fixtures DIR [CASE...]\n");
    return 2;
  }
  gui::set_environment(program, fixtures);

  int run = 0;
  int failed = 0;
  int skipped = 0;
  for (const auto& name : wanted) {
    bool known = false;
    for (const auto& test : tests) known = known || name == test.name;
    if (!known) {
      std::printf("unknown case: %s\n", name.c_str());
      ++failed;
    }
  }
  for (const auto& test : tests) {
    if (!wanted.empty()) {
      bool chosen = false;
      for (const auto& name : wanted) chosen = chosen || name == test.name;
      if (!chosen) continue;
    }
    std::printf("[ RUN  ] %s\n", test.name);
    std::fflush(stdout);
    const DWORD start = GetTickCount();
    bool skip = false;
    try {
      test.function();
    } catch (const gui::TestAbort&) {
      // Already reported by GUI_REQUIRE.
    } catch (const gui::TestSkip&) {
      skip = true;  // the reason is already noted
    }
    const int failures = gui::take_failures();
    ++run;
    const char* result = " OK ";
    if (failures > 0) {
      ++failed;
      result = "FAIL";
    } else if (skip) {
      ++skipped;
      result = "SKIP";
    }
    std::printf("[ %s ] %s (%lu ms)\n", result, test.name,
                static_cast<unsigned long>(GetTickCount() - start));
    std::fflush(stdout);
  }
  std::printf("%d case(s) run, %d failed, %d skipped\n", run, failed, skipped);
  if (failed > 0) return 1;
  return run > 0 && skipped == run ? gui::kAllSkippedExit : 0;
}
