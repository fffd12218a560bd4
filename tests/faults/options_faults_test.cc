// cfg_options.txt that cannot be written, read or understood: a failed save
// reports and keeps the file that was there; a file that exists but could
// not be read, or holds no options, is never saved over; reading any file
// takes bounded memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>

#include "options/options_file.h"
#include "tests/faults/fault_fixture.h"
#include "tests/faults/fault_writers.h"

namespace ordwell_faults {
namespace {

using ordwell::OptionsFileStatus;

const char kOldOptions[] = " \r\n[options] \r\nseta = 1 \r\n";
const char kLoaded[] = "Options file 'cfg_options.txt' successfully loaded.";

class OptionsFaultTest : public FaultTest {
 protected:
  void SetUp() override {
    // As at start-up: load_options appends to an empty prefix list.
    ordwell::clear_prefixes(settings_.prefixes);
    use_options_file();
    // Settings worth saving: not the defaults a lost file would give.
    settings_.blanks_sets = 44;
    std::snprintf(settings_.intro_msg, sizeof settings_.intro_msg, "%s", "kept intro");
  }
  std::string open_failed() const {
    return "Failed to open\n" + options_path_ + "\nfor write, can't save options.";
  }
  std::string write_failed() const {
    return "Failed to write\n" + options_path_ + "\ncan't save options.";
  }
  std::string not_read_refusal() const {
    return "Failed to read\n" + options_path_ +
           "\nat start, so the defaults were used; can't save options over it.";
  }
  std::string not_options_refusal() const {
    return "No [options] or [prefixes] line in\n" + options_path_ +
           "\nso it was not read as options; can't save options over it.";
  }
  std::string couldnt_read(const std::string& name, const std::string& shown_path,
                           const std::string& reason) const {
    return "Couldn't read file '" + name + "', using default options.\r\n  " + shown_path +
           ": " + reason + "\r\n";
  }
  // The defaults and the 18 built-in prefixes, as after a missing file.
  void expect_defaults() const {
    EXPECT_EQ(settings_.blanks_sets, 30);
    EXPECT_EQ(settings_.blanks_binds, 20);
    EXPECT_EQ(settings_.seta, 0);
    EXPECT_EQ(settings_.prefixes.count, 18);
  }
};

TEST_F(OptionsFaultTest, ReadOnlyFileIsKept) {
  write_file(options_path_, kOldOptions);
  ASSERT_EQ(chmod(options_path_.c_str(), 0444), 0);
  EXPECT_FALSE(save());
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(mode_of(options_path_), 0444u);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
  // The settings in memory stay as they were.
  EXPECT_EQ(settings_.blanks_sets, 44);
}

TEST_F(OptionsFaultTest, PathIsADirectory) {
  ASSERT_EQ(mkdir(options_path_.c_str(), 0755), 0);
  EXPECT_FALSE(save());
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
  EXPECT_EQ(entries("cfg_options.txt"), Names{});
}

TEST_F(OptionsFaultTest, DirectoryMissing) {
  use_options_file("none/cfg_options.txt");
  EXPECT_FALSE(save(OptionsFileStatus::kMissing));
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(entries(), Names{});
}

TEST_F(OptionsFaultTest, DirectoryNotWritable) {
  write_file(options_path_, kOldOptions);
  ASSERT_EQ(chmod(options_path_.c_str(), 0666), 0);  // the file itself is writable
  ASSERT_EQ(chmod(dir().c_str(), 0555), 0);
  bool ok = true;
  const ChildRun ran = run_unprivileged([&] { return save(); }, &ok);
  ASSERT_EQ(chmod(dir().c_str(), 0755), 0);
  if (ran == ChildRun::kCannotDrop) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_FALSE(ok);
  EXPECT_EQ(reporter_.texts, Names{open_failed()});
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

// Whatever byte the disk fills up at, the old file survives whole (or no
// file appears) and nothing is left beside it; with room for every byte the
// save succeeds.
TEST_F(OptionsFaultTest, WriteFailingAtEveryOffset) {
  const std::string full = ordwell::options_file_text(settings_);
  ASSERT_GT(full.size(), 500u);
  for (const bool old_file : {true, false}) {
    for (std::size_t room = 0; room <= full.size(); ++room) {
      SCOPED_TRACE("disk full after " + std::to_string(room) + " bytes" +
                   (old_file ? "" : ", no old file"));
      if (old_file) {
        write_file(options_path_, kOldOptions);
      } else {
        unlink(options_path_.c_str());
      }
      reporter_.texts.clear();
      FullDiskWriter full_disk(room);
      const bool ok = save(OptionsFileStatus::kLoaded, full_disk);
      if (room < full.size()) {
        ASSERT_FALSE(ok);
        ASSERT_EQ(reporter_.texts, Names{write_failed()});
        ASSERT_EQ(entries(), old_file ? Names{"cfg_options.txt"} : Names{});
        if (old_file) {
          ASSERT_EQ(read_file(options_path_), kOldOptions);
        }
      } else {
        ASSERT_TRUE(ok);
        ASSERT_TRUE(reporter_.texts.empty());
        ASSERT_EQ(read_file(options_path_), full);
        ASSERT_EQ(entries(), Names{"cfg_options.txt"});
      }
    }
  }
}

// A real failing write: no file of the process may grow past 64 bytes.
TEST_F(OptionsFaultTest, WriteRefusedBySystem) {
  write_file(options_path_, kOldOptions);
  bool ok;
  {
    FileSizeLimit limit(64);
    ok = save();
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(reporter_.texts, Names{write_failed()});
  EXPECT_EQ(read_file(options_path_), kOldOptions);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

// An options file that exists but cannot be read (here: write permission
// only) is named in the load message with the reason; the defaults are used
// and the file is not saved over at close.
TEST_F(OptionsFaultTest, UnreadableFileIsNeverSavedOver) {
  const std::string old_bytes = " \r\n[options] \r\nblanks_sets = 7 \r\n";
  write_file(options_path_, old_bytes);
  ASSERT_EQ(chmod(options_path_.c_str(), 0200), 0);
  // The child reports whether it got the defaults and the save was refused.
  bool as_expected = false;
  if (run_unprivileged(
          [&] {
            const OptionsFileStatus loaded = load();
            return loaded == OptionsFileStatus::kUnreadable && settings_.blanks_sets == 30 &&
                   settings_.prefixes.count == 18 && !save(loaded);
          },
          &as_expected) == ChildRun::kCannotDrop) {
    GTEST_SKIP() << "cannot run as an ordinary user here";
  }
  EXPECT_TRUE(as_expected);
  EXPECT_EQ(log_.messages,
            Names{couldnt_read("cfg_options.txt", options_path_, "Permission denied")});
  EXPECT_EQ(reporter_.texts, Names{not_read_refusal()});
  ASSERT_EQ(chmod(options_path_.c_str(), 0600), 0);
  EXPECT_EQ(read_file(options_path_), old_bytes);
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

// Things in place of the file that exist but cannot be read as one, whoever
// runs the test: the load says why, the defaults are used, and the save
// refuses before it opens anything.
struct UnreadableCase {
  const char* name;
  const char* path;  // "" for a directory in the test folder
  const char* shown_name;
  const char* reason;
};

// Failure messages name the case, not its bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

const UnreadableCase kUnreadable[] = {
    {"Directory", "", "cfg_options.txt", "Is a directory"},
    // Reading the process's own memory at address 0 fails with EIO.
    {"ReadError", "/proc/self/mem", "mem", "Input/output error"},
    // Endless: it ends at the size limit, in bounded memory.
    {"Endless", "/dev/zero", "zero", "Larger than 16 MiB"},
};

class UnreadableOptionsTest : public OptionsFaultTest,
                              public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableOptionsTest, DefaultsAndNoSave) {
  const UnreadableCase& c = GetParam();
  if (c.path[0] == '\0') {
    ASSERT_EQ(mkdir(options_path_.c_str(), 0755), 0);
  } else {
    if (access(c.path, R_OK) != 0) GTEST_SKIP() << c.path << " is not readable here";
    options_path_ = c.path;
    settings_.options_path = options_path_;
  }
  const OptionsFileStatus loaded = load();
  EXPECT_EQ(loaded, OptionsFileStatus::kUnreadable);
  EXPECT_EQ(log_.messages, Names{couldnt_read(c.shown_name, options_path_, c.reason)});
  expect_defaults();
  EXPECT_STREQ(settings_.intro_msg, "kept intro");
  EXPECT_FALSE(save(loaded));
  EXPECT_EQ(reporter_.texts, Names{not_read_refusal()});
}

INSTANTIATE_TEST_SUITE_P(Options, UnreadableOptionsTest, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<UnreadableCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// The highest resident memory of this process so far, in KiB, after the
// mark was reset to what is resident now; 0 when the system cannot say.
long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

bool reset_peak_resident() {
  std::ofstream clear_refs("/proc/self/clear_refs");
  clear_refs << "5";
  clear_refs.flush();
  return clear_refs.good();
}

// An options file without line ends (here: one that never ends) is read in
// bounded pieces; reading it must not hold the file in memory.
TEST_F(OptionsFaultTest, EndlessFileTakesBoundedMemory) {
  constexpr long kAllowedGrowthKib = 4 * 1024;  // the 16 MiB read stays far away
  if (access("/dev/zero", R_OK) != 0 || !reset_peak_resident() || peak_resident_kib() == 0) {
    GTEST_SKIP() << "no /dev/zero or no peak memory figure here";
  }
  const long before = peak_resident_kib();
  settings_.options_path = "/dev/zero";
  load();
  EXPECT_LT(peak_resident_kib() - before, kAllowedGrowthKib);
}

// Files that exist and hold something, but no section line: another file
// named as the options file, a config, notes. They are loaded as nothing
// and never saved over. Files with nothing in them, and files with a
// section line in any encoding the reader knows, are saved as usual.
struct UnderstoodCase {
  const char* name;
  std::string bytes;
  OptionsFileStatus status;
};

// Failure messages name the case, not its bytes.
void PrintTo(const UnderstoodCase& c, std::ostream* os) { *os << c.name; }

const UnderstoodCase kUnderstood[] = {
    {"Config", "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\n", OptionsFileStatus::kNotUnderstood},
    {"KeysWithoutHeader", "seta = 1\r\nblanks_sets = 12\r\n", OptionsFileStatus::kNotUnderstood},
    {"OnlyComments", "// my own notes\r\n", OptionsFileStatus::kNotUnderstood},
    {"Utf16WithoutMark", std::string("[\0o\0p\0t\0i\0o\0n\0s\0]\0", 18),
     OptionsFileStatus::kNotUnderstood},
    {"Empty", "", OptionsFileStatus::kLoaded},
    {"BlankLines", " \r\n\t\r\n\n", OptionsFileStatus::kLoaded},
    {"Utf8Mark", "\xEF\xBB\xBF[options]\r\nseta = 1\r\n", OptionsFileStatus::kLoaded},
    {"Utf16LeWithMark", std::string("\xFF\xFE[\0o\0p\0t\0i\0o\0n\0s\0]\0\r\0\n\0", 24),
     OptionsFileStatus::kLoaded},
    {"CarriageReturnsOnly", "[prefixes]\rr_\r", OptionsFileStatus::kLoaded},
};

class UnderstoodTest : public OptionsFaultTest,
                       public ::testing::WithParamInterface<UnderstoodCase> {};

TEST_P(UnderstoodTest, SavedOverOnlyWhenRead) {
  const UnderstoodCase& c = GetParam();
  write_file(options_path_, c.bytes);
  const OptionsFileStatus loaded = load();
  EXPECT_EQ(loaded, c.status);
  EXPECT_EQ(log_.messages, Names{kLoaded});
  const bool saved = save(loaded);
  if (c.status == OptionsFileStatus::kNotUnderstood) {
    EXPECT_FALSE(saved);
    EXPECT_EQ(reporter_.texts, Names{not_options_refusal()});
    EXPECT_EQ(read_file(options_path_), c.bytes);
  } else {
    EXPECT_TRUE(saved);
    EXPECT_TRUE(reporter_.texts.empty());
    EXPECT_EQ(read_file(options_path_), ordwell::options_file_text(settings_));
  }
  EXPECT_EQ(entries(), Names{"cfg_options.txt"});
}

INSTANTIATE_TEST_SUITE_P(Options, UnderstoodTest, ::testing::ValuesIn(kUnderstood),
                         [](const ::testing::TestParamInfo<UnderstoodCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// The program writes negative columns as "-5"; they come back as they went.
TEST_F(OptionsFaultTest, NegativeColumnsSurviveASave) {
  settings_.blanks_sets = -5;
  settings_.blanks_binds = -1;
  settings_.blanks_aliases = -2147483647 - 1;
  ASSERT_TRUE(save(OptionsFileStatus::kMissing));
  ordwell::Settings loaded;
  loaded.options_path = options_path_;
  EXPECT_EQ(ordwell::load_options(loaded, log_), OptionsFileStatus::kLoaded);
  EXPECT_EQ(loaded.blanks_sets, -5);
  EXPECT_EQ(loaded.blanks_binds, -1);
  EXPECT_EQ(loaded.blanks_aliases, -2147483647 - 1);
}

}  // namespace
}  // namespace ordwell_faults
