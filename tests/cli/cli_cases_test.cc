// ordwell-cli as a player or a script runs it: argument lists, what comes
// out on stdout and stderr, the exit status and the files left behind.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"

namespace ordwell_test {
namespace {

struct FileSpec {
  std::string name;
  std::string bytes;  // written before the run, or a part expected after it
};

struct CliCase {
  const char* what;
  std::vector<FileSpec> files;  // written before the run
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
  std::vector<std::string> out_has;  // parts of stdout; none: stdout stays empty
  std::vector<std::string> err_has;
  std::vector<std::string> err_lacks;
  std::vector<FileSpec> written;  // files that hold these parts afterwards
  std::vector<std::string> absent;
};

const std::string kSuccess = "Closing files...Done. Success!\n";
const std::string kDerived = "No output config file name was selected, generating...Done.\n";
const std::string kCannotOpen = "Openning files...Error: Can't open for read.\n";
const std::string kNotedSummary = "  2 lines not kept as written (--report lists them)\n";
const std::string kNotedReport =
    "n.cfg:1: replaced: bind x \"+attack\" (line 3 wins)\n"
    "n.cfg:2: moved after the settings: vid_restart\n";

TEST_F(CliTest, Cases) {
  const CliCase cases[] = {
      {"one FILE: the output goes beside it",
       {{"in.cfg", kInput}}, {"in.cfg"}, "", 0,
       {}, {kMissingOptions + kDerived + kRunLines}, {"not kept", "==>"},
       {{"a_in.cfg", kSetLine}, {"a_in.cfg", kBindLine}, {"in.cfg", kInput}},
       {"cfg_options.txt"}},
      {"-o names the output",
       {{"in.cfg", kInput}}, {"in.cfg", "-o", "out.cfg"}, "", 0,
       {}, {kMissingOptions + kRunLines}, {"generating"},
       {{"out.cfg", kSetLine}}, {"a_in.cfg"}},
      {"--output=OUTPUT before the FILE",
       {{"in.cfg", kInput}}, {"--output=out.cfg", "in.cfg"}, "", 0,
       {}, {kSuccess}, {},
       {{"out.cfg", kBindLine}}, {"a_in.cfg"}},
      {"a FILE that fails does not stop the next",
       {{"b.cfg", kInput}}, {"missing.cfg", "b.cfg"}, "", 1,
       {}, {"==> missing.cfg <==\n" + kDerived + kCannotOpen, "==> b.cfg <==\n" + kDerived + kRunLines}, {},
       {{"a_b.cfg", kSetLine}}, {"a_missing.cfg"}},
      {"- reads standard input and writes standard output",
       {}, {"-"}, kInput, 0,
       {kSetLine, kBindLine, "// End Of File \r\n"}, {kMissingOptions + kRunLines}, {"generating"},
       {}, {"a_-", "-"}},
      {"-o - writes standard output",
       {{"in.cfg", kInput}}, {"in.cfg", "-o", "-"}, "", 0,
       {kSetLine}, {kSuccess}, {},
       {}, {"a_in.cfg", "-"}},
      {"- with -o writes the file",
       {}, {"-", "-o", "out.cfg"}, kInput, 0,
       {}, {kSuccess}, {},
       {{"out.cfg", kSetLine}}, {}},
      {"--in-place replaces every FILE with its conversion",
       {{"p.cfg", kInput}, {"q.cfg", "bind x \"+attack\"\n"}}, {"-i", "p.cfg", "q.cfg"}, "", 0,
       {}, {"==> p.cfg <==\n" + kRunLines, "==> q.cfg <==\n" + kRunLines}, {},
       {{"p.cfg", kSetLine}, {"p.cfg", kBindLine}, {"q.cfg", kBindLine}}, {"a_p.cfg", "a_q.cfg"}},
      {"--in-place on a missing FILE fails and creates nothing",
       {}, {"--in-place", "missing.cfg"}, "", 1,
       {}, {kCannotOpen}, {},
       {}, {"missing.cfg"}},
      {"-q prints nothing for runs that succeed",
       {{"in.cfg", kInput}, {"n.cfg", kNotedInput}}, {"-q", "in.cfg", "n.cfg"}, "", 0,
       {}, {}, {"Couldn't find", "Openning", "==>", "not kept"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"-q still shows the run that failed",
       {{"in.cfg", kInput}}, {"-q", "missing.cfg", "in.cfg"}, "", 1,
       {}, {"==> missing.cfg <==\n" + kDerived + kCannotOpen}, {"in.cfg <==", "Success", "Couldn't find"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"-q shows a stream that cannot be read",
       {}, {"-q", "missing.cfg", "-o", "-"}, "", 1,
       {}, {kCannotOpen, "  missing.cfg: "}, {},
       {}, {}},
      {"-q still shows an options file that could not be read",
       {{"in.cfg", kInput}}, {"-q", "--options", ".", "in.cfg"}, "", 0,
       {}, {"Couldn't read file '", "', using default options.\n"}, {"Openning"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"noted lines: one summary line after the FILE",
       {{"n.cfg", kNotedInput}}, {"n.cfg", "-o", "out.cfg"}, "", 0,
       {}, {kSuccess + kNotedSummary}, {"n.cfg:1:"},
       {}, {}},
      {"--report lists the noted lines, -q keeps only them",
       {{"n.cfg", kNotedInput}}, {"-q", "--report", "n.cfg"}, "", 0,
       {}, {kNotedReport}, {"not kept", "Success"},
       {}, {}},
      {"--save-options never writes over a file that holds no options",
       {{"in.cfg", kInput}, {"notes.txt", "my notes\n"}},
       {"-q", "--options", "notes.txt", "--save-options", "in.cfg"}, "", 1,
       {}, {"notes.txt", "can't save options"}, {},
       {{"notes.txt", "my notes\n"}, {"a_in.cfg", kSetLine}}, {}},
      {"--report names standard input <stdin>",
       {}, {"--report", "-"}, kNotedInput, 0,
       {"\tbind\t\"x\""}, {kNotedSummary + "<stdin>:1: replaced: bind x \"+attack\" (line 3 wins)\n"}, {},
       {}, {}},
  };
  for (const CliCase& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_work();
    for (const FileSpec& f : c.files) write(f.name, f.bytes);
    const CliResult r = run(CliRun{c.args, c.input, false});
    EXPECT_EQ(r.status, c.status);
    if (c.out_has.empty()) {
      EXPECT_EQ(r.out, "");
    }
    for (const std::string& part : c.out_has) EXPECT_TRUE(contains(r.out, part)) << part;
    for (const std::string& part : c.err_has) EXPECT_TRUE(contains(r.err, part)) << part << "\nin:\n" << r.err;
    for (const std::string& part : c.err_lacks) EXPECT_FALSE(contains(r.err, part)) << part << "\nin:\n" << r.err;
    for (const FileSpec& f : c.written) EXPECT_TRUE(contains(read(f.name), f.bytes)) << f.name;
    for (const std::string& name : c.absent) EXPECT_FALSE(exists(name)) << name;
  }
}

TEST_F(CliTest, UsageErrorsExitWithTwoAHintAndNoFile) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus", "in.cfg"},
      {"a.cfg", "b.cfg", "-o", "c.cfg"},
      {"--compare", "a.cfg"},
      // The options file may be none of the run's files, under any name.
      {"--options", "./a.cfg", "--save-options", "a.cfg"},
      {"--options", "a_b.cfg", "--save-options", "b.cfg"},
      {"--options", "c.cfg", "--save-options", "a.cfg", "-o", "c.cfg"},
      {"--options", "b.cfg", "-i", "a.cfg", "b.cfg"}};
  for (const std::vector<std::string>& args : cases) {
    write("a.cfg", kInput);
    write("b.cfg", kInput);
    const CliResult r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("ordwell-cli: ", 0), 0u) << r.err;
    EXPECT_TRUE(contains(r.err, "\nusage: ordwell-cli [options] FILE... (try --help)\n")) << r.err;
    EXPECT_EQ(work_files(), (std::vector<std::string>{"a.cfg", "b.cfg"}));
  }
}

TEST_F(CliTest, VersionGoesToStdout) {
  CliResult r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "ordwell-cli 2.1\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, HelpDocumentsEveryOptionAndTheOptionsFile) {
  CliResult r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("usage: ordwell-cli [options] FILE...\n", 0), 0u);
  for (const char* part :
       {"-o, --output OUTPUT", "-i, --in-place", "--compare A B", "--report", "FILE:LINE: kind: text",
        "--options FILE", "--save-options", "-q, --quiet", "--version", "exit status",
        "lines not kept as written", "reads standard input"}) {
    EXPECT_TRUE(contains(r.out, part)) << part;
  }
  EXPECT_TRUE(contains(r.out, work_ + "/cfg_options.txt"));
  EXPECT_FALSE(exists("cfg_options.txt"));
}

TEST_F(CliTest, OptionsFileChangesTheOutputAndIsNotRewritten) {
  write("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write("my.txt", options);
  CliResult r = run({"--options", "my.txt", "in.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kLoadedOptions + kRunLines);
  EXPECT_TRUE(contains(read("out.cfg"), kSetaLine));
  EXPECT_EQ(read("my.txt"), options);
}

TEST_F(CliTest, DefaultOptionsFileLivesBesideTheProgram) {
  write("in.cfg", kInput);
  write("cfg_options.txt", "[options]\nseta=1\n[prefixes]\ncg_\n");
  CliResult r = run({"in.cfg", "-o", "-"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kLoadedOptions + kRunLines);
  EXPECT_TRUE(contains(r.out, kSetaLine));
  EXPECT_EQ(read("cfg_options.txt"), "[options]\nseta=1\n[prefixes]\ncg_\n");
}

TEST_F(CliTest, SaveOptionsAloneWritesTheOptionsFile) {
  CliResult r = run({"--save-options"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kMissingOptions);
  const std::string saved = read("cfg_options.txt");
  EXPECT_TRUE(contains(saved, "[options] \r\n"));
  EXPECT_TRUE(contains(saved, "seta = 0 \r\n"));
  EXPECT_TRUE(contains(saved, "[prefixes] \r\n"));
}

TEST_F(CliTest, SaveOptionsAlsoAfterAFailedConversion) {
  CliResult r = run({"--options", "new.txt", "--save-options", "nothere.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(read("new.txt"), "blanks_sets = 30 \r\n"));
}

TEST_F(CliTest, ReadOnlyOptionsFileIsKeptAndFailsTheRun) {
  write("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write("ro.txt", options);
  ASSERT_EQ(chmod(path("ro.txt").c_str(), 0444), 0);
  const std::string ro = path("ro.txt");
  CliResult r = run({"-q", "--options", ro, "--save-options", "in.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "can't save options.\n")) << r.err;
  EXPECT_EQ(read("ro.txt"), options);
  EXPECT_TRUE(contains(read("a_in.cfg"), kSetaLine));
}

}  // namespace
}  // namespace ordwell_test
