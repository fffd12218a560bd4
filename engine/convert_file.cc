/*
 * Converts one config file into another. The input is opened, checked against the output path, and
 * read whole up to kMaxInputSize. A Conversion turns the text into the new document, which a
 * ReplacingFile writes and then commits. Each failure logs a message plus a detail line built by
 * log_detail and returns with success still false.
 */
#include "engine/convert_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/limits.h"
#include "engine/conversion.h"
#include "engine/document.h"
#include "platform/file_ops.h"
#include "platform/path_names.h"
#include "platform/replacing_file.h"
#include "platform/system_error.h"

namespace ordwell {
namespace {

// Divides kMaxInputSize for the log message, so the limit is shown in whole mebibytes, rounded
// down.
constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

// Reasons for the errors that Ordwell finds itself.
constexpr char kSameFileReason[] = "Same file as the input";
constexpr char kNoRoomReason[] = "No room for the \"a_\" output name";

// "  <path>: <reason>", the line under an error message.
void log_detail(ProgressLog& log, const char* path, const std::string& reason) {
  log.append(("  " + std::string(path) + ": " + reason + "\r\n").c_str());
}

void log_error(ProgressLog& log, const char* message, const char* path,
               const std::string& reason) {
  log.append(message);
  log_detail(log, path, reason);
}

std::string too_large_reason() {
  return "Larger than " + std::to_string(kMaxInputSize / kMebibyte) + " MiB";
}

}  // namespace

// The memmove shifts the file name, with its NUL, two bytes right, then writes "a_" in front. For
// example, "cfg/q3.cfg" becomes "cfg/a_q3.cfg", and the text grows by exactly two bytes.
void default_output_name(char* path) {
  char* name = path + file_name_start(path);
  std::memmove(name + 2, name, std::strlen(name) + 1);
  name[0] = 'a';
  name[1] = '_';
}

std::string default_output_path(std::string_view input_path) {
  std::string path(input_path);
  // The two added bytes are where the shifted name and its NUL end up, so the result fills the
  // string exactly.
  path.append(2, '\0');
  default_output_name(&path[0]);
  return path;
}

FileConversion convert_config(const char* input_path, char* output_path, std::size_t output_size,
                              const Settings& settings, ProgressLog& log, FileWriter& writer) {
  FileConversion result;
  if (input_path[0] == '\0') {
    // No file is involved, so there is no path to name.
    log.append("Error: Select the input config file.\r\n");
    return result;
  }
  const bool derived = output_path[0] == '\0';
  if (derived) {
    log.append("No output config file name was selected, generating...");
    std::size_t length = std::strlen(input_path);
    // Room is needed for the input's bytes, "a_" and the NUL. A 10-byte path needs 13 bytes.
    if (length + 3 > output_size) {
      // Callers size the buffer for the derived name; never cut a path.
      log_error(log, "Error: Output path is too long.\r\n", input_path, kNoRoomReason);
      return result;
    }
    std::memcpy(output_path, input_path, length + 1);
    default_output_name(output_path);
    log.append("Done.\r\n");
  }

  log.append("Openning files...");
  clear_system_error();
  std::FILE* in = open_for_reading(input_path);
  if (in == nullptr) {
    log_error(log, "Error: Can't open for read.\r\n", input_path, last_system_error_text());
    return result;
  }
  // Writing over the input would destroy it before it is read.
  if (same_file(input_path, output_path)) {
    std::fclose(in);
    log_error(log, "Error: Input and output are the same file.\r\n", output_path,
              kSameFileReason);
    return result;
  }
  // Once this is open, every later failure must discard or commit it. A read failure discards it,
  // and the end of the run commits it.
  ReplacingFile output(writer);
  if (!output.open(output_path)) {
    std::fclose(in);
    log_error(log, "Error: Can't open for write.\r\n", output_path, output.error());
    return result;
  }
  log.append("Done.\r\n");

  log.append("Reading from config...");
  std::string input;
  clear_system_error();
  const ReadStatus status = read_all(in, kMaxInputSize, input);
  std::string read_reason;
  // The reason is taken before fclose, which could change the system error it reads.
  if (status == ReadStatus::kTooLarge) read_reason = too_large_reason();
  if (status == ReadStatus::kError) read_reason = last_system_error_text();
  std::fclose(in);
  if (status != ReadStatus::kOk) {
    output.discard();
    log_error(log, "Error: Can't read input file.\r\n", input_path, read_reason);
    return result;
  }
  std::string document;
  {
    Conversion conversion(settings, log);
    conversion.read(input);
    // Swapping with an empty string releases the input's buffer, which clear alone might keep.
    std::string().swap(input);
    log.append("Done.\r\n");

    log.append("Writing to config...");
    document = conversion.write();
    // Notes and counts are filled in before the commit, so a run that fails to commit still
    // returns them.
    result.notes = conversion.take_notes();
    result.unlisted_note_lines = conversion.unlisted_note_lines();
    result.comment_lines_left_out = conversion.comment_lines_left_out();
    result.used_default_prefixes = conversion.used_default_prefixes();
  }
  output.write(document);
  log.append("Done.\r\n");
  const std::string size_message = output_size_message(document.size());
  if (!size_message.empty()) log.append(size_message.c_str());

  log.append("Closing files...");
  if (!output.commit()) {
    log_error(log, "Error: Can't write to output file.\r\n", output_path, output.error());
    return result;
  }
  log.append("Done. Success!\r\n");
  // A derived name is reported only on success, since the player never chose it.
  if (derived) log.append(("  Written to " + std::string(output_path) + "\r\n").c_str());
  result.success = true;
  return result;
}

}  // namespace ordwell
