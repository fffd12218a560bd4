/*
 * Points each test's settings record at cfg_options.txt inside its own temporary directory, and
 * rebuilds that record on restart.
 */
#include "tests/options/options_fixture.h"

namespace ordwell_test {

OptionsTest::OptionsTest() : options_path_(dir_.path("cfg_options.txt")) {
  settings_.options_path = options_path_;
}

std::vector<std::string> OptionsTest::prefixes() const {
  const ordwell::PrefixList& list = settings_.prefixes;
  return std::vector<std::string>(list.items.begin(), list.items.begin() + list.count);
}

void OptionsTest::restart() {
  // Assigning a fresh record replaces options_path as well, so it is set again after.
  settings_ = ordwell::Settings();
  settings_.options_path = options_path_;
}

}  // namespace ordwell_test
