#include "tests/support/sandbox.h"

namespace ordwell_test {

SandboxTest::SandboxTest() {
  ordwell::apply_default_options(settings_);
  ordwell::reset_default_prefixes(settings_.prefixes);
}

std::vector<std::string> SandboxTest::entries(const std::string& sub) const {
  return list_directory(sub.empty() ? dir() : path(sub));
}

void SandboxTest::start_up(const std::string& options_name) {
  settings_ = ordwell::Settings();
  options_path_ = path(options_name);
  settings_.options_path = options_path_;
}

std::vector<std::string> SandboxTest::prefixes() const {
  const ordwell::PrefixList& list = settings_.prefixes;
  return std::vector<std::string>(list.items.begin(), list.items.begin() + list.count);
}

}  // namespace ordwell_test
