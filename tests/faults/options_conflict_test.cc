// The options file must be none of the configs a run reads or writes: with
// `--options q3config.cfg --save-options q3config.cfg` the player's config
// was replaced by an options layout. Every spelling of one file counts,
// links included, and so do names that do not exist yet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/options_guard.h"
#include "runs/config_run.h"
#include "tests/faults/cli_process.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

const char kConfig[] = "bind MOUSE1 +attack\r\n";

class OptionsConflictTest : public FaultTest {
 protected:
  void SetUp() override {
    write_file(path("q3config.cfg"), kConfig);
    ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink("q3config.cfg", path("link.cfg").c_str()), 0);
    ASSERT_EQ(link(path("q3config.cfg").c_str(), path("hard.cfg").c_str()), 0);
    ASSERT_EQ(symlink("later.cfg", path("dangling.cfg").c_str()), 0);
  }
  static std::string conflict(const std::string& options, const std::string& path) {
    return "the options file '" + options + "' is the same file as '" + path +
           "'; name another options file";
  }
};

// The options file against the run's paths (in the test directory, "@"
// stands for it).
struct ConflictCase {
  const char* name;
  std::string options;
  std::string path;
  bool conflict;
};

// Failure messages name the case, not its bytes.
void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.name; }

const ConflictCase kCases[] = {
    {"SamePath", "@/q3config.cfg", "@/q3config.cfg", true},
    {"DotSpelling", "@/./q3config.cfg", "@/q3config.cfg", true},
    {"ParentSpelling", "@/sub/../q3config.cfg", "@/q3config.cfg", true},
    {"DoubleSlash", "@//q3config.cfg", "@/q3config.cfg", true},
    {"SymbolicLink", "@/link.cfg", "@/q3config.cfg", true},
    {"HardLink", "@/hard.cfg", "@/q3config.cfg", true},
    // Names that do not exist yet: the output the run would create.
    {"NewOutput", "@/out.cfg", "@/sub/../out.cfg", true},
    {"DerivedOutput", "@/a_q3config.cfg", "derived", true},
    {"DanglingLinkToTheOutput", "@/dangling.cfg", "@/later.cfg", true},
    {"OtherFile", "@/cfg_options.txt", "@/q3config.cfg", false},
    {"OtherNewFile", "@/cfg_options.txt", "@/out.cfg", false},
    {"SameNameOtherFolder", "@/sub/q3config.cfg", "@/q3config.cfg", false},
};

class ConflictTable : public OptionsConflictTest,
                      public ::testing::WithParamInterface<ConflictCase> {
 protected:
  std::string expand(const std::string& text) const {
    if (text == "derived") return ordwell::default_output_path(path("q3config.cfg"));
    return text[0] == '@' ? dir() + text.substr(1) : text;
  }
};

TEST_P(ConflictTable, IsFoundUnderAnySpelling) {
  const ConflictCase& c = GetParam();
  const std::string options = expand(c.options);
  const std::string other = expand(c.path);
  const std::vector<std::string> paths = {path("unrelated.cfg"), other};
  EXPECT_EQ(ordwell::options_file_conflict(options, paths),
            c.conflict ? conflict(options, other) : std::string());
}

INSTANTIATE_TEST_SUITE_P(Paths, ConflictTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ConflictCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(OptionsConflictTest, RelativeSpellingsFromTheCurrentFolder) {
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(dir().c_str()), 0);
  const std::string found = ordwell::options_file_conflict("./q3config.cfg", {"q3config.cfg"});
  const std::string found_new = ordwell::options_file_conflict("new.cfg", {"sub/../new.cfg"});
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_EQ(found, conflict("./q3config.cfg", "q3config.cfg"));
  EXPECT_EQ(found_new, conflict("new.cfg", "sub/../new.cfg"));
}

// The whole program: a usage error (exit 2) before anything is read or
// written, the config untouched.
TEST_F(OptionsConflictTest, ProgramRefusesBeforeWriting) {
  const std::vector<std::vector<std::string>> runs = {
      {"--options", "q3config.cfg", "--save-options", "q3config.cfg", "-o", "out.cfg"},
      {"--options", "out.cfg", "--save-options", "q3config.cfg", "-o", "out.cfg"},
      {"--options", "a_q3config.cfg", "--save-options", "q3config.cfg"},
      {"--options", "link.cfg", "--save-options", "q3config.cfg", "-o", "out.cfg"},
  };
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args[1]);
    CliProcess cli(args, dir());
    EXPECT_EQ(cli.wait(), 2);
    const std::string said = "ordwell-cli: the options file '" + args[1] + "' is the same file as '";
    EXPECT_EQ(cli.err().rfind(said, 0), 0u) << cli.err();
    EXPECT_EQ(read_file(path("q3config.cfg")), kConfig);
    EXPECT_EQ(entries(), (Names{"dangling.cfg", "hard.cfg", "link.cfg", "q3config.cfg", "sub"}));
  }
}

}  // namespace
}  // namespace ordwell_faults
