// The first stage of a run on one config, done ahead of its turn (a batch
// converts the next file while it writes the current one): the input read
// and converted in memory, with what the log was told meanwhile held back.
// tidy_prepared_config (runs/config_run.h) finishes the run in its turn and
// tells the log everything in the order a run from start to end would.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/conversion.h"
#include "engine/notes.h"
#include "engine/output_text.h"
#include "engine/sort_progress.h"
#include "platform/file_reader.h"
#include "runs/config_run.h"
#include "runs/binary_input.h"
#include "runs/held_log.h"
#include "runs/run_input.h"

namespace ordwell {

// Converts bytes (freed once they are read, to make room for the document),
// telling log each stage: "Reading from config..." to the size message.
// With sink, the document is handed to it in pieces as it is written.
// progress (may be nullptr) is told of long sorts and may stop them.
// input_name (a path, "" for none) helps settings.game "auto" decide.
ConversionResult convert_config(std::string& bytes, const Settings& settings, ProgressLog& log,
                                OutputSink* sink = nullptr, SortProgress* progress = nullptr,
                                std::string_view input_name = {});

// A config read ahead whose sort may be long: it is sorted and written in
// the run's turn, so that the sort's progress shows while it runs and the
// front end's progress may stop it. On the heap, as the conversion keeps
// its log by reference.
struct PendingConversion {
  explicit PendingConversion(const Settings& settings) : conversion(settings, log) {}
  HeldLog log;
  Conversion conversion;
  std::size_t input_bytes = 0;  // what it holds, about
};

struct PreparedRun {
  bool opened = false;       // the input could be opened
  bool read = false;         // ... and read whole
  std::string input_error;   // why not, in the system's words
  NotText not_text;          // with refuse_binary: the refusal of a binary, if any
  // The input's file_state as it was opened: a file changed, replaced or
  // removed before the run's turn is read again then.
  std::string input_state;
  ConversionResult config;
  HeldLog conversion_log;
  // Instead of config and conversion_log, when the sort waits for the turn.
  std::unique_ptr<PendingConversion> pending;
  // What stopped the read or the conversion (memory ran out); raised again
  // when the run reaches that stage in its turn.
  std::exception_ptr read_failure;
  std::exception_ptr conversion_failure;
};

// True when request's input may be read before its turn: a path to a file
// of ordinary size (or to nothing). Standard input, a FIFO or a device is
// read only once, and only in its turn, after the output is open; a file
// of several MiB is converted in its turn, its output written in pieces.
bool can_prepare_ahead(const RunRequest& request);

// The memory a prepared run holds until its turn, about: its document, or
// what its pending conversion was read from.
std::size_t held_bytes(const PreparedRun& run);

// The stages of a conversion after read (the sort, then the document),
// telling log each stage from "Sorting..." (long sorts only) to the size
// message. With sink, the document is handed to it in pieces.
ConversionResult finish_conversion(Conversion& conversion, ProgressLog& log,
                                  OutputSink* sink = nullptr, SortProgress* progress = nullptr);

// Reads and converts request's input; when its sort may be long, only
// reads it (pending). Nothing is written and the log is not told; the
// output is not looked at.
PreparedRun prepare_config(const RunRequest& request, const Settings& settings,
                           FileReader& reader = system_file_reader());

// A run's input read ahead of its turn: what prepare_config found, told to
// the run's log at the stage it belongs to.
class InputReadAhead : public RunInput {
 public:
  explicit InputReadAhead(PreparedRun& prepared) : prepared_(prepared) {}
  bool open() override { return prepared_.opened; }
  bool may_read_early() const override { return true; }
  bool read() override;
  const std::string& error() const override { return prepared_.input_error; }
  NotText not_text() const override { return prepared_.not_text; }
  ConversionResult convert(ProgressLog& log, OutputSink* sink, SortProgress* progress) override;

 private:
  PreparedRun& prepared_;
};

}  // namespace ordwell
