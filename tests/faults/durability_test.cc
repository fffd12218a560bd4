// A replaced file is complete on disk before its name moves (and its folder
// is synced after), so a power cut leaves the old file or the new one; and
// outputs with names as long as the file system takes still get their
// temporary file.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "engine/convert_file.h"
#include "options/options_file.h"
#include "tests/faults/fault_fixture.h"
#include "tests/faults/sync_spy.h"

namespace ordwell_faults {
namespace {

const char kInput[] = "bind MOUSE1 +attack\r\n";

class DurabilityTest : public FaultTest {
 protected:
  void SetUp() override { write_file(path("in.cfg"), kInput); }
  std::string real_dir() const {
    char resolved[PATH_MAX];
    return realpath(dir().c_str(), resolved) != nullptr ? resolved : dir();
  }
};

struct WriteCase {
  const char* name;
  const char* target;
  bool options_file;  // save_options rather than a conversion
};

// Failure messages name the case, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kWrites[] = {
    {"Conversion", "out.cfg", false},
    {"OptionsFile", "cfg_options.txt", true},
};

class DurabilityOrder : public DurabilityTest, public ::testing::WithParamInterface<WriteCase> {
 protected:
  bool write_to(const std::string& target) {
    if (!GetParam().options_file) return convert(path("in.cfg"), target);
    settings_.options_path = target;
    return ordwell::save_options(settings_, ordwell::OptionsFileStatus::kMissing, reporter_);
  }
};

TEST_P(DurabilityOrder, FileSyncedThenRenamedThenFolderSynced) {
  const WriteCase& c = GetParam();
  const std::string target = path(c.target);
  SyncSpy spy;
  ASSERT_TRUE(write_to(target));
  const std::vector<std::string> events = spy.events();

  const std::string rename_head = "rename " + target + ".tmp-";
  const auto renamed = std::find_if(events.begin(), events.end(), [&](const std::string& e) {
    return e.rfind(rename_head, 0) == 0 && e.size() > target.size() &&
           e.compare(e.size() - target.size() - 1, std::string::npos, " " + target) == 0;
  });
  ASSERT_NE(renamed, events.end()) << ::testing::PrintToString(events);
  const std::string temp = renamed->substr(7, renamed->size() - 7 - target.size() - 1);
  const std::string temp_name = temp.substr(temp.rfind('/') + 1);

  const auto file_synced =
      std::find(events.begin(), renamed, "fsync " + real_dir() + "/" + temp_name);
  EXPECT_NE(file_synced, renamed) << "no fsync of the new file before the rename: "
                                  << ::testing::PrintToString(events);
  const auto folder_synced = std::find(renamed, events.end(), "fsync " + real_dir());
  EXPECT_NE(folder_synced, events.end()) << "no fsync of the folder after the rename: "
                                         << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Writes, DurabilityOrder, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<WriteCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// Names of 245 to 255 bytes (the longest most file systems take): the
// temporary file's suffix must not push its name past the limit.
class LongNames : public DurabilityTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LongNames, AreWritten) {
  const std::string name = std::string(GetParam() - 4, 'x') + ".cfg";
  ASSERT_EQ(name.size(), GetParam());
  EXPECT_TRUE(convert(path("in.cfg"), path(name)));
  EXPECT_EQ(log_.messages.back(), "Done. Success!\r\n");
  EXPECT_EQ(entries(), (Names{"in.cfg", name}));
  EXPECT_NE(read_file(path(name)).find("\tbind\t\"mouse1\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LongNames,
                         ::testing::Values(std::size_t{245}, std::size_t{250}, std::size_t{254},
                                           std::size_t{255}));

// The longest derived name: an input of 253 bytes gets "a_" and 255.
TEST_F(DurabilityTest, LongDerivedNameIsWritten) {
  const std::string name = std::string(249, 'y') + ".cfg";
  write_file(path(name), kInput);
  EXPECT_TRUE(convert(path(name), ""));
  EXPECT_EQ(log_.messages.back(), "  Written to " + path("a_" + name) + "\r\n");
  EXPECT_EQ(entries(), (Names{"a_" + name, "in.cfg", name}));
}

// A name in letters of several bytes is shortened between letters, never
// inside one (some file systems take only whole UTF-8 letters).
TEST_F(DurabilityTest, LongNameOfWideLettersIsCutBetweenLetters) {
  const std::string zhe = "\xD0\x96";  // Cyrillic, two bytes
  // One plain letter first puts the cut for the suffix inside a Zhe.
  std::string name = "x";
  while (name.size() + zhe.size() + 4 <= 255) name += zhe;
  name += ".cfg";
  SyncSpy spy;
  EXPECT_TRUE(convert(path("in.cfg"), path(name)));
  EXPECT_EQ(entries(), (Names{"in.cfg", name}));
  const std::string head = "rename " + dir() + "/";
  std::string temp_name;
  for (const std::string& event : spy.events()) {
    if (event.rfind(head, 0) == 0) {
      temp_name = event.substr(head.size(), event.find(' ', head.size()) - head.size());
    }
  }
  const std::size_t suffix = temp_name.find(".tmp-");
  ASSERT_NE(suffix, std::string::npos) << temp_name;
  const std::string kept = temp_name.substr(0, suffix);
  EXPECT_LE(temp_name.size(), 255u);
  ASSERT_EQ(kept.substr(0, 1), "x");
  EXPECT_EQ((kept.size() - 1) % zhe.size(), 0u);
  for (std::size_t i = 1; i < kept.size(); i += zhe.size()) {
    ASSERT_EQ(kept.substr(i, zhe.size()), zhe) << "cut inside a letter at byte " << i;
  }
}

}  // namespace
}  // namespace ordwell_faults
