/*
 * Builds the shared run fixture: settings take default options and prefixes, and helpers list
 * sandbox folders and start runs that report only success.
 */
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {

RunsTest::RunsTest() {
  ordwell::apply_default_options(settings_);
  ordwell::reset_default_prefixes(settings_.prefixes);
}

Names RunsTest::entries(const std::string& sub) const {
  return ordwell_test::list_directory(sub.empty() ? dir() : path(sub));
}

// Writes go through the system writer; only the outcome's success flag is returned, so its notes
// are dropped.
bool RunsTest::run(const ordwell::RunRequest& request, ordwell::FileReader& reader) {
  return ordwell::tidy_config(request, settings_, log_, ordwell::system_file_writer(), reader)
      .success;
}

bool RunsTest::convert(const std::string& input, const std::string& output,
                       ordwell::FileReader& reader) {
  ordwell::RunRequest request;
  request.input = input;
  request.output = output;
  return run(request, reader);
}

}  // namespace ordwell_runs_test
