/*
 * Converts a config file through stdio in one pass. read_input splits it into lines, dispatch_line
 * sends each by its first word to the bind, variable, exec or alias collections, and
 * write_document writes them in a fixed section order. Those collections live in g_convert_state,
 * bind_state() and variable_state() and persist across calls, so a second conversion sees the
 * first one's entries unless reset_engine_state runs between them.
 */
#include "engine/convert.h"

#include <cstdio>
#include <cstring>

#include "common/limits.h"
#include "common/progress_log.h"
#include "engine/binds.h"
#include "engine/scanner.h"
#include "engine/variables.h"
#include "options/settings.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

ConvertState g_convert_state;

constexpr const char kAsteriskLine[] = "// *************************************";

void write_exec_configs(OutputFile& out) {
  ConvertState& state = g_convert_state;
  write_group_title("Exec Configs", out);
  state.exec_list.for_each(write_exec_line, &out);  // never sorted
  out.put(kLineEnd);
}

void write_start_block(OutputFile& out) {
  const Settings& s = settings();
  write_section_header("CFG START", out);
  write_group_title(s.intro_msg, out);
  out.put(kLineEnd);
  if (s.no_unbindall == 0) {
    write_group_title("Reset Binds", out);
    out.print("\tunbindall%s%s", kLineEnd, kLineEnd);
  }
  if (g_convert_state.exec_seen) write_exec_configs(out);
}

void write_document(OutputFile& out) {
  // The start block is written exactly when it holds more than the intro: an unbindall line, exec
  // lines or both.
  if (settings().no_unbindall == 0 || g_convert_state.exec_seen) write_start_block(out);

  write_section_header("BINDS", out);
  write_binds(out);
  out.put(kLineEnd);

  write_section_header("CONSOLE VARIABLES", out);
  write_variables(out);
  out.put(kLineEnd);

  // Unlike binds and variables, the aliases section is left out when no alias line was read, and
  // the list is sorted only here, just before writing.
  if (g_convert_state.alias_seen) {
    write_section_header("ALIASES", out);
    g_convert_state.alias_list.sort_entries();
    g_convert_state.alias_list.for_each(write_alias_line, &out);
    out.put(kLineEnd);
  }

  out.put(kLineEnd);
  out.put(kLineEnd);
  out.put("// End Of File");
  out.put(kLineEnd);
  out.put(kLineEnd);
}

// Reads the input line by line and dispatches every piece. False on a read
// error (anything but the end of the file).
bool read_input(std::FILE* in) {
  char line[kLineBufferSize];
  while (!std::feof(in)) {
    // fgets returns null without an error only at the end of the file, so the continue lets feof
    // end the loop.
    if (std::fgets(line, static_cast<int>(kMaxLinePiece + 1), in) == nullptr) {
      if (std::ferror(in)) return false;
      continue;  // the end was reached just now
    }
    // Games write CR LF; everything from the first CR on is dropped.
    if (char* cr = std::strchr(line, '\r')) *cr = '\0';
    dispatch_line(line);
  }
  return true;
}

}  // namespace

ConvertState& convert_state() { return g_convert_state; }

// Prefixes a_ to the file name in place, after the last backslash or, when there is none, the last
// slash: dir/x.cfg becomes dir/a_x.cfg. The buffer needs two bytes beyond the string and its NUL.
void default_output_name(char* path) {
  char* separator = std::strrchr(path, '\\');
  if (separator == nullptr) separator = std::strrchr(path, '/');
  char* name = separator != nullptr ? separator + 1 : path;
  std::memmove(name + 2, name, std::strlen(name) + 1);
  name[0] = 'a';
  name[1] = '_';
}

void write_section_header(const char* title, OutputFile& out) {
  out.put(kLineEnd);
  out.print("%s%s", kAsteriskLine, kLineEnd);
  out.print("// ** %s%s", title, kLineEnd);
  out.print("%s%s", kAsteriskLine, kLineEnd);
  out.put(kLineEnd);
}

void write_group_title(const char* title, OutputFile& out) {
  out.print("\t// %s%s", title, kLineEnd);
}

// Pads from length to column: length 5 and column 20 give 15 blanks, length 25 gives one blank,
// and length 20 gives none.
void write_padding(std::size_t length, int32_t column, OutputFile& out) {
  // 64-bit difference: a column near INT32_MIN must not wrap into billions.
  long long blanks = static_cast<long long>(column) - static_cast<long long>(length);
  if (blanks == 0) return;
  if (blanks < 0) blanks = 1;
  static const char kBlanks[] = "                                                                ";
  constexpr long long kChunk = sizeof kBlanks - 1;
  // Written a chunk of kBlanks at a time, stopping once the output reports a failure.
  while (blanks > 0 && !out.failed()) {
    long long n = blanks < kChunk ? blanks : kChunk;
    out.write(kBlanks, static_cast<std::size_t>(n));
    blanks -= n;
  }
}

