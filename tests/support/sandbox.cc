/*
 * Sets up and drives one test's fixture. Construction gives settings_ the default options and
 * built-in prefixes, and start_up swaps them for a default-constructed record. use_options_file
 * points options_path_ and the record at a file in the temporary directory. run hands the record
 * and log_ to tidy_config, and convert builds a plain file-to-file request for run.
 */
#include "tests/support/sandbox.h"

namespace ordwell_test {

SandboxTest::SandboxTest() {
  ordwell::apply_default_options(settings_);
  ordwell::reset_default_prefixes(settings_.prefixes);
}

std::vector<std::string> SandboxTest::entries(const std::string& sub) const {
  return list_directory(sub.empty() ? dir() : path(sub));
}

bool SandboxTest::run(const ordwell::RunRequest& request, ordwell::FileWriter& writer,
                      ordwell::FileReader& reader) {
  return ordwell::tidy_config(request, settings_, log_, writer, reader).success;
}

bool SandboxTest::convert(const std::string& input, const std::string& output,
                          ordwell::FileWriter& writer) {
  ordwell::RunRequest request;
  request.input = input;
  request.output = output;
  return run(request, writer);
}

void SandboxTest::use_options_file(const std::string& name) {
  options_path_ = path(name);
  settings_.options_path = options_path_;
}

void SandboxTest::start_up(const std::string& options_name) {
  // The reset comes first because assigning a fresh Settings afterwards would also clear the
  // options path just set.
  settings_ = ordwell::Settings();
  use_options_file(options_name);
}

std::vector<std::string> SandboxTest::prefixes() const {
  const ordwell::PrefixList& list = settings_.prefixes;
  // Only the first count items belong to the list; the rest of items is ignored.
  return std::vector<std::string>(list.items.begin(), list.items.begin() + list.count);
}

}  // namespace ordwell_test
