/*
 * Builds the Details text: one line per note, led by the input's bare file name, up to
 * kMaxDetailLines lines, then one line counting the rest.
 */
#include "shell/notes_report.h"

namespace ordwell {

std::string notes_report_text(const std::string& input_path, const std::vector<Note>& notes) {
  // "C:\cfg\a.cfg" gives "a.cfg"; a path without either slash is used whole.
  const std::size_t slash = input_path.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? input_path : input_path.substr(slash + 1);
  std::string text;
  std::size_t shown = 0;
  for (const Note& note : notes) {
    if (shown == kMaxDetailLines) break;
    text += file + ":" + describe_note(note) + "\r\n";
    ++shown;
  }
  // With 1003 notes, 1000 are listed, and this adds "... and 3 more".
  if (notes.size() > shown) {
    text += "... and " + std::to_string(notes.size() - shown) +
            " more (ordwell-cli --report lists them all)\r\n";
  }
  return text;
}

}  // namespace ordwell