void write_exec_line(const char* name, const char* /*value*/, void* context) {
  static_cast<OutputFile*>(context)->print("\texec\t\"%s\"%s", name, kLineEnd);
}

void write_alias_line(const char* name, const char* text, void* context) {
  OutputFile& out = *static_cast<OutputFile*>(context);
  out.print("\talias\t\"%s\"", name);
  write_padding(std::strlen(name), settings().blanks_aliases, out);
  out.print("\"%s\"%s", text, kLineEnd);
}

void dispatch_line(const char* line) {
  // read_token returns the position after the first token and leaves the token in the shared
  // token_buffer, which every later read_token or read_value overwrites.
  const char* rest = read_token(line);
  const char* token = token_buffer();
  // Only the beginning of the first token counts, case included.
  if (begins_with(token, "bind")) {
    add_bind(rest);
  } else if (begins_with(token, "set")) {
    add_variable(rest);
  } else if (begins_with(token, "exec")) {
    read_token(rest);
    // An exec with no name is ignored; the value "0" is never written, since write_exec_line
    // ignores it.
    if (token_buffer()[0] != '\0') {
      g_convert_state.exec_seen = true;
      g_convert_state.exec_list.add_or_replace(token_buffer(), "0");
    }
  } else if (begins_with(token, "alias")) {
    const char* position = read_token(rest);
    // An alias with no name or no text adds nothing and does not open the aliases section.
    if (token_buffer()[0] == '\0') return;
    char name[kLineBufferSize];
    // The name is copied out because read_value reuses the token buffer.
    std::memcpy(name, token_buffer(), std::strlen(token_buffer()) + 1);
    read_value(position);
    if (token_buffer()[0] == '\0') return;
    g_convert_state.alias_seen = true;
    g_convert_state.alias_list.add_or_replace(name, token_buffer());
  } else {
    // Passed whole, first word included.
    add_variable(line);
  }
}

bool convert_config(const char* input_path, char* output_path, std::size_t output_size) {
  if (input_path[0] == '\0') {
    log_append("Error: Select the input config file.\r\n");
    return false;
  }
  if (output_path[0] == '\0') {
    log_append("No output config file name was selected, generating...");
    std::size_t length = std::strlen(input_path);
    // Room for the input, the a_ prefix and the NUL: a 10-character path needs 13 bytes.
    if (length + 3 > output_size) {
      // Callers size the buffer for the derived name; never cut a path.
      log_append("Error: Output path is too long.\r\n");
      return false;
    }
    std::memcpy(output_path, input_path, length + 1);
    default_output_name(output_path);
    log_append("Done.\r\n");
  }

  log_append("Openning files...");
  std::FILE* in = open_for_reading(input_path);
  if (in == nullptr) {
    log_append("Error: Can't open for read.\r\n");
    return false;
  }
  // Writing over the input would destroy it before it is read.
  if (same_file(input_path, output_path)) {
    std::fclose(in);
    log_append("Error: Input and output are the same file.\r\n");
    return false;
  }
  ReplacingFile output;
  if (!output.open(output_path)) {
    log_append("Error: Can't open for write.\r\n");
    std::fclose(in);
    return false;
  }
  log_append("Done.\r\n");

  log_append("Reading from config...");
  if (!read_input(in)) {
    std::fclose(in);
    // On a read error the output is discarded instead of committed.
    output.discard();
    log_append("Error: Can't read input file.\r\n");
    return false;
  }
  log_append("Done.\r\n");

  log_append("Writing to config...");
  write_document(output.out());
  log_append("Done.\r\n");

  log_append("Closing files...");
  std::fclose(in);
  if (!output.commit()) {
    log_append("Error: Can't write to output file.\r\n");
    return false;
  }
  log_append("Done. Success!\r\n");
  return true;
}

// Also clears the seen flags, since exec_seen and alias_seen decide whether the start block and
// aliases section are written.
void reset_engine_state() {
  g_convert_state.exec_list.clear();
  g_convert_state.exec_seen = false;
  g_convert_state.alias_list.clear();
  g_convert_state.alias_seen = false;
  BindState& binds = bind_state();
  for (EntryList& list : binds.lists) list.clear();
  binds.seen.fill(false);
  VariableState& variables = variable_state();
  for (EntryList& group : variables.groups) group.clear();
  variables.seen.fill(false);
  variables.others.clear();
  variables.others_seen = false;
}

}  // namespace ordwell
