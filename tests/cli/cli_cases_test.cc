// ordwell-cli as a player or a script runs it: argument lists, what comes
// out on stdout and stderr, the exit status and the files left behind.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "common/version.h"

namespace ordwell_test {
namespace {

namespace fs = std::filesystem;

// A file used by a case. In files its bytes are the whole content written before the run; in
// written they are a part the file must contain afterwards.
struct FileSpec {
  std::string name;
  std::string bytes;  // written before the run, or a part expected after it
};

// One ordwell-cli run with its setup and every expectation checked after it. absent lists names
// that must not exist once the run ends.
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

// A UTF-16 LE file with its mark, as PowerShell writes one, for ASCII text.
std::string utf16le_with_mark(const std::string& ascii) {
  // FF FE is the UTF-16 little-endian byte order mark. Each ASCII character then becomes its byte
  // followed by a zero byte, so "ab" gives FF FE 61 00 62 00.
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// These lines are matched as the program prints them, one whole line each with its line end.
const std::string kSuccess = "Closing files...Done. Success!\n";
const std::string kDerived = "No output config file name was selected, generating...Done.\n";
const std::string kCannotOpen = "Openning files...Error: Can't open for read.\n";
// Line 2 now runs after the settings, line 1 is replaced by line 3.
const std::string kNotedSummary = "  2 lines not kept as written: 1 moved, 1 replaced (--report lists them)\n";
// The --report lines expected for n.cfg holding kNotedInput, in FILE:LINE: kind: text form and
// ordered by line.
const std::string kNotedReport =
    "n.cfg:1: replaced: bind x \"+attack\" (line 3 wins)\n"
    "n.cfg:2: moved after the settings: vid_restart\n";

// Each case starts in an emptied work folder, writes its files, runs the program with its
// arguments and standard input, and then checks the status, both streams and the files left
// behind.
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
      {"a batch ends with its total",
       {{"n.cfg", kNotedInput}, {"in.cfg", kInput}}, {"n.cfg", "missing.cfg", "in.cfg"}, "", 1,
       {}, {kNotedSummary + "==> missing.cfg <==\n", kRunLines + "  Written to a_in.cfg\n"
            "Total: 3 files, 2 tidied, 1 failed, 2 lines not kept as written\n"}, {},
       {{"a_in.cfg", kSetLine}}, {}},
      {"-q leaves the total out",
       {{"in.cfg", kInput}, {"b.cfg", kInput}}, {"-q", "in.cfg", "b.cfg"}, "", 0,
       {}, {}, {"Total"},
       {{"a_b.cfg", kSetLine}}, {}},
      {"--stdin-filename names standard input in the notes",
       {}, {"-q", "--report", "--stdin-filename", "maps/q3config.cfg", "-"}, kNotedInput, 0,
       {"// End Of File"}, {"maps/q3config.cfg:1: replaced: bind x \"+attack\" (line 3 wins)\n"}, {"<stdin>"},
       {}, {}},
      {"--stdin-filename=NAME names standard input for --list",
       {}, {"--list", "--stdin-filename=x.cfg", "-"}, kInput, 1,
       {"x.cfg\n"}, {}, {"<stdin>"},
       {}, {}},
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
       {}, {}, {"default options", "Openning", "==>", "not kept"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"-q still shows the run that failed",
       {{"in.cfg", kInput}}, {"-q", "missing.cfg", "in.cfg"}, "", 1,
       {}, {"==> missing.cfg <==\n" + kDerived + kCannotOpen}, {"in.cfg <==", "Success", "default options"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"-q shows a stream that cannot be read",
       {}, {"-q", "missing.cfg", "-o", "-"}, "", 1,
       {}, {kCannotOpen, "  missing.cfg: "}, {},
       {}, {}},
      {"noted lines: one summary line after the FILE",
       {{"n.cfg", kNotedInput}}, {"n.cfg", "-o", "out.cfg"}, "", 0,
       {}, {kSuccess + kNotedSummary}, {"n.cfg:1:"},
       {}, {}},
      {"--report lists the noted lines, -q keeps only them",
       {{"n.cfg", kNotedInput}}, {"-q", "--report", "n.cfg"}, "", 0,
       {}, {kNotedReport}, {"not kept", "Success"},
       {}, {}},
      {"--options naming a file that holds no options stops the run",
       {{"in.cfg", kInput}, {"notes.txt", "my notes\n"}},
       {"-q", "--options", "notes.txt", "--save-options", "in.cfg"}, "", 2,
       {}, {"ordwell-cli: 'notes.txt' is not an options file: no [options] or [prefixes] line\n"}, {},
       {{"notes.txt", "my notes\n"}}, {"a_in.cfg"}},
      {"--options naming an empty file stops the run",
       {{"in.cfg", kInput}, {"empty.txt", ""}}, {"--options", "empty.txt", "in.cfg"}, "", 2,
       {}, {"ordwell-cli: 'empty.txt' is not an options file: it is empty\n"}, {"Openning", "loaded"},
       {{"empty.txt", ""}}, {"a_in.cfg"}},
      {"--options naming a file of blank lines stops the run",
       {{"in.cfg", kInput}, {"blank.txt", "\r\n  \n\t\r\n"}}, {"-q", "--options", "blank.txt", "in.cfg"}, "", 2,
       {}, {"ordwell-cli: 'blank.txt' is not an options file: it is empty\n"}, {"Openning"},
       {{"blank.txt", "\r\n  \n\t\r\n"}}, {"a_in.cfg"}},
      {"--save-options fills an empty file named by --options",
       {{"in.cfg", kInput}, {"empty.txt", ""}}, {"-q", "--options", "empty.txt", "--save-options", "in.cfg"}, "", 0,
       {}, {}, {"ordwell-cli:"},
       {{"empty.txt", "[options]"}, {"a_in.cfg", kSetLine}}, {}},
      {"unknown keys and bad values are warned with their line, the rest counts",
       {{"in.cfg", kInput}, {"o.txt", "[options]\r\nblanks_binds = 24\r\nbogus_key = 1\r\nno_sort = yes\r\n"}},
       {"-q", "--options", "o.txt", "in.cfg"}, "", 0,
       {}, {"o.txt:3: unknown key 'bogus_key'\no.txt:4: bad value 'yes' for 'no_sort' (read as 0)\n"}, {"o.txt:2:"},
       {{"a_in.cfg", "\tbind\t\"x\"" + std::string(23, ' ') + "\"+attack\" \r\n"}}, {}},
      {"the options file's lines are counted as CR, LF and CR LF end them",
       {{"in.cfg", kInput}, {"o.txt", "// mine\r[options]\n\r\nblanks_typo=4\r\n[prefixes]\nnot_a_key\n"}},
       {"--options", "o.txt", "in.cfg"}, "", 0,
       {}, {loaded_options("o.txt") + "o.txt:4: unknown key 'blanks_typo'\n"}, {"not_a_key"},
       {{"a_in.cfg", kSetLine}}, {}},
      {"--options naming a missing file stops the run",
       {{"in.cfg", kInput}}, {"--options", "typo.txt", "in.cfg"}, "", 2,
       {}, {"ordwell-cli: options file 'typo.txt' not found (--save-options creates it)\n"}, {"Openning"},
       {}, {"a_in.cfg", "typo.txt"}},
      {"--options naming a folder stops the run",
       {{"in.cfg", kInput}}, {"--options", ".", "in.cfg"}, "", 2,
       {}, {"ordwell-cli: can't read options file '.': "}, {"Openning"},
       {}, {"a_in.cfg"}},
      {"--options naming a missing file with --save-options creates it",
       {{"in.cfg", kInput}}, {"--options", "new.txt", "--save-options", "in.cfg"}, "", 0,
       {}, {missing_options("new.txt") + kDerived + kRunLines, "Success!\n  Written to a_in.cfg\nCreated options file 'new.txt'.\n"}, {},
       {{"new.txt", "[options] \r\n"}, {"a_in.cfg", kSetLine}}, {}},
      {"--save-options names the file it saved",
       {{"o.txt", "[options]\nblanks_binds=24\n"}}, {"--options", "o.txt", "--save-options"}, "", 0,
       {}, {loaded_options("o.txt") + "Saved options file 'o.txt'.\n"}, {"Created"},
       {{"o.txt", "blanks_binds = 24 \r\n"}}, {}},
      {"combined short options: -qi",
       {{"p.cfg", kInput}}, {"-qi", "p.cfg"}, "", 0,
       {}, {}, {"Openning", "default options"},
       {{"p.cfg", kSetLine}}, {"a_p.cfg"}},
      {"one noted line is 1 line",
       {{"one.cfg", "bind x \"+attack\"\ncg_fov\n"}}, {"one.cfg", "-o", "out.cfg"}, "", 0,
       {}, {kSuccess + "  1 line not kept as written: 1 dropped (--report lists them)\n"}, {},
       {}, {}},
      {"a FILE with NUL bytes is refused and nothing is written",
       {{"ls", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)}}, {"ls"}, "", 1,
       {}, {"Openning files...Done.\nReading from config...Error: Not a text config (NUL byte at offset 7).\n  ls: Binary data\n"},
       {"Success"},
       {}, {"a_ls"}},
      {"a stream with NUL bytes is refused",
       {}, {"-q", "-"}, std::string("bind x y\n\0junk", 14), 1,
       {}, {"Reading from config...Error: Not a text config (NUL byte at offset 9).\n  <stdin>: Binary data\n"}, {},
       {}, {}},
      {"--in-place keeps a FILE with NUL bytes as it was",
       {{"bin.cfg", std::string("seta a 1\n\0", 10)}, {"in.cfg", kInput}}, {"-i", "bin.cfg", "in.cfg"}, "", 1,
       {}, {"Error: Not a text config (NUL byte at offset 9).\n"}, {},
       {{"bin.cfg", std::string("seta a 1\n\0", 10)}, {"in.cfg", kSetLine}}, {}},
      {"UTF-16 with its mark is still read as its text",
       {{"w.cfg", utf16le_with_mark("bind x \"+attack\"\r\n")}},
       {"w.cfg", "-o", "-"}, "", 0,
       {kBindLine}, {kSuccess}, {"Not a text"},
       {}, {}},
      {"--report names standard input <stdin>",
       {}, {"--report", "-"}, kNotedInput, 0,
       {"\tbind\t\"x\""}, {kNotedSummary + "<stdin>:1: replaced: bind x \"+attack\" (line 3 wins)\n"}, {},
       {}, {}},
  };
  // NUL offsets in the rows above follow from the bytes. "seta a 1\n" and "bind x y\n" are nine
  // bytes each, so the zero byte after them is at offset 9. In the ls bytes the first zero follows
  // seven non-zero bytes, so it is at offset 7.
  for (const CliCase& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_work();
    // Files are written in list order after the folder is emptied, so no case sees another case's
    // outputs.
    for (const FileSpec& f : c.files) write(f.name, f.bytes);
    const CliResult r = run(CliRun{c.args, c.input, false, {}, false});
    EXPECT_EQ(r.status, c.status);
    // An empty out_has means stdout must be empty, not that stdout goes unchecked.
    if (c.out_has.empty()) {
      EXPECT_EQ(r.out, "");
    }
    for (const std::string& part : c.out_has) EXPECT_TRUE(contains(r.out, part)) << part;
    for (const std::string& part : c.err_has) {
      // with_paths is applied to the expected part before the search, and the failure message
      // shows that same transformed text.
      EXPECT_TRUE(contains(r.err, with_paths(part))) << with_paths(part) << "\nin:\n" << r.err;
    }
    for (const std::string& part : c.err_lacks) {
      EXPECT_FALSE(contains(r.err, with_paths(part))) << part << "\nin:\n" << r.err;
    }
    // written is checked by containment, so one file can be listed more than once, each time with
    // a different part.
    for (const FileSpec& f : c.written) EXPECT_TRUE(contains(read(f.name), f.bytes)) << f.name;
    // absent catches files the run must not create, such as the a_ name after a failed or refused
    // conversion, or a file named by the dash.
    for (const std::string& name : c.absent) EXPECT_FALSE(exists(name)) << name;
  }
}

// Every usage error must give status 2, print nothing on stdout, start stderr with the program
// name followed by the usage hint, and leave only the two inputs in the folder.
TEST_F(CliTest, UsageErrorsExitWithTwoAHintAndNoFile) {
  // The last four lists name an options file that is also an input or output of the same run. It
  // appears directly through ./, as the derived a_ output, as the -o target and as a target of -i.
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
    // The inputs are rewritten before each run, and work_files then shows the run neither wrote
    // nor created any file.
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
  // The version macro is pasted between the two literals, so the expected line is exact, newline
  // included.
  EXPECT_EQ(r.out, "ordwell-cli " ORDWELL_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, HelpDocumentsEveryOptionAndTheOptionsFile) {
  CliResult r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("usage: ordwell-cli [options] FILE...\n", 0), 0u);
  // Each part must appear somewhere in the help text. The parts cover option spellings, the report
  // format, the exit status section, NO_COLOR, the XDG path and the note on NUL bytes.
  for (const char* part :
       {"-o, --output OUTPUT", "-i, --in-place", "--compare A B", "--report", "FILE:LINE: kind: text",
        "--options FILE", "--save-options", "-q, --quiet", "--version", "exit status",
        "lines not kept as written", "reads standard input", "--check", "--diff", "-qi",
        "NO_COLOR", "$XDG_CONFIG_HOME/ordwell/cfg_options.txt", "NUL bytes"}) {
    EXPECT_TRUE(contains(r.out, part)) << part;
  }
  // Nothing beside the program: the user's file, which is not there yet.
  EXPECT_TRUE(contains(r.out, "Options file in use (in your configuration folder, not there yet):\n  " +
                                  user_options() + "\n"))
      << r.out;
  // Printing help creates no options file, neither beside the program nor in the user folder.
  EXPECT_FALSE(exists("cfg_options.txt"));
  EXPECT_FALSE(file_exists(user_options()));
}

TEST_F(CliTest, HelpNamesTheOptionsFileBesideTheProgram) {
  write("cfg_options.txt", "[options]\n");
  CliResult r = run({"--help"});
  // A file beside the program is shown by its full path under work_, even though the run never
  // named it.
  EXPECT_TRUE(contains(r.out, "Options file in use (beside this program):\n  " + work_ +
                                  "/cfg_options.txt\n"))
      << r.out;
}

TEST_F(CliTest, HelpNamesTheOptionsFileOfTheCommandLine) {
  write("my.txt", "[options]\n");
  CliResult r = run({"--options", "my.txt", "--help"});
  EXPECT_EQ(r.status, 0);
  // A file named with --options is shown as the user typed it, not made absolute.
  EXPECT_TRUE(contains(r.out, "Options file in use (named with --options):\n  my.txt\n")) << r.out;
}

TEST_F(CliTest, OptionsFileChangesTheOutputAndIsNotRewritten) {
  write("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write("my.txt", options);
  CliResult r = run({"--options", "my.txt", "in.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  // Without -q, stderr holds exactly the loaded line and the run lines. There is no derived-name
  // line, since -o is given.
  EXPECT_EQ(r.err, loaded_options("my.txt") + kRunLines);
  EXPECT_TRUE(contains(read("out.cfg"), kSetaLine));
  // Reading the options leaves the file byte for byte as it was written, CR LF line ends included.
  EXPECT_EQ(read("my.txt"), options);
}

// A copy of the program with its own cfg_options.txt is used from where it
// sits; the user's file is then not looked at.
TEST_F(CliTest, OptionsFileBesideTheProgramWins) {
  write("in.cfg", kInput);
  write("cfg_options.txt", "[options]\nseta=1\n[prefixes]\ncg_\n");
  fs::create_directories(config_home() + "/ordwell");
  // The user's file sets seta=0. kSetaLine in the output therefore shows that the file beside the
  // program was the one read.
  write_file(user_options(), "[options]\nseta=0\n");
  CliResult r = run({"in.cfg", "-o", "-"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, loaded_options(work_ + "/cfg_options.txt") + kRunLines);
  EXPECT_TRUE(contains(r.out, kSetaLine));
  EXPECT_EQ(read("cfg_options.txt"), "[options]\nseta=1\n[prefixes]\ncg_\n");
}

struct UserFolderCase {
  const char* what;
  std::vector<std::string> env;
  std::string folder;  // relative to the scratch root
};

// Installed programs keep the options in the user's configuration folder,
// by the XDG rules.
TEST_F(CliTest, OptionsFileInTheUserFolder) {
  // When XDG_CONFIG_HOME is absent or relative, the file is looked for under HOME/.config/ordwell
  // instead.
  const UserFolderCase cases[] = {
      {"XDG_CONFIG_HOME", {}, "config/ordwell"},
      {"HOME/.config without XDG_CONFIG_HOME", {"XDG_CONFIG_HOME"}, "home/.config/ordwell"},
      {"a relative XDG_CONFIG_HOME is ignored", {"XDG_CONFIG_HOME=rel"}, "home/.config/ordwell"},
  };
  for (const UserFolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_work();
    write("in.cfg", kInput);
    // The expected loaded line must name the full path inside the scratch root, so the path is
    // built from root_.
    const std::string options = root_->path(c.folder) + "/cfg_options.txt";
    fs::create_directories(root_->path(c.folder));
    write_file(options, "[options]\nseta=1\n[prefixes]\ncg_\n");
    CliResult r = run(CliRun{{"in.cfg", "-o", "-"}, "", false, c.env, false});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, loaded_options(options) + kRunLines);
    EXPECT_TRUE(contains(r.out, kSetaLine));
  }
}

TEST_F(CliTest, SaveOptionsCreatesTheUserFolder) {
  CliResult r = run({"--save-options"});
  EXPECT_EQ(r.status, 0);
  // A missing default file is reported first and created at save. No conversion lines follow,
  // because no FILE was given.
  EXPECT_EQ(r.err, missing_options(user_options()) + "Created options file '" + user_options() + "'.\n");
  const std::string saved = read_file(user_options());
  EXPECT_TRUE(contains(saved, "[options] \r\n"));
  EXPECT_TRUE(contains(saved, "seta = 0 \r\n"));
  EXPECT_TRUE(contains(saved, "[prefixes] \r\n"));
  // The folders made are the user's alone.
  struct stat st {};
  ASSERT_EQ(stat((config_home() + "/ordwell").c_str(), &st), 0);
  // Only the owner's permission bits, 0700, may be set on the folder the save made.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(exists("cfg_options.txt"));
  // The next run finds it there.
  write("in.cfg", kInput);
  r = run({"in.cfg", "-o", "out.cfg"});
  // The second run loads the very file the first one saved in the user folder.
  EXPECT_EQ(r.err, loaded_options(user_options()) + kRunLines);
}

TEST_F(CliTest, SaveOptionsReportsAUserFolderThatCannotBeMade) {
  // A plain file at the config-home path makes it impossible to create the ordwell folder under
  // it.
  write_file(config_home(), "a file where the folder should be");
  CliResult r = run({"--save-options"});
  EXPECT_EQ(r.status, 1);
  // The message puts the options path on a line of its own, with the system's reason after it in
  // parentheses.
  EXPECT_TRUE(contains(r.err, "Failed to create the folder of\n" + user_options() + "\n(")) << r.err;
  EXPECT_TRUE(contains(r.err, "can't save options.\n")) << r.err;
}

TEST_F(CliTest, SaveOptionsBesideTheProgramWhenTheFileIsThere) {
  // An empty file beside the program is enough to choose that place. The run reports it as loaded
  // and saves over it, leaving the user folder untouched.
  write("cfg_options.txt", "");
  CliResult r = run({"--save-options"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, loaded_options(work_ + "/cfg_options.txt") + "Saved options file '" + work_ +
                       "/cfg_options.txt'.\n");
  EXPECT_TRUE(contains(read("cfg_options.txt"), "[options] \r\n"));
  EXPECT_FALSE(file_exists(user_options()));
}

// The default file, unlike a named one, is not a reason to stop: the run
// goes on with the defaults and says so, also when quiet.
TEST_F(CliTest, UnusableDefaultOptionsFileIsShownEvenWhenQuiet) {
  write("in.cfg", kInput);
  // A folder named cfg_options.txt cannot be read as the options file, so the run falls back to
  // the defaults.
  fs::create_directory(path("cfg_options.txt"));
  CliResult r = run({"-q", "in.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.rfind("Couldn't read file '" + work_ + "/cfg_options.txt', using default options.\n  " +
                            work_ + "/cfg_options.txt: ",
                        0),
            0u)
      << r.err;
  // Under -q, only the options warning reaches stderr, and the successful conversion prints
  // nothing.
  EXPECT_FALSE(contains(r.err, "Openning"));
  EXPECT_TRUE(contains(read("a_in.cfg"), kSetLine));

  fresh_work();
  write("in.cfg", kInput);
  // Text with neither section line is not taken as options. Because this is the default file, the
  // run only warns and still exits with status 0.
  write("cfg_options.txt", "my notes\n");
  r = run({"-q", "in.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "No [options] or [prefixes] line in '" + work_ +
                       "/cfg_options.txt', using default options.\n");
  EXPECT_TRUE(contains(read("a_in.cfg"), kSetLine));
}

// The check for NUL bytes reads a file before the conversion does; a named
// pipe can be read only once, so its bytes must reach the conversion (a
// second read would wait for a writer for ever; timeout ends it).
TEST_F(CliTest, NamedPipeInputIsReadOnce) {
  // printf into the pipe runs in the background and waits until ordwell-cli opens the pipe for
  // reading. timeout stops the run after ten seconds.
  const CliResult r = run_shell("mkfifo in.fifo && { printf 'bind x \"+attack\"\\n' >in.fifo & } && "
                                "timeout 10 ordwell-cli -q in.fifo -o out.cfg");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(read("out.cfg"), kBindLine));
}

TEST_F(CliTest, SaveOptionsAlsoAfterAFailedConversion) {
  // nothere.cfg fails the conversion with status 1, yet new.txt is still written with the default
  // values.
  CliResult r = run({"--options", "new.txt", "--save-options", "nothere.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(read("new.txt"), "blanks_sets = 30 \r\n"));
}

TEST_F(CliTest, ReadOnlyOptionsFileIsKeptAndFailsTheRun) {
  write("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write("ro.txt", options);
  // Mode 0444 makes the options file read-only, so saving to it fails.
  ASSERT_EQ(chmod(path("ro.txt").c_str(), 0444), 0);
  const std::string ro = path("ro.txt");
  CliResult r = run({"-q", "--options", ro, "--save-options", "in.cfg"});
  // The conversion itself succeeds; only the failed save sets status 1.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "can't save options.\n")) << r.err;
  EXPECT_EQ(read("ro.txt"), options);
  // The seta setting from the read-only file still shaped the output, so reading the file worked
  // even though saving it did not.
  EXPECT_TRUE(contains(read("a_in.cfg"), kSetaLine));
}

}  // namespace
}  // namespace ordwell_test
