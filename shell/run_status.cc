/*
 * Turns the outcome of one Generate run into a single status line. A failed run shows the first
 * "Error: " line from the log, or plain "Error." when the log has none. A successful run shows its
 * notes summary cut to one line, or a fixed success text when it has no notes.
 */
#include "shell/run_status.h"

#include "shell/notes_summary.h"

namespace ordwell {
namespace {

constexpr char kErrorMark[] = "Error: ";

// The text from the mark to the end of its line.
std::string error_message(const std::string& run_log) {
  const std::size_t mark = run_log.find(kErrorMark);
  if (mark == std::string::npos) return "Error.";
  const std::size_t end = run_log.find_first_of("\r\n", mark);
  // end - mark stops the text before the CR or LF. When no line end follows the mark, npos takes
  // the rest of the log.
  return run_log.substr(mark, end == std::string::npos ? std::string::npos : end - mark);
}

std::string trimmed(std::string line) {
  const std::size_t first = line.find_first_not_of(' ');
  // Only leading spaces are dropped. A line that is all spaces becomes empty, because the erase
  // count is then the whole size.
  line.erase(0, first == std::string::npos ? line.size() : first);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

RunStatus run_status(bool success, const std::string& run_log, const std::vector<Note>& notes) {
  RunStatus status;
  // Details are offered only after a successful run that left notes. A failed run never offers
  // them, even when notes exist.
  status.has_details = success && !notes.empty();
  if (!success) {
    status.failed = true;
    status.text = error_message(run_log);
  } else if (notes.empty()) {
    status.text = "Done. Success!";
  } else {
    status.text = trimmed(notes_summary_line(notes));
  }
  return status;
}

}  // namespace ordwell
