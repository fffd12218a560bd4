// Every way of running a conversion gives the same result:
//   - the run object, the in-memory entry (with exactly its log) and the
//     file-to-file run (through tidy_config, with the files held in memory:
//     fuzz/memory_files.h) give the same bytes and notes, and the file run
//     exactly its log and one finished output, with no file left open;
//   - notes: every line number lies within the input's lines and notes come
//     in line order.
// Three conversions of the input. (A second run of the same entry is
// fuzz_convert_twice's.)
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/notes.h"
#include "fuzz/convert_settings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/memory_files.h"
#include "fuzz/model_text.h"
#include "fuzz/note_checks.h"
#include "runs/config_run.h"

namespace {

using fuzz::printable;

constexpr char kPrefixesFilled[] = "\r\nFailed to load prefixes, using default...";
// Names no file system is asked about but for their kind (missing).
constexpr char kInputPath[] = "/ordwell-fuzz-in-memory/in.cfg";
constexpr char kOutputPath[] = "/ordwell-fuzz-in-memory/out.cfg";

// The log lines from "Reading from config..." to the output's size.
std::string conversion_log(const ordwell::ConversionResult& result) {
  std::string log = "Reading from config...";
  if (result.used_default_prefixes) log += kPrefixesFilled;
  log += "Done.\r\nWriting to config...Done.\r\n";
  log += ordwell::output_size_message(result.output.size());
  return log;
}

void check_file_run(const std::string& input, const ordwell::Settings& settings,
                    const ordwell::ConversionResult& first) {
  fuzz::MemoryFileReader reader(kInputPath, input.data(), input.size());
  fuzz::MemoryFileWriter writer;
  fuzz::RecordingLog log;
  ordwell::RunRequest request;
  request.input = kInputPath;
  request.output = kOutputPath;
  const ordwell::RunOutcome run = ordwell::tidy_config(request, settings, log, writer, reader);
  const std::string want = "Openning files...Done.\r\n" + conversion_log(first) + "Closing files...Done. Success!\r\n";
  FUZZ_CHECK(run.success && log.joined() == want, "log of a file conversion: " + printable(log.joined()));
  FUZZ_CHECK(fuzz::same_notes(run.notes, first.notes), "file conversion gave other notes");
  FUZZ_CHECK((writer.files() == std::map<std::string, std::string>{{kOutputPath, first.output}}),
             "file conversion wrote other bytes or other files");
  FUZZ_CHECK(writer.open_temps() == 0 && reader.open_files() == 0, "files left open by the file conversion");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::default_max_len(argc, argv, fuzz::kMaxConvertInput);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::ConvertInput in;
  if (!fuzz::take_convert_input(data, size, in)) return 0;
  const std::string& input = in.text;
  ordwell::Settings& settings = in.settings;

  // The run object.
  fuzz::RecordingLog run_log;
  ordwell::Conversion conversion(settings, run_log);
  conversion.read(input);
  const std::vector<ordwell::Note> run_notes = conversion.notes();
  const std::string run_output = conversion.write();
  fuzz::check_notes(run_notes, fuzz::model_split_lines(fuzz::model_decode(input)).size());

  // The in-memory entry: the same bytes and notes, exactly its log.
  const ordwell::ConversionResult first = ordwell::convert_text(input, settings);
  FUZZ_CHECK(first.output == run_output, "convert_text gave other bytes than the run object");
  FUZZ_CHECK(fuzz::same_notes(first.notes, run_notes), "convert_text gave other notes");
  FUZZ_CHECK(first.log == conversion_log(first), "convert_text log: " + printable(first.log));

  // The same input from a file.
  check_file_run(input, settings, first);
  return 0;
}
