#include "engine/convert_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/conversion.h"
#include "platform/file_ops.h"
#include "platform/replacing_file.h"

namespace ordwell {

void default_output_name(char* path) {
  char* separator = std::strrchr(path, '\\');
  if (separator == nullptr) separator = std::strrchr(path, '/');
  char* name = separator != nullptr ? separator + 1 : path;
  std::memmove(name + 2, name, std::strlen(name) + 1);
  name[0] = 'a';
  name[1] = '_';
}

FileConversion convert_config(const char* input_path, char* output_path, std::size_t output_size,
                              const Settings& settings, ProgressLog& log, FileWriter& writer) {
  FileConversion result;
  if (input_path[0] == '\0') {
    log.append("Error: Select the input config file.\r\n");
    return result;
  }
  if (output_path[0] == '\0') {
    log.append("No output config file name was selected, generating...");
    std::size_t length = std::strlen(input_path);
    if (length + 3 > output_size) {
      // Callers size the buffer for the derived name; never cut a path.
      log.append("Error: Output path is too long.\r\n");
      return result;
    }
    std::memcpy(output_path, input_path, length + 1);
    default_output_name(output_path);
    log.append("Done.\r\n");
  }

  log.append("Openning files...");
  std::FILE* in = open_for_reading(input_path);
  if (in == nullptr) {
    log.append("Error: Can't open for read.\r\n");
    return result;
  }
  // Writing over the input would destroy it before it is read.
  if (same_file(input_path, output_path)) {
    std::fclose(in);
    log.append("Error: Input and output are the same file.\r\n");
    return result;
  }
  ReplacingFile output(writer);
  if (!output.open(output_path)) {
    log.append("Error: Can't open for write.\r\n");
    std::fclose(in);
    return result;
  }
  log.append("Done.\r\n");

  log.append("Reading from config...");
  std::string input;
  const ReadStatus status = read_all(in, kMaxInputSize, input);
  std::fclose(in);
  if (status != ReadStatus::kOk) {
    output.discard();
    log.append("Error: Can't read input file.\r\n");
    return result;
  }
  std::string document;
  {
    Conversion conversion(settings, log);
    conversion.read(input);
    std::string().swap(input);
    log.append("Done.\r\n");

    log.append("Writing to config...");
    document = conversion.write();
    result.notes = conversion.notes();
    result.used_default_prefixes = conversion.used_default_prefixes();
  }
  output.write(document);
  log.append("Done.\r\n");

  log.append("Closing files...");
  if (!output.commit()) {
    log.append("Error: Can't write to output file.\r\n");
    return result;
  }
  log.append("Done. Success!\r\n");
  result.success = true;
  return result;
}

}  // namespace ordwell
