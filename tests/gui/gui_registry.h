// What the driver's main needs of the harness beyond gui_test.h.
#pragma once

#include <string>
#include <vector>

#include "tests/gui/gui_test.h"

namespace gui {

// The driver's exit status when every case it ran was skipped; CTest
// counts a test that ends with it as skipped (SKIP_RETURN_CODE).
constexpr int kAllSkippedExit = 77;

struct TestCase {
  const char* name;
  TestFunction function;
};

std::vector<TestCase>& registered_tests();
// Failures recorded since the last call.
int take_failures();
void set_environment(const std::string& program, const std::string& fixtures);

}  // namespace gui
