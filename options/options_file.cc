// Reading cfg_options.txt.
#include "options/options_file.h"

#include <cstdio>
#include <string>

#include "options/marked_text_decoder.h"
#include "options/options_lines.h"
#include "platform/file_ops.h"
#include "platform/file_reader.h"
#include "platform/system_error.h"

namespace ordwell {
namespace {

constexpr char kLoadedMessage[] = "Options file 'cfg_options.txt' successfully loaded.";
constexpr char kMissingMessage[] =
    "Couldn't find file 'cfg_options.txt', using default options.\r\n";

// The file is read this many bytes at a time.
constexpr std::size_t kOptionsReadChunk = 64 * 1024;
// Options files are a few kilobytes; far beyond this, the file is no options
// file (an endless /dev/zero, a pipe that never closes) and is not read.
constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;
constexpr std::size_t kMaxOptionsFileSize = 16 * kMebibyte;

// The file's name without its folder, for the load message.
std::string file_name_of(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

OptionsFileStatus use_defaults_for_unreadable(Settings& settings, ProgressLog& log,
                                              const std::string& reason) {
  const std::string& path = settings.options_path;
  log.append(("Couldn't read file '" + file_name_of(path) + "', using default options.\r\n" +
              "  " + path + ": " + reason + "\r\n")
                 .c_str());
  reset_default_prefixes(settings.prefixes);
  return OptionsFileStatus::kUnreadable;
}

}  // namespace

OptionsRead apply_options_text(Settings& settings, std::string_view bytes) {
  MarkedTextDecoder decoder;
  OptionsLineReader reader(settings);
  reader.feed(decoder.decode(bytes, true));
  reader.finish();
  OptionsRead read;
  read.found_section = reader.found_section();
  read.has_content = reader.has_content();
  read.problems = reader.problems();
  return read;
}

OptionsFileStatus load_options(Settings& settings, ProgressLog& log, OptionsRead* found) {
  apply_default_options(settings);
  clear_system_error();
  std::FILE* file = open_for_reading(settings.options_path.c_str());
  if (file == nullptr) {
    if (!last_system_error_is_missing()) {
      return use_defaults_for_unreadable(settings, log, last_system_error_text());
    }
    log.append(kMissingMessage);
    reset_default_prefixes(settings.prefixes);
    return OptionsFileStatus::kMissing;
  }

  // Read into a copy, so that a file that fails part-way leaves nothing of
  // itself behind.
  Settings read = settings;
  OptionsLineReader reader(read);
  MarkedTextDecoder decoder;
  std::string chunk(kOptionsReadChunk, '\0');
  std::size_t total = 0;
  std::string failure;
  for (bool last = false; !last;) {
    clear_system_error();
    const std::size_t got = std::fread(&chunk[0], 1, chunk.size(), file);
    if (got < chunk.size() && std::ferror(file)) {
      failure = last_system_error_text();
      break;
    }
    total += got;
    if (total > kMaxOptionsFileSize) {
      failure = too_large_reason(kMaxOptionsFileSize);
      break;
    }
    last = got < chunk.size();
    reader.feed(decoder.decode(std::string_view(chunk.data(), got), last));
  }
  std::fclose(file);
  if (!failure.empty()) return use_defaults_for_unreadable(settings, log, failure);

  reader.finish();
  settings = read;
  if (found != nullptr) {
    found->found_section = reader.found_section();
    found->has_content = reader.has_content();
    found->problems = reader.problems();
  }
  log.append(kLoadedMessage);
  return reader.found_section() || !reader.has_content() ? OptionsFileStatus::kLoaded
                                                         : OptionsFileStatus::kNotUnderstood;
}

}  // namespace ordwell
