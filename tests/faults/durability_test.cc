// A replaced file is complete on disk before its name moves (and its folder
// is synced after), so a power cut leaves the old file or the new one; and
// outputs with names as long as the file system takes still get their
// temporary file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "cli/file_batch.h"
#include "cli/terminal_log.h"
#include "options/options_file.h"
#include "tests/faults/fault_fixture.h"
#include "tests/faults/sync_spy.h"

namespace ordwell_faults {
namespace {

const char kInput[] = "bind MOUSE1 +attack\r\n";

std::string inode_of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) != 0 ? "none" : std::to_string(st.st_ino);
}

// The event that moved a temporary file beside target over it.
std::vector<std::string>::const_iterator find_rename_to(const std::vector<std::string>& events,
                                                       const std::string& target) {
  const std::string head = "rename " + target + ".tmp-";
  const std::string tail = " " + target;
  return std::find_if(events.begin(), events.end(), [&](const std::string& e) {
    return e.rfind(head, 0) == 0 && e.size() > head.size() + tail.size() &&
           e.compare(e.size() - tail.size(), std::string::npos, tail) == 0;
  });
}

class DurabilityTest : public FaultTest {
 protected:
  void SetUp() override { write_file(path("in.cfg"), kInput); }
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

  const auto renamed = find_rename_to(events, target);
  ASSERT_NE(renamed, events.end()) << ::testing::PrintToString(events);
  // The renamed file is the one now under the target's name.
  const auto file_synced = std::find(events.begin(), renamed, "fsync " + inode_of(target));
  EXPECT_NE(file_synced, renamed) << "no fsync of the new file before the rename: "
                                  << ::testing::PrintToString(events);
  const auto folder_synced = std::find(renamed, events.end(), "fsync " + inode_of(dir()));
  EXPECT_NE(folder_synced, events.end()) << "no fsync of the folder after the rename: "
                                         << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Writes, DurabilityOrder, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<WriteCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// A batch flushes each folder once, after its last rename, while every file
// still reaches the disk before its own rename: a crash leaves each output
// old or new.
TEST_F(DurabilityTest, BatchSyncsTheFolderOnceAtTheEnd) {
  const Names outputs = {"one.cfg", "two.cfg", "three.cfg"};
  write_file(path("two.cfg"), "previous output");
  SyncSpy spy;
  {
    ordwell::BatchFileWriter batch;
    for (const std::string& name : outputs) {
      ASSERT_TRUE(convert(path("in.cfg"), path(name), batch));
    }
  }
  const std::vector<std::string> events = spy.events();
  const std::string folder_sync = "fsync " + inode_of(dir());
  EXPECT_EQ(std::count(events.begin(), events.end(), folder_sync), 1)
      << ::testing::PrintToString(events);
  for (const std::string& name : outputs) {
    SCOPED_TRACE(name);
    const auto renamed = find_rename_to(events, path(name));
    ASSERT_NE(renamed, events.end()) << ::testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), renamed, "fsync " + inode_of(path(name))), renamed);
    EXPECT_NE(std::find(renamed, events.end(), folder_sync), events.end());
  }
}

// `ordwell-cli *.cfg` is such a batch: one flush of the folder for all its
// outputs.
TEST_F(DurabilityTest, CommandLineBatchSyncsTheFolderOnce) {
  ordwell::CliArguments cli;
  for (const char* name : {"one.cfg", "two.cfg", "three.cfg"}) {
    write_file(path(name), kInput);
    cli.files.push_back(path(name));
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  SyncSpy spy;
  {
    ordwell::TerminalLog log(sink, true);
    EXPECT_TRUE(ordwell::tidy_file_batch(cli, settings_, log));
  }
  std::fclose(sink);
  const std::vector<std::string> events = spy.events();
  const std::string folder_sync = "fsync " + inode_of(dir());
  EXPECT_EQ(std::count(events.begin(), events.end(), folder_sync), 1)
      << ::testing::PrintToString(events);
  for (const char* name : {"a_one.cfg", "a_two.cfg", "a_three.cfg"}) {
    SCOPED_TRACE(name);
    const auto renamed = find_rename_to(events, path(name));
    ASSERT_NE(renamed, events.end()) << ::testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), renamed, "fsync " + inode_of(path(name))), renamed);
  }
}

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
