#include "tests/engine/engine_fixture.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/format_temp.h"
#include "common/limits.h"
#include "engine/convert.h"
#include "engine/variables.h"
#include "options/settings.h"

namespace ordwell_test {

const char kBlankLine[] = " \r\n";

void EngineTest::SetUp() {
  ordwell::reset_engine_state();
  ordwell::reset_settings();
  ordwell::apply_default_options();
  ordwell::reset_format_temp();
  ordwell::inject_write_fault_after(-1);
  // Most tests want the built-in prefixes without the "Failed to load" note;
  // tests of the empty list call clear_prefixes() again.
  ordwell::reset_default_prefixes();
  previous_log_ = ordwell::set_progress_log(&log_);

  std::string pattern = ::testing::TempDir() + "ordwell-engine-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  ASSERT_NE(mkdtemp(name.data()), nullptr) << "cannot create a temp directory";
  dir_ = name.data();
}

void EngineTest::TearDown() {
  ordwell::inject_write_fault_after(-1);
  ordwell::set_progress_log(previous_log_);
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

bool EngineTest::convert(const std::string& input, const std::string& output) {
  char buffer[ordwell::kOutputPathSize] = {};
  EXPECT_LT(output.size(), sizeof buffer);
  std::memcpy(buffer, output.data(), std::min(output.size(), sizeof buffer - 1));
  return ordwell::convert_config(input.c_str(), buffer, sizeof buffer);
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> list_directory(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

Pairs entries_of(const ordwell::EntryList& list) {
  Pairs pairs;
  list.for_each(
      [](const char* key, const char* value, void* context) {
        static_cast<Pairs*>(context)->emplace_back(key, value);
      },
      &pairs);
  return pairs;
}

std::string banner(const std::string& title) {
  const std::string stars = "// ************************************* \r\n";
  return std::string(" \r\n") + stars + "// ** " + title + " \r\n" + stars + " \r\n";
}

std::string title_line(const std::string& title) { return "\t// " + title + " \r\n"; }

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string end_block() { return " \r\n \r\n// End Of File \r\n \r\n"; }

}  // namespace ordwell_test
