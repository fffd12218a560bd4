#include "tests/support/sandbox.h"

namespace ordwell_test {

SandboxTest::SandboxTest() {
  ordwell::apply_default_options(settings_);
  ordwell::reset_default_prefixes(settings_.prefixes);
}

std::vector<std::string> SandboxTest::entries(const std::string& sub) const {
  return list_directory(sub.empty() ? dir() : path(sub));
}

void SandboxTest::use_options_file(const std::string& name) {
  options_path_ = path(name);
  settings_.options_path = options_path_;
}

void SandboxTest::start_up(const std::string& options_name) {
  settings_ = ordwell::Settings();
  use_options_file(options_name);
}

std::vector<std::string> SandboxTest::prefixes() const {
  const ordwell::PrefixList& list = settings_.prefixes;
  return std::vector<std::string>(list.items.begin(), list.items.begin() + list.count);
}

}  // namespace ordwell_test
