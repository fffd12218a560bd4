// The input of one run as the run's stages see it, whether it is read in
// the run's turn or was read (and perhaps converted) ahead of it: the run
// asks the same questions in the same order of both.
#pragma once

#include <string>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/conversion.h"
#include "engine/output_text.h"
#include "engine/sort_progress.h"
#include "platform/file_reader.h"
#include "runs/binary_input.h"
#include "runs/config_input.h"

namespace ordwell {

class RunInput {
 public:
  virtual ~RunInput() = default;

  // Whether the input could be opened.
  virtual bool open() = 0;
  // Whether it may be read before the output is opened, to refuse a binary
  // before anything is written: a FIFO or a device can be read only once,
  // by the run itself after the output is open.
  virtual bool may_read_early() const = 0;
  // Reads all of it, once; false when it could not be read. A failure that
  // stopped an earlier read (memory ran out) is raised again here.
  virtual bool read() = 0;
  // Why open or read failed, in the system's words.
  virtual const std::string& error() const = 0;
  // After read: the refusal of a binary (find_not_text); its message is
  // empty for text.
  virtual NotText not_text() const = 0;
  // After read: converts it, telling log each stage from "Reading from
  // config..." to the size message. With sink, the document is handed to
  // it (and result.output stays empty); progress may stop a long sort.
  virtual ConversionResult convert(ProgressLog& log, OutputSink* sink,
                                   SortProgress* progress) = 0;
};

// An input read in the run's turn, through reader.
class InputReadNow : public RunInput {
 public:
  InputReadNow(const std::string& name, bool streams, const Settings& settings,
               FileReader& reader);
  bool open() override;
  bool may_read_early() const override;
  bool read() override;
  const std::string& error() const override { return input_.error(); }
  NotText not_text() const override;
  ConversionResult convert(ProgressLog& log, OutputSink* sink, SortProgress* progress) override;

 private:
  const std::string& name_;
  bool streams_;
  const Settings& settings_;
  ConfigInput input_;
  bool opened_ = false;
  std::string bytes_;
};

}  // namespace ordwell
