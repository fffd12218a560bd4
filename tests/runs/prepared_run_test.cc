// A run whose input was read and converted ahead of its turn (as a batch
// does on its second thread) tells the log the same texts, in the same
// order, and leaves the same files as a run done in one go; a write that
// fails in the middle of a batch costs only that file's new version.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "runs/config_run.h"
#include "runs/prepared_run.h"
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {
namespace {

const char kInput[] = "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\nseta cg_fov \"100\"\r\n";
const char kPrevious[] = "previous output";
const char kNoSpace[] = "No space left on device";

// Half of the text arrives, then the device gives up.
class MidReadFailure : public ordwell::FileReader {
 public:
  ordwell::ReadStatus read(std::FILE* file, std::size_t limit, std::string& bytes,
                           std::string* error) override {
    FileReader::read(file, limit, bytes, error);
    bytes.resize(bytes.size() / 2);
    *error = "Input/output error";
    return ordwell::ReadStatus::kError;
  }
};

enum class Setup { kPlain, kBinary, kInputMissing, kOutputIsFolder, kReadFails };

struct StageCase {
  const char* what;
  Setup setup;
  const char* output;  // in the directory; "" derives it, "=" is --in-place
};

class PreparedRunTest : public RunsTest {
 protected:
  ordwell::RunRequest set_up(const StageCase& c) {
    for (const std::string& name : entries()) {
      const std::string full = path(name);
      struct stat st {};
      if (stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        rmdir(full.c_str());
      } else {
        std::remove(full.c_str());
      }
    }
    if (c.setup != Setup::kInputMissing) {
      write_file(path("in.cfg"), c.setup == Setup::kBinary ? std::string("seta a 1\n\0x", 11)
                                                           : std::string(kInput));
    }
    if (c.setup == Setup::kOutputIsFolder) mkdir(path("out.cfg").c_str(), 0755);
    else write_file(path("out.cfg"), kPrevious);
    log_.messages.clear();
    ordwell::RunRequest request;
    request.input = path("in.cfg");
    const std::string output = c.output;
    request.in_place = output == "=";
    request.output = output.empty() || request.in_place ? std::string() : path(output);
    request.streams = true;
    request.refuse_binary = true;
    return request;
  }
  // Every file of the directory with its bytes.
  Names snapshot() const {
    Names files;
    for (const std::string& name : entries()) {
      struct stat st {};
      const bool folder = stat(path(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      files.push_back(name + ": " + (folder ? "(folder)" : read_file(path(name))));
    }
    return files;
  }
};

TEST_F(PreparedRunTest, TellsTheStagesOfARunInOneGo) {
  const StageCase cases[] = {
      {"converted", Setup::kPlain, "out.cfg"},
      {"derived output", Setup::kPlain, ""},
      {"in place", Setup::kPlain, "="},
      {"binary", Setup::kBinary, "out.cfg"},
      {"binary in place", Setup::kBinary, "="},
      {"input missing", Setup::kInputMissing, "out.cfg"},
      {"output is a folder", Setup::kOutputIsFolder, "out.cfg"},
      {"read fails", Setup::kReadFails, "out.cfg"},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.what);
    MidReadFailure failing_reader;
    ordwell::FileReader& reader =
        c.setup == Setup::kReadFails ? failing_reader : ordwell::system_file_reader();

    ordwell::RunRequest request = set_up(c);
    const ordwell::RunOutcome in_one_go =
        ordwell::tidy_config(request, settings_, log_, ordwell::system_file_writer(), reader);
    const Log one_go_log = log_.messages;
    const Names one_go_files = snapshot();

    request = set_up(c);
    const Names before_run = snapshot();
    ordwell::PreparedRun prepared = ordwell::prepare_config(request, settings_, reader);
    EXPECT_TRUE(log_.messages.empty());
    // Nothing is written before the run's turn.
    EXPECT_EQ(snapshot(), before_run);
    const ordwell::RunOutcome in_turn =
        ordwell::tidy_prepared_config(request, prepared, settings_, log_);

    EXPECT_EQ(log_.messages, one_go_log);
    EXPECT_EQ(snapshot(), one_go_files);
    EXPECT_EQ(in_turn.success, in_one_go.success);
    EXPECT_EQ(in_turn.notes.size(), in_one_go.notes.size());
  }
}

// A disk that is full for the second file written only.
class SecondWriteFails : public ordwell::BatchFileWriter {
 public:
  bool write(std::FILE* file, const char* bytes, std::size_t length,
             std::string* error) override {
    if (++writes_ == 2) {
      if (error != nullptr) *error = kNoSpace;
      return false;
    }
    return BatchFileWriter::write(file, bytes, length, error);
  }

 private:
  int writes_ = 0;
};

TEST_F(PreparedRunTest, FailedWriteInTheMiddleKeepsOnlyThatOldFile) {
  const Names names = {"one", "two", "three"};
  std::vector<ordwell::RunRequest> requests;
  for (const std::string& name : names) {
    write_file(path(name + ".cfg"), kInput);
    write_file(path("a_" + name + ".cfg"), kPrevious);
    ordwell::RunRequest request;
    request.input = path(name + ".cfg");
    request.streams = true;
    request.refuse_binary = true;
    requests.push_back(request);
  }
  // All read and converted before the first is written, as the thread may.
  std::vector<ordwell::PreparedRun> prepared;
  for (const ordwell::RunRequest& request : requests) {
    prepared.push_back(ordwell::prepare_config(request, settings_));
  }
  std::vector<bool> succeeded;
  {
    SecondWriteFails writer;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      succeeded.push_back(
          ordwell::tidy_prepared_config(requests[i], prepared[i], settings_, log_, writer).success);
    }
  }
  EXPECT_EQ(succeeded, (std::vector<bool>{true, false, true}));
  for (const char* name : {"one", "three"}) {
    SCOPED_TRACE(name);
    const std::string output = read_file(path(std::string("a_") + name + ".cfg"));
    EXPECT_NE(output.find("\tbind\t\"mouse1\""), std::string::npos);
    // The last value wins, at column 30.
    EXPECT_NE(output.find("\tseta\t\"cg_fov\"" + std::string(24, ' ') + "\"100\" \r\n"),
              std::string::npos);
  }
  EXPECT_EQ(read_file(path("a_two.cfg")), kPrevious);
  EXPECT_NE(std::find(log_.messages.begin(), log_.messages.end(),
                      "  " + path("a_two.cfg") + ": " + kNoSpace + "\r\n"),
            log_.messages.end());
  // No temporary file is left beside the outputs.
  EXPECT_EQ(entries(), (Names{"a_one.cfg", "a_three.cfg", "a_two.cfg", "one.cfg", "three.cfg",
                              "two.cfg"}));
}

}  // namespace
}  // namespace ordwell_runs_test
