// One conversion run: read an input config, collect its lines, write the
// organised output. Also the output pieces that every writer shares.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/entry_list.h"
#include "engine/output_file.h"

namespace ordwell {

// Converts input_path into output_path, reporting every stage through
// log_append. output_path is a writable buffer of output_size bytes; when it
// holds an empty text the derived "a_" name is written into it (a buffer of
// strlen(input_path) + 3 bytes always has room). Returns true when the run
// ended with "Done. Success!".
bool convert_config(const char* input_path, char* output_path, std::size_t output_size);

// Rewrites path in place into the default output path ("a_" before the file
// name). path must have room for two more bytes.
void default_output_name(char* path);

void write_section_header(const char* title, OutputFile& out);
void write_group_title(const char* title, OutputFile& out);
void write_padding(std::size_t length, int32_t column, OutputFile& out);
// Visitors for EntryList::for_each; context is the OutputFile.
void write_exec_line(const char* name, const char* value, void* out);
void write_alias_line(const char* name, const char* text, void* out);

// The run's own collections.
struct ConvertState {
  EntryList exec_list;
  bool exec_seen = false;
  EntryList alias_list;
  bool alias_seen = false;
};
ConvertState& convert_state();

// Dispatches one input line (already cut at its first CR) to its collector.
void dispatch_line(const char* line);

// Tests: empties every collection of the engine and clears its seen flags.
void reset_engine_state();

}  // namespace ordwell
