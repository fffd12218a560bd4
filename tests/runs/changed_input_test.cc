// A batch reads a file ahead of its turn; by its turn the player (or the
// game) may have added to it, saved it by rename or removed it. The run
// then writes what the file holds at its turn, never the bytes read
// earlier, and never makes a removed file again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/file_kind.h"
#include "runs/config_run.h"
#include "runs/prepared_run.h"
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {
namespace {

const char kFirst[] = "seta cg_fov \"110\"\r\nbind MOUSE1 +attack\r\n";
// The same size as kFirst: only the file's number and times tell it apart.
const char kRenamedText[] = "seta cg_fov \"120\"\r\nbind MOUSE1 +attack\r\n";
const char kAdded[] = "seta r_gamma \"1.4\"\r\n";
const char kPrevious[] = "previous output";

enum class Change { kAppended, kSavedByRename, kRemoved, kCreated };

struct ChangeCase {
  const char* what;
  Change change;
  bool in_place;
  bool succeeds;
  const char* expected;  // a text the written config holds, or nullptr
};

class ChangedInputTest : public RunsTest {
 protected:
  std::string input() const { return path("f1.cfg"); }
  std::string written(bool in_place) const { return in_place ? input() : path("a_f1.cfg"); }

  void change(Change what) {
    switch (what) {
      case Change::kAppended: {
        std::FILE* file = std::fopen(input().c_str(), "ab");
        ASSERT_NE(file, nullptr);
        std::fputs(kAdded, file);
        std::fclose(file);
        break;
      }
      case Change::kSavedByRename:
        write_file(path("f1.tmp"), kRenamedText);
        ASSERT_EQ(std::rename(path("f1.tmp").c_str(), input().c_str()), 0);
        break;
      case Change::kRemoved:
        ASSERT_EQ(unlink(input().c_str()), 0);
        break;
      case Change::kCreated:
        write_file(input(), kFirst);
        break;
    }
  }
};

TEST_F(ChangedInputTest, TurnWritesWhatTheFileHoldsThen) {
  const ChangeCase cases[] = {
      {"appended", Change::kAppended, false, true, "\"r_gamma\""},
      {"appended, in place", Change::kAppended, true, true, "\"r_gamma\""},
      {"saved by rename", Change::kSavedByRename, false, true, "\"120\""},
      {"saved by rename, in place", Change::kSavedByRename, true, true, "\"120\""},
      {"removed", Change::kRemoved, false, false, nullptr},
      {"removed, in place", Change::kRemoved, true, false, nullptr},
      {"created after the read", Change::kCreated, false, true, "\"110\""},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(input().c_str());
    std::remove(path("a_f1.cfg").c_str());
    if (c.change != Change::kCreated) write_file(input(), kFirst);
    if (!c.in_place) write_file(path("a_f1.cfg"), kPrevious);
    ordwell::RunRequest request;
    request.input = input();
    request.streams = true;
    request.in_place = c.in_place;
    request.refuse_binary = true;

    ordwell::PreparedRun prepared = ordwell::prepare_config(request, settings_);
    change(c.change);
    log_.messages.clear();
    const ordwell::RunOutcome outcome =
        ordwell::tidy_prepared_config(request, prepared, settings_, log_);

    EXPECT_EQ(outcome.success, c.succeeds);
    if (c.expected != nullptr) {
      EXPECT_NE(read_file(written(c.in_place)).find(c.expected), std::string::npos)
          << read_file(written(c.in_place));
    } else {
      // Reported, and neither made again nor its output touched.
      EXPECT_TRUE(ordwell::file_state(input().c_str()).empty());
      if (!c.in_place) {
        EXPECT_EQ(read_file(path("a_f1.cfg")), kPrevious);
      }
      bool reported = false;
      for (const std::string& message : log_.messages) {
        if (message.find("Error: Can't open for read.") != std::string::npos) reported = true;
      }
      EXPECT_TRUE(reported);
    }
  }
}

}  // namespace
}  // namespace ordwell_runs_test
