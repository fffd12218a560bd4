// A FILE that is the "a_" output of another FILE of the same run (a second
// `ordwell-cli *.cfg` in a folder lists the first run's outputs) is that
// file's output, never an input: it is skipped with a line that says so,
// and no "a_a_" file appears.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/faults/cli_process.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

const char kConfig[] = "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\n";
const char kOtherConfig[] = "bind MOUSE2 +zoom\r\n";

struct ListedCase {
  const char* name;
  std::vector<std::string> files;
};

// Failure messages name the case, not its bytes.
void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

const ListedCase kCases[] = {
    {"OutputAfterItsInput", {"x.cfg", "a_x.cfg"}},
    {"OutputBeforeItsInput", {"a_x.cfg", "x.cfg"}},
    {"OtherSpelling", {"./x.cfg", "sub/../a_x.cfg"}},
    {"SecondRunOfAGlob", {"a_x.cfg", "a_y.cfg", "x.cfg", "y.cfg"}},
};

// Runs ordwell-cli on FILEs in the test's folder.
class BatchRunTest : public FaultTest {
 protected:
  int run(const std::vector<std::string>& files, std::string* err = nullptr) {
    std::vector<std::string> args = {"--options", "/dev/null"};
    args.insert(args.end(), files.begin(), files.end());
    CliProcess cli(args, dir());
    const int status = cli.wait();
    if (err != nullptr) *err = cli.err();
    return status;
  }
};

class ListedOutputTest : public BatchRunTest, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(ListedOutputTest, IsSkippedAndWrittenOnce) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  write_file(path("x.cfg"), kConfig);
  write_file(path("y.cfg"), kOtherConfig);
  // The first run, and what it wrote, to compare with.
  ASSERT_EQ(run({"x.cfg", "y.cfg"}), 0);
  const std::string x_output = read_file(path("a_x.cfg"));
  const std::string y_output = read_file(path("a_y.cfg"));
  write_file(path("a_x.cfg"), "seta stale_output 1\r\n");

  std::string err;
  EXPECT_EQ(run(GetParam().files, &err), 0) << err;
  EXPECT_EQ(entries(), (Names{"a_x.cfg", "a_y.cfg", "sub", "x.cfg", "y.cfg"}));
  EXPECT_EQ(read_file(path("a_x.cfg")), x_output);
  EXPECT_EQ(read_file(path("a_y.cfg")), y_output);
  EXPECT_EQ(read_file(path("x.cfg")), kConfig);
  EXPECT_NE(err.find("Skipped: the output of "), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Runs, ListedOutputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ListedCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// The line names the file whose output it is, under the skipped file's
// heading.
TEST_F(ListedOutputTest, LineNamesTheInput) {
  write_file(path("x.cfg"), kConfig);
  write_file(path("a_x.cfg"), kOtherConfig);
  std::string err;
  EXPECT_EQ(run({"x.cfg", "a_x.cfg"}, &err), 0) << err;
  EXPECT_NE(err.find("==> a_x.cfg <==\nSkipped: the output of x.cfg\n"), std::string::npos)
      << err;
  EXPECT_EQ(entries(), (Names{"a_x.cfg", "x.cfg"}));
}

// The output may not exist yet: listing it is no error, it is still that
// file's output.
TEST_F(ListedOutputTest, MissingOutputIsSkippedToo) {
  write_file(path("new.cfg"), kConfig);
  std::string err;
  EXPECT_EQ(run({"a_new.cfg", "new.cfg"}, &err), 0) << err;
  EXPECT_NE(err.find("==> a_new.cfg <==\nSkipped: the output of new.cfg\n"), std::string::npos)
      << err;
  EXPECT_EQ(entries(), (Names{"a_new.cfg", "new.cfg"}));
}

// A derived output that is a link (symbolic or hard) to a listed FILE of
// another name is no output of that FILE: the FILE is converted, and the
// FILE whose output it is is refused, so the link never carries its
// config over the player's file.
struct LinkedCase {
  const char* name;
  bool symbolic;
  std::vector<std::string> files;
};

void PrintTo(const LinkedCase& c, std::ostream* os) { *os << c.name; }

const LinkedCase kLinkedCases[] = {
    {"SymbolicLinkAfter", true, {"y.cfg", "x.cfg"}},
    {"SymbolicLinkBefore", true, {"x.cfg", "y.cfg"}},
    {"HardLinkAfter", false, {"y.cfg", "x.cfg"}},
    {"HardLinkBefore", false, {"x.cfg", "y.cfg"}},
    // The a_ name is itself listed too: it is skipped, and still x is refused.
    {"LinkListedToo", true, {"a_x.cfg", "x.cfg", "y.cfg"}},
};

class LinkedOutputTest : public BatchRunTest,
                         public ::testing::WithParamInterface<LinkedCase> {};

TEST_P(LinkedOutputTest, OtherFileIsConvertedAndTheLinkRefused) {
  const LinkedCase& c = GetParam();
  ASSERT_EQ(mkdir(path("alone").c_str(), 0755), 0);
  write_file(path("alone/y.cfg"), kOtherConfig);
  ASSERT_EQ(run({"alone/y.cfg"}), 0);
  const std::string y_output = read_file(path("alone/a_y.cfg"));
  ASSERT_FALSE(y_output.empty());

  write_file(path("x.cfg"), kConfig);
  write_file(path("y.cfg"), kOtherConfig);
  if (c.symbolic) {
    ASSERT_EQ(symlink("y.cfg", path("a_x.cfg").c_str()), 0);
  } else {
    ASSERT_EQ(link(path("y.cfg").c_str(), path("a_x.cfg").c_str()), 0);
  }
  std::string err;
  EXPECT_EQ(run(c.files, &err), 1) << err;
  EXPECT_EQ(read_file(path("y.cfg")), kOtherConfig);
  EXPECT_EQ(read_file(path("x.cfg")), kConfig);
  EXPECT_EQ(read_file(path("a_y.cfg")), y_output) << err;
  EXPECT_NE(err.find("==> x.cfg <==\nError: The output is another FILE of this run.\n"),
            std::string::npos)
      << err;
}

INSTANTIATE_TEST_SUITE_P(Runs, LinkedOutputTest, ::testing::ValuesIn(kLinkedCases),
                         [](const ::testing::TestParamInfo<LinkedCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace ordwell_faults
