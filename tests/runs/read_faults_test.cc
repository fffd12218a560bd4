// Inputs whose reads fail: the run reports the stage and the reason under
// the input's name, never claims success, and leaves the output as it was.
// The faults come from a reader handed to the run, as a failing disk, a
// network share gone away or an endless pipe would give them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/limits.h"
#include "platform/file_ops.h"
#include "platform/file_reader.h"
#include "runs/config_run.h"
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {
namespace {

const char kInput[] = "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\n";
const char kPrevious[] = "previous output";

enum class Fault { kOpen, kMidRead, kTooLarge };

// Fails the chosen stage; counts what it opened and closed, and serves
// standard input from a temporary file.
class FaultyReader : public ordwell::FileReader {
 public:
  explicit FaultyReader(Fault fault) : fault_(fault) {}
  ~FaultyReader() override {
    if (stdin_ != nullptr) std::fclose(stdin_);
  }

  std::FILE* open(const char* path, std::string* error) override {
    if (fault_ == Fault::kOpen) {
      *error = "Permission denied";
      return nullptr;
    }
    std::FILE* file = FileReader::open(path, error);
    if (file != nullptr) ++opened;
    return file;
  }
  std::FILE* standard_input() override {
    stdin_ = std::tmpfile();
    std::fputs(kInput, stdin_);
    std::rewind(stdin_);
    return stdin_;
  }
  ordwell::ReadStatus read(std::FILE* file, std::size_t limit, std::string& bytes,
                           std::string* error) override {
    limit_seen = limit;
    if (fault_ == Fault::kTooLarge) {
      *error = ordwell::too_large_reason(limit);
      return ordwell::ReadStatus::kTooLarge;
    }
    // Half of the text arrives, then the device gives up.
    FileReader::read(file, limit, bytes, error);
    bytes.resize(bytes.size() / 2);
    *error = "Input/output error";
    return ordwell::ReadStatus::kError;
  }
  void close(std::FILE* file) override {
    ++closed;
    FileReader::close(file);
  }

  int opened = 0;
  int closed = 0;
  std::size_t limit_seen = 0;

 private:
  Fault fault_;
  std::FILE* stdin_ = nullptr;
};

struct ReadFaultCase {
  const char* what;
  Fault fault;
  bool from_stdin;
  Log stages;         // the messages up to the error
  std::string detail;  // the line under it; "<in>" stands for the input's path
};

TEST_F(RunsTest, ReadFaultsKeepTheOutput) {
  const std::string opening = "Openning files...";
  const Log read_stage = {opening, "Done.\r\n", "Reading from config...",
                          "Error: Can't read input file.\r\n"};
  const ReadFaultCase cases[] = {
      {"open refused", Fault::kOpen, false, {opening, "Error: Can't open for read.\r\n"},
       "  <in>: Permission denied\r\n"},
      {"error mid-read", Fault::kMidRead, false, read_stage, "  <in>: Input/output error\r\n"},
      {"larger than the limit", Fault::kTooLarge, false, read_stage,
       "  <in>: Larger than 256 MiB\r\n"},
      {"standard input failing mid-read", Fault::kMidRead, true, read_stage,
       "  <stdin>: Input/output error\r\n"},
  };
  for (const ReadFaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(path("in.cfg"), kInput);
    write_file(path("out.cfg"), kPrevious);
    log_.messages.clear();
    FaultyReader reader(c.fault);
    ordwell::RunRequest request;
    request.input = c.from_stdin ? "-" : path("in.cfg");
    request.output = path("out.cfg");
    request.streams = true;
    request.refuse_binary = true;
    EXPECT_FALSE(run(request, reader));

    Log expected = c.stages;
    std::string detail = c.detail;
    const std::size_t at = detail.find("<in>");
    if (at != std::string::npos) detail.replace(at, 4, path("in.cfg"));
    expected.push_back(detail);
    EXPECT_EQ(log_.messages, expected);
    EXPECT_EQ(read_file(path("out.cfg")), kPrevious);
    EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
    EXPECT_EQ(reader.closed, reader.opened);
    if (c.fault != Fault::kOpen) {
      EXPECT_EQ(reader.limit_seen, ordwell::kMaxInputSize);
    }
  }
}

// The command line refuses a binary before it opens the output: an output
// that could not be opened is not what the user hears about, and nothing
// is created. The window converts what it is given.
TEST_F(RunsTest, BinaryIsRefusedBeforeTheOutputIsTouched) {
  write_file(path("in.cfg"), std::string("seta a 1\n\0x", 11));
  ordwell::RunRequest request;
  request.input = path("in.cfg");
  request.output = path("missing/out.cfg");
  request.streams = true;
  request.refuse_binary = true;
  EXPECT_FALSE(run(request));
  EXPECT_EQ(log_.messages,
            (Log{"Openning files...", "Done.\r\n",
                 "Reading from config...Error: Not a text config (NUL byte at offset 9).\r\n  " +
                     path("in.cfg") + ": Binary data\r\n"}));

  log_.messages.clear();
  request.output = path("out.cfg");
  request.refuse_binary = false;
  EXPECT_TRUE(run(request));
  EXPECT_EQ(log_.messages.back(), "Done. Success!\r\n");
}

// Only the command line names standard input "-"; for the window it is a
// file of that name.
TEST_F(RunsTest, DashIsAFileNameWithoutStreams) {
  EXPECT_FALSE(convert("-", path("out.cfg")));
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for read.\r\n",
                                "  -: No such file or directory\r\n"}));
  EXPECT_EQ(entries(), Names{});
}

// An endless input (/dev/zero, a pipe that never closes) is refused at the
// limit: no more than one byte past it is read, or held.
TEST(ReadLimit, EndlessInputStopsAtTheLimit) {
  constexpr std::size_t kLimit = 100 * 1000;
  // Far more than the limit, in a stream that tells how far it was read.
  std::string source(10 * kLimit, 'x');
  std::FILE* zeros = fmemopen(&source[0], source.size(), "rb");
  ASSERT_NE(zeros, nullptr);
  std::string bytes;
  EXPECT_EQ(ordwell::read_all(zeros, kLimit, bytes), ordwell::ReadStatus::kTooLarge);
  EXPECT_LE(std::ftell(zeros), static_cast<long>(kLimit + 1));
  EXPECT_LE(bytes.capacity(), kLimit + 1);
  std::fclose(zeros);
}

}  // namespace
}  // namespace ordwell_runs_test
