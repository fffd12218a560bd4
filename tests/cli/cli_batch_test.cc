// A batch of several FILEs is read and converted on a second thread while
// the current file is written: what the player sees (the log, in the order
// of the files, the outputs and the exit status) is what converting the
// same files one run at a time gives, failures in the middle included.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixtures.h"
#include "tests/cli/cli_runner.h"

namespace ordwell_test {
namespace {

const char kOptionsLine[] = "Options file '/dev/null' successfully loaded.\n";

enum class Shape {
  kConfig,          // a config, converted to a_NAME
  kFolder,          // NAME is a folder: it cannot be read
  kOutputIsFolder,  // a_NAME is a folder: the output cannot be written
};

struct BatchFile {
  const char* name;  // "-": standard input
  std::string bytes;
  Shape shape;
};

std::string sample() { return read_file(std::string(ORDWELL_EXAMPLES_DIR) + "/q3config.cfg"); }

// Failures sit between files that convert, so the thread has read and
// converted the files after each failure before its turn comes.
std::vector<BatchFile> batch_files() {
  return {
      {"one.cfg", sample(), Shape::kConfig},
      {"noted.cfg", kNotedInput, Shape::kConfig},
      {"folder.cfg", "", Shape::kFolder},
      {"two.cfg", sample() + kInput, Shape::kConfig},
      {"binary.cfg", std::string("seta a 1\n\0b", 11), Shape::kConfig},
      {"three.cfg", kInput, Shape::kConfig},
      {"-", kNotedInput, Shape::kConfig},
      {"blocked.cfg", kInput, Shape::kOutputIsFolder},
      {"four.cfg", sample(), Shape::kConfig},
  };
}

class CliBatchTest : public CliTest {
 protected:
  // The files of the batch in a fresh work_.
  void set_up(const std::vector<BatchFile>& files) {
    fresh_work();
    for (const BatchFile& file : files) {
      if (std::string(file.name) == "-") continue;
      if (file.shape == Shape::kFolder) {
        ASSERT_EQ(mkdir(path(file.name).c_str(), 0755), 0);
      } else {
        write(file.name, file.bytes);
      }
      if (file.shape == Shape::kOutputIsFolder) {
        ASSERT_EQ(mkdir(path(std::string("a_") + file.name).c_str(), 0755), 0);
      }
    }
  }
  // Every output written, as "name: bytes".
  std::vector<std::string> outputs(const std::vector<BatchFile>& files) const {
    std::vector<std::string> found;
    for (const BatchFile& file : files) {
      const std::string output = std::string("a_") + file.name;
      struct stat st {};
      if (stat(path(output).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        found.push_back(output + ": " + read(output));
      }
    }
    return found;
  }
};

std::string standard_input_of(const std::vector<BatchFile>& files) {
  for (const BatchFile& file : files) {
    if (std::string(file.name) == "-") return file.bytes;
  }
  return std::string();
}

TEST_F(CliBatchTest, TellsAndWritesWhatRunsOfOneFileDo) {
  const std::vector<BatchFile> files = batch_files();
  const std::vector<std::vector<std::string>> flag_sets = {{}, {"-q"}, {"--report"}};
  for (const std::vector<std::string>& flags : flag_sets) {
    const bool quiet = !flags.empty() && flags[0] == "-q";
    SCOPED_TRACE(flags.empty() ? "no flags" : flags[0]);
    std::vector<std::string> args = {"--options", "/dev/null"};
    args.insert(args.end(), flags.begin(), flags.end());

    // One file at a time: the expected log is each run's, under the name
    // of its file (a quiet batch shows a file's log only when it failed).
    set_up(files);
    std::string expected_err = quiet ? "" : kOptionsLine;
    std::string expected_out;
    int expected_status = 0;
    for (const BatchFile& file : files) {
      std::vector<std::string> one = args;
      one.push_back(file.name);
      const CliResult r = run(CliRun{one, standard_input_of(files), false, {}, false});
      std::string err = r.err;
      if (!quiet) {
        ASSERT_EQ(err.rfind(kOptionsLine, 0), 0u) << err;
        err.erase(0, sizeof kOptionsLine - 1);
      }
      const bool shown = !quiet || r.status != 0;
      const std::string shown_name = file.name == std::string("-") ? "<stdin>" : file.name;
      expected_err += (shown ? "==> " + shown_name + " <==\n" : "") + err;
      expected_out += r.out;
      if (r.status != 0) expected_status = r.status;
    }
    const std::vector<std::string> expected_outputs = outputs(files);

    set_up(files);
    for (const BatchFile& file : files) args.push_back(file.name);
    const CliResult batch = run(CliRun{args, standard_input_of(files), false, {}, false});
    // A batch ends with its total line, which no single run has.
    std::string batch_err = batch.err;
    if (!quiet) {
      const std::size_t total = batch_err.rfind("\nTotal: " + std::to_string(files.size()) + " files, ");
      ASSERT_NE(total, std::string::npos) << batch_err;
      batch_err.erase(total + 1);
    }
    EXPECT_EQ(batch_err, expected_err);
    EXPECT_EQ(batch.out, expected_out);
    EXPECT_EQ(batch.status, expected_status);
    EXPECT_EQ(outputs(files), expected_outputs);

    // The failures in the middle, as the rules word them.
    EXPECT_EQ(batch.status, 1);
    EXPECT_TRUE(contains(batch.err,
                         "==> folder.cfg <==\n"
                         "No output config file name was selected, generating...Done.\n"
                         "Openning files...Error: Can't open for read.\n"
                         "  folder.cfg: Is a directory\n"))
        << batch.err;
    EXPECT_TRUE(contains(batch.err,
                         "==> binary.cfg <==\n"
                         "Openning files...Done.\n"
                         "Reading from config...Error: Not a text config (NUL byte at offset 9).\n"
                         "  binary.cfg: Binary data\n"))
        << batch.err;
    EXPECT_TRUE(contains(batch.err,
                         "==> blocked.cfg <==\n"
                         "No output config file name was selected, generating...Done.\n"
                         "Openning files...Error: Can't open for write.\n"
                         "  a_blocked.cfg: Is a directory\n"))
        << batch.err;
    EXPECT_EQ(work_files(), (std::vector<std::string>{
                                "a_blocked.cfg", "a_four.cfg", "a_noted.cfg", "a_one.cfg",
                                "a_three.cfg", "a_two.cfg", "binary.cfg", "blocked.cfg",
                                "folder.cfg", "four.cfg", "noted.cfg", "one.cfg", "three.cfg",
                                "two.cfg"}));
    EXPECT_TRUE(contains(read("a_three.cfg"), kSetLine));
    EXPECT_TRUE(contains(batch.out, "\tbind\t\"x\"" + std::string(19, ' ') + "\"+jump\" \r\n"));
  }
}

// A FILE named twice with --in-place is read the second time only once the
// first conversion is in place, as one run after the other would: only the
// first run finds lines that do not come through as written.
TEST_F(CliBatchTest, InPlaceTwiceReadsTheFirstResult) {
  write("x.cfg", kNotedInput);
  write("y.cfg", kInput);
  const CliResult batch =
      run({"--options", "/dev/null", "-q", "--report", "-i", "x.cfg", "y.cfg", "x.cfg"});
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.err,
            "x.cfg:1: replaced: bind x \"+attack\" (line 3 wins)\n"
            "x.cfg:2: moved after the settings: vid_restart\n");
  EXPECT_TRUE(contains(read("y.cfg"), kSetLine));
}

}  // namespace
}  // namespace ordwell_test
