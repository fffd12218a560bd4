#include "cli/help_text.h"

#include "common/version.h"
#include "options/options_file.h"

namespace ordwell {

std::string help_text(const std::string& default_options_path) {
  std::string text =
      "usage: ordwell-cli [options] FILE...\n"
      "       ordwell-cli [options] FILE -o OUTPUT\n"
      "       ordwell-cli [options] --in-place FILE...\n"
      "       ordwell-cli [options] --compare A B\n"
      "\n"
      "Reorganises Quake-family game configs (q3config.cfg and the like): exec\n"
      "lines, binds grouped by key, console variables grouped by prefix and\n"
      "aliases, each group sorted and its values aligned. Every FILE is an\n"
      "input, converted on its own; its new config is written beside it, the\n"
      "name prefixed with \"a_\" (q3config.cfg gives a_q3config.cfg). A FILE\n"
      "that fails does not stop the others. FILE \"-\" reads standard input and\n"
      "writes standard output. Progress and errors are reported on stderr.\n"
      "\n"
      "options:\n"
      "  -o, --output OUTPUT  write the conversion of the one FILE to OUTPUT;\n"
      "                       \"-\" is standard output\n"
      "  -i, --in-place       replace each FILE with its conversion; the old\n"
      "                       file is replaced only once the new one is complete\n"
      "  --compare A B        convert A and B with the same settings and print\n"
      "                       what differs, section by section (binds, console\n"
      "                       variables, aliases, execs): \"-\" for an entry only\n"
      "                       in A or changed in A, \"+\" for B. Order and\n"
      "                       formatting never count. A or B may be \"-\",\n"
      "                       standard input\n"
      "  --report             list each line that did not come through as\n"
      "                       written on stderr, as FILE:LINE: kind: text\n"
      "  --options FILE       read the settings from FILE instead of the\n"
      "                       default options file\n"
      "  --save-options       write the settings back to the options file at\n"
      "                       the end (creating or tidying it, never over a\n"
      "                       file that was not read as options); without FILE\n"
      "                       only the options file is written\n"
      "  -q, --quiet          print no progress; errors are still shown\n"
      "  -h, --help           show this help and exit\n"
      "  --version            show the version and exit\n"
      "  --                   end of options: what follows are FILEs\n"
      "\n"
      "After each FILE, a line \"  N lines not kept as written (--report lists\n"
      "them)\" counts the lines whose settings the new config does not hold as\n"
      "written. --report names each with its kind: dropped (nothing kept),\n"
      "several commands (only the first command of the line was read), words\n"
      "ignored (words after the value), replaced (a later line for the same\n"
      "name won).\n"
      "\n"
      "The default options file is ";
  text += kOptionsFileName;
  text +=
      " in the directory of this program:\n"
      "  ";
  text += default_options_path;
  text +=
      "\n"
      "A missing file means the default settings. The file is written only\n"
      "with --save-options.\n"
      "\n"
      "exit status: 0 success; 1 a FILE failed or saving the options failed;\n"
      "2 usage error. With --compare: 0 the same settings, 1 they differ,\n"
      "2 trouble (a FILE could not be read).\n"
      "\n"
      "Ordwell " ORDWELL_VERSION " by the Ordwell developers - https://ordwell.example.org/\n";
  return text;
}

}  // namespace ordwell
