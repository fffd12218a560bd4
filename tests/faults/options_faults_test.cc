// Saving cfg_options.txt where it cannot be written reports the failure and
// keeps the file that was there; loading one that cannot be read falls back
// to the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "options/options_file.h"
#include "engine/output_file.h"
#include "options/settings.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

using Names = std::vector<std::string>;

const char kOldOptions[] = " \r\n[options] \r\nseta = 1 \r\n";

class OptionsFaultTest : public FaultTest {
 protected:
  void SetUp() override {
    FaultTest::SetUp();
    options_path_ = path("cfg_options.txt");
    ordwell::settings().options_path = options_path_;
    // Settings worth saving: not the defaults a lost file would give.
    ordwell::settings().blanks_sets = 44;
    std::snprintf(ordwell::settings().intro_msg, sizeof ordwell::settings().intro_msg, "%s", "kept intro");
  }
  std::string open_failed() const {
    return "Failed to open\n" + options_path_ + "\nfor write, can't save options.";
  }
  std::string options_path_;
};

TEST_F(OptionsFaultTest, ReadOnlyFileIsKept) {
  write_file(options_path_, kOldOptions);
  ASSERT_EQ(chmod(options_path_.c_str(), 0444), 0);
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(mode_of(options_path_), 0444u);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
  // The settings in memory stay as they were.
  EXPECT_EQ(ordwell::settings().blanks_sets, 44);
}

TEST_F(OptionsFaultTest, PathIsADirectory) {
  ASSERT_EQ(mkdir(options_path_.c_str(), 0755), 0);
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
  EXPECT_EQ(entries("cfg_options.txt"), Names{});
}

TEST_F(OptionsFaultTest, DirectoryMissing) {
  options_path_ = path("none/cfg_options.txt");
  ordwell::settings().options_path = options_path_;
  EXPECT_FALSE(ordwell::save_options());
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(entries(), Names{});
}

TEST_F(OptionsFaultTest, DirectoryNotWritable) {
  write_file(options_path_, kOldOptions);
  ASSERT_EQ(chmod(options_path_.c_str(), 0666), 0);  // the file itself is writable
  ASSERT_EQ(chmod(dir().c_str(), 0555), 0);
  bool ok = true;
  Unprivileged ran = run_unprivileged([] { return ordwell::save_options(); }, &ok);
  ASSERT_EQ(chmod(dir().c_str(), 0755), 0);
  if (ran == Unprivileged::kCannotDrop) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_FALSE(ok);
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

// Whatever byte the write fails at, the old file survives whole and nothing
// is left beside it; with room for every byte the save succeeds.
TEST_F(OptionsFaultTest, WriteFailingAtEveryOffset) {
  ASSERT_TRUE(ordwell::save_options());
  const std::string full = read_file(options_path_);
  ASSERT_GT(full.size(), 500u);
  for (std::size_t budget = 0; budget <= full.size(); ++budget) {
    SCOPED_TRACE("write fault after " + std::to_string(budget) + " bytes");
    write_file(options_path_, kOldOptions);
    reporter_.texts.clear();
    ordwell::inject_write_fault_after(static_cast<long long>(budget));
    bool ok = ordwell::save_options();
    ordwell::inject_write_fault_after(-1);
    if (budget < full.size()) {
      ASSERT_FALSE(ok);
      ASSERT_EQ(reporter_.texts.size(), 1u);
      ASSERT_EQ(read_file(options_path_), kOldOptions);
    } else {
      ASSERT_TRUE(ok);
      ASSERT_TRUE(reporter_.texts.empty());
      ASSERT_EQ(read_file(options_path_), full);
    }
    ASSERT_EQ(entries(), Names{"cfg_options.txt"});
  }
}

// A real failing write: no file of the process may grow past 64 bytes.
TEST_F(OptionsFaultTest, WriteRefusedBySystem) {
  write_file(options_path_, kOldOptions);
  bool ok;
  {
    FileSizeLimit limit(64);
    ok = ordwell::save_options();
  }
  EXPECT_FALSE(ok);
  ASSERT_EQ(reporter_.texts.size(), 1u);
  EXPECT_NE(reporter_.texts[0].find(options_path_), std::string::npos) << reporter_.texts[0];
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

TEST_F(OptionsFaultTest, UnreadableFileGivesDefaults) {
  write_file(options_path_, " \r\n[options] \r\nblanks_sets = 7 \r\n");
  ASSERT_EQ(chmod(options_path_.c_str(), 0000), 0);
  // The child reports its settings through its result.
  bool defaults = false;
  if (run_unprivileged(
          [] {
            ordwell::load_options();
            return ordwell::settings().blanks_sets == 30 && ordwell::settings().prefixes.count == 18;
          },
          &defaults) == Unprivileged::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_TRUE(defaults);
  EXPECT_EQ(log_.messages,
            Names{"Couldn't find file 'cfg_options.txt', using default options.\r\n"});
}

// A directory where the file should be reads as no file at all.
TEST_F(OptionsFaultTest, DirectoryInPlaceOfTheFileGivesDefaults) {
  ASSERT_EQ(mkdir(options_path_.c_str(), 0755), 0);
  ordwell::load_options();
  EXPECT_EQ(log_.messages,
            Names{"Couldn't find file 'cfg_options.txt', using default options.\r\n"});
  EXPECT_EQ(ordwell::settings().blanks_sets, 30);
  EXPECT_EQ(ordwell::settings().prefixes.count, 18);
}

}  // namespace
}  // namespace ordwell_faults
