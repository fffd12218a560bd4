#include "options_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/format_temp.h"
#include "engine/convert.h"
#include "engine/output_file.h"
#include "options/settings.h"

namespace ordwell_test {

namespace fs = std::filesystem;

void OptionsTest::SetUp() {
  ordwell::reset_settings();
  ordwell::reset_format_temp();
  ordwell::reset_engine_state();
  ordwell::inject_write_fault_after(-1);
  std::string pattern = (fs::temp_directory_path() / "ordwell-options-XXXXXX").string();
  ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
  dir_ = pattern;
  options_path_ = dir_ + "/cfg_options.txt";
  ordwell::settings().options_path = options_path_;
  ordwell::set_progress_log(&log_);
  ordwell::set_save_error_reporter(&reporter_);
}

void OptionsTest::TearDown() {
  ordwell::set_progress_log(nullptr);
  ordwell::set_save_error_reporter(nullptr);
  ordwell::inject_write_fault_after(-1);
  std::error_code ignored;
  // Read-only files do not stop root, but let a normal user clean up too.
  for (const auto& entry : fs::directory_iterator(dir_, ignored)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(dir_, ignored);
}

void OptionsTest::write_options(const std::string& bytes) const {
  write_file(options_path_, bytes);
}

void OptionsTest::write_file(const std::string& path, const std::string& bytes) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string OptionsTest::read_file(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> OptionsTest::dir_entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> OptionsTest::prefixes() {
  const ordwell::PrefixList& list = ordwell::settings().prefixes;
  return std::vector<std::string>(list.items.begin(), list.items.begin() + list.count);
}

}  // namespace ordwell_test
