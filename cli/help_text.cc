/*
 * Builds the text that --help prints from three fixed blocks: the usage and options, the
 * options-file rule and the exit statuses. help_text joins them at run time in that order and
 * inserts one paragraph between the last two that names the options file in use. _WIN32 decides at
 * compile time which platform's wording goes into the first two blocks. place_text turns the
 * options file's place into the words of that paragraph.
 */
#include "cli/help_text.h"

#include "common/version.h"
#include "options/options_file.h"

namespace ordwell {
namespace {

// Adjacent string literals join into one array at compile time, so the _WIN32 wildcard paragraph
// is either part of this text or absent from the program altogether. The option lines are padded
// by hand so their descriptions start in one column, which any added option must keep.
constexpr char kUsageAndOptions[] =
    "usage: ordwell-cli [options] FILE...\n"
    "       ordwell-cli [options] FILE -o OUTPUT\n"
    "       ordwell-cli [options] --in-place FILE...\n"
    "       ordwell-cli [options] --check|--diff|--list FILE...\n"
    "       ordwell-cli [options] --compare A B\n"
    "       ordwell-cli --lint[=GAME] FILE...\n"
    "\n"
    "Reorganises Quake-family game configs (q3config.cfg and the like): exec\n"
    "lines, binds grouped by key, console variables grouped by prefix and\n"
    "aliases, each group sorted and its values aligned. Every FILE is an\n"
    "input, converted on its own; its new config is written beside it, the\n"
    "name prefixed with \"a_\" (q3config.cfg gives a_q3config.cfg). A FILE\n"
    "that fails does not stop the others. FILE \"-\" reads standard input and\n"
    "writes standard output. Progress and errors are reported on stderr.\n"
#ifdef _WIN32
    "FILE may hold the wildcards * and ? (ordwell-cli *.cfg); in quotes they\n"
    "are taken as they are.\n"
#endif
    "A FILE holding NUL bytes (a program, a picture) is no config and is\n"
    "refused; UTF-16 with its byte-order mark is read as its text.\n"
    "\n"
    "options:\n"
    "  -o, --output OUTPUT  write the conversion of the one FILE to OUTPUT;\n"
    "                       \"-\" is standard output\n"
    "  -i, --in-place       replace each FILE with its conversion; the old\n"
    "                       file is replaced only once the new one is complete\n"
    "  --check              write nothing; list on stderr each FILE that\n"
    "                       would change (\"Would change: FILE\")\n"
    "  --diff               write nothing; print on stdout a unified diff of\n"
    "                       each FILE against its tidied text\n"
    "  -l, --list           write nothing; print on stdout the name of each\n"
    "                       FILE that would change, one a line\n"
    "  --compare A B        convert A and B with the same settings and print\n"
    "                       what differs, under \"--- A\" and \"+++ B\", section\n"
    "                       by section (binds, console variables, aliases,\n"
    "                       execs): \"-\" for an entry only in A or changed in\n"
    "                       A, \"+\" for B. Order and formatting never count.\n"
    "                       A or B may be \"-\", standard input\n"
    "  --lint[=GAME]        write nothing; print on stdout what the game does\n"
    "                       with each cvar line: typo? (one edit from a cvar\n"
    "                       it has), old name, cheat (reset on servers\n"
    "                       without cheats), read-only, init, needs restart,\n"
    "                       and how many lines set the default or a name it\n"
    "                       lacks (mods are not covered; --report lists\n"
    "                       them). GAME as --game takes; without it the file\n"
    "                       decides\n"
    "  --report             list each line that did not come through as\n"
    "                       written on stderr, as FILE:LINE: kind: text\n"
    "  --stdin-filename NAME  name standard input NAME in notes and --check,\n"
    "                       --diff and --list (an editor's buffer of NAME)\n"
    "  --game NAME          the game the configs are for, instead of the\n"
    "                       options file's (auto: decided from each file's\n"
    "                       name and content); --game help lists the names\n"
    "  --options FILE       read the settings from FILE instead of the\n"
    "                       default options file; FILE must exist (unless\n"
    "                       --save-options creates it) and hold options\n"
    "  --save-options       write the settings back to the options file at\n"
    "                       the end (creating or tidying it, never over a\n"
    "                       file that was not read as options); without FILE\n"
    "                       only the options file is written\n"
    "  --color=WHEN         colour --diff and --compare: auto (on a terminal,\n"
    "                       unless NO_COLOR is set), always or never\n"
    "  -q, --quiet          print no progress; errors are still shown\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options: what follows are FILEs\n"
    "Short options combine: -qi is -q -i.\n"
    "\n"
    "--diff and --compare colour removed lines red and added lines green on\n"
    "a terminal, unless NO_COLOR is set or --color says otherwise.\n"
    "\n"
    "After each FILE, a line \"  N lines not kept as written: 2 moved, 1\n"
    "replaced (--report lists them)\" counts the lines whose effect in the\n"
    "game differs in the new config, by kind. --report names each with its kind: dropped (a command that sets\n"
    "nothing), words ignored (words after what the command takes), cleared (a\n"
    "later unbindall, unbind, unaliasall or cvar_restart undoes it), moved\n"
    "after the settings (a command that ran among them now runs after them),\n"
    "replaced (a later line for the same name won), comment holds ; and\n"
    "comment left out.\n"
    "\n";

// Only the rule of where the options file lives differs by platform; the lines from "A missing
// file" on are shared by both branches.
constexpr char kOptionsFileRule[] =
#ifdef _WIN32
    "The options file is cfg_options.txt beside this program.\n"
#else
    "The options file is the cfg_options.txt beside this program when there\n"
    "is one (portable use), else $XDG_CONFIG_HOME/ordwell/cfg_options.txt\n"
    "(~/.config/ordwell/cfg_options.txt when XDG_CONFIG_HOME is not set).\n"
#endif
    "A missing file means the default settings. The file is written only\n"
    "with --save-options, which creates it (and its folder) when needed.\n"
    "\n";

// ORDWELL_VERSION is joined to the neighbouring literals at compile time, so it must expand to a
// string literal. This block always comes last, after the paragraph that help_text inserts before
// it.
constexpr char kExitStatus[] =
    "exit status: 0 success; 1 a FILE failed or saving the options failed;\n"
    "2 usage error (also a missing or unusable --options FILE). With\n"
    "--check, --diff and --compare: 0 nothing would change (the same\n"
    "settings), 1 some FILE would change (they differ), 2 trouble (a FILE\n"
    "could not be read). With --lint: 0 nothing but information, 1 a typo?,\n"
    "cheat, read-only or init note, 2 trouble.\n"
    "\n"
    "Ordwell " ORDWELL_VERSION " by the Ordwell developers - https://ordwell.example.org/\n";

// Every enumerator is named in the switch and there is no default, so a compiler that warns on
// unhandled enumerators flags any new place. kNamed leaves the switch and shares the final return,
// which also covers a value outside the enumerators and keeps the function from ending without a
// return.
const char* place_text(OptionsPlace place) {
  switch (place) {
    case OptionsPlace::kBesideProgram:
      return "beside this program";
    case OptionsPlace::kUserConfig:
      return "in your configuration folder";
    case OptionsPlace::kNamed:
      break;
  }
  return "named with --options";
}

}  // namespace

// Copies the first block into a string and appends the rest in order. For example, with exists
// false and a place of kUserConfig, the inserted paragraph reads "Options file in use (in your
// configuration folder, not there yet):", then the path indented by two spaces, then a blank line.
std::string help_text(const OptionsLocation& options, bool exists) {
  std::string text = kUsageAndOptions;
  text += kOptionsFileRule;
  text += "Options file in use (";
  text += place_text(options.place);
  // Both branches close the parenthesis, so the missing-file case only adds its clause inside it.
  text += exists ? "):\n  " : ", not there yet):\n  ";
  text += options.path;
  // The blank line separates the path from the exit-status block, as each fixed block also ends
  // with one.
  text += "\n\n";
  text += kExitStatus;
  return text;
}

}  // namespace ordwell
