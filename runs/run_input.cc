/*
 * Reads one run's input through a ConfigInput during the run's own turn. The calls go in order:
 * open, then read, which pulls every byte into bytes_ and closes the input. After that, not_text
 * and convert both work on those held bytes. The name "-" stands for standard input only when
 * streams is true.
 */
#include "runs/run_input.h"

#include "platform/file_kind.h"
#include "runs/binary_input.h"
#include "runs/prepared_run.h"
#include "runs/stream_names.h"

namespace ordwell {

// name and settings are kept by reference, so the caller's string and Settings must outlive this
// object.
InputReadNow::InputReadNow(const std::string& name, bool streams, const Settings& settings,
                           FileReader& reader)
    : name_(name), streams_(streams), settings_(settings), input_(reader) {}

bool InputReadNow::open() {
  opened_ = input_.open(name_, streams_);
  return opened_;
}

// False for standard input and for any name that output_kind classes as kSpecial, so the run reads
// those itself.
bool InputReadNow::may_read_early() const {
  return !(streams_ && name_ == kStreamName) &&
         output_kind(name_.c_str()) != OutputKind::kSpecial;
}

bool InputReadNow::read() {
  // close runs even when open failed or the read failed, so the input is never left open after
  // read.
  const bool read = opened_ && input_.read(bytes_);
  input_.close();
  return read;
}

NotText InputReadNow::not_text() const { return find_not_text(bytes_); }

ConversionResult InputReadNow::convert(ProgressLog& log, OutputSink* sink,
                                       SortProgress* progress) {
  // Standard input has no name to tell its game by.
  const bool from_stdin = streams_ && name_ == kStreamName;
  // An empty view stands for no name, so standard input is converted without one.
  return convert_config(bytes_, settings_, log, sink, progress,
                        from_stdin ? std::string_view() : std::string_view(name_));
}

}  // namespace ordwell
