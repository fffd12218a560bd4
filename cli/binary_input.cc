/*
 * Refuses an input as binary when it holds a NUL byte, logging the reading stage with the byte's
 * offset and a detail line that names the input. refuse_binary_file first reads a regular file
 * itself; when it cannot, it returns false and leaves the run to report the problem.
 */
#include "cli/binary_input.h"

#include "cli/input_file.h"
#include "common/text_encoding.h"
#include "platform/file_kind.h"

namespace ordwell {
namespace {

constexpr char kReadingStage[] = "Reading from config...";
constexpr char kBinaryReason[] = "Binary data";

}  // namespace

std::string not_text_error(std::string_view bytes) {
  const std::size_t at = find_nul_byte(bytes);
  if (at == kNoNulByte) return std::string();
  return "Error: Not a text config (NUL byte at offset " + std::to_string(at) + ").";
}

bool refuse_binary_bytes(std::string_view bytes, const std::string& name, ProgressLog& log) {
  const std::string error = not_text_error(bytes);
  if (error.empty()) return false;
  log.append((kReadingStage + error + "\r\n  " + name + ": " + kBinaryReason + "\r\n").c_str());
  return true;
}

bool refuse_binary_file(const std::string& path, ProgressLog& log) {
  // Pipes and devices are read once, by the conversion itself.
  if (output_kind(path.c_str()) == OutputKind::kSpecial) return false;
  std::string bytes;
  if (read_input(path, bytes).status != InputStatus::kOk) return false;
  if (not_text_error(bytes).empty()) return false;
  // The opening stage is logged first, so the log matches that of a run that stopped at reading.
  log.append("Openning files...Done.\r\n");
  return refuse_binary_bytes(bytes, path, log);
}

}  // namespace ordwell
