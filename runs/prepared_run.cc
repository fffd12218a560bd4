#include "runs/prepared_run.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/conversion.h"
#include "engine/document.h"
#include "games/game_choice.h"
#include "platform/file_kind.h"
#include "runs/binary_input.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

// Larger inputs wait for their turn, when their output is open and takes
// the document in pieces as it is written rather than held whole.
constexpr std::uint64_t kMaxInputAhead = 4 * 1024 * 1024;

// The first stage: the game chosen, bytes read into conversion and freed,
// to make room for the document.
void read_config(Conversion& conversion, std::string& bytes, ProgressLog& log,
                 const Settings& settings, std::string_view input_name) {
  GameChoice game = choose_game(settings.game, input_name, bytes);
  // A game the player named changes how the config reads, so the log says
  // which; what auto decides is not applied yet and stays unsaid.
  if (!game.automatic) log.append(game_log_line(game).c_str());
  conversion.set_game(std::move(game));
  log.append("Reading from config...");
  conversion.read(bytes);
  std::string().swap(bytes);
  log.append("Done.\r\n");
}

// The input's name as auto reads it: none for standard input.
std::string_view name_for_game(const RunRequest& request) {
  if (request.streams && request.input == kStreamName) return {};
  return request.input;
}

}  // namespace

ConversionResult finish_conversion(Conversion& conversion, ProgressLog& log, OutputSink* sink,
                                  SortProgress* progress) {
  ConversionResult converted;
  if (!conversion.sort(progress)) {
    converted.stopped = true;
    return converted;
  }
  log.append("Writing to config...");
  std::size_t document_size = 0;
  if (sink != nullptr) {
    document_size = conversion.write(*sink);
  } else {
    converted.output = conversion.write();
    document_size = converted.output.size();
  }
  converted.notes = conversion.take_notes();
  converted.unlisted_note_lines = conversion.unlisted_note_lines();
  converted.comment_lines_left_out = conversion.comment_lines_left_out();
  converted.used_default_prefixes = conversion.used_default_prefixes();
  log.append("Done.\r\n");
  const std::string size_message = output_size_message(document_size);
  if (!size_message.empty()) log.append(size_message.c_str());
  return converted;
}

ConversionResult convert_config(std::string& bytes, const Settings& settings, ProgressLog& log,
                                OutputSink* sink, SortProgress* progress,
                                std::string_view input_name) {
  Conversion conversion(settings, log);
  read_config(conversion, bytes, log, settings, input_name);
  return finish_conversion(conversion, log, sink, progress);
}

bool can_prepare_ahead(const RunRequest& request) {
  if (request.input.empty()) return false;
  if (request.streams && request.input == kStreamName) return false;
  std::uint64_t size = 0;
  const OutputKind kind = output_kind(request.input.c_str(), size);
  return kind != OutputKind::kSpecial && size <= kMaxInputAhead;
}

PreparedRun prepare_config(const RunRequest& request, const Settings& settings,
                           FileReader& reader) {
  PreparedRun prepared;
  std::string bytes;
  try {
    ConfigInput input(reader);
    prepared.opened = input.open(request.input, request.streams);
    if (prepared.opened) prepared.input_state = input.state();
    prepared.read = prepared.opened && input.read(bytes);
    prepared.input_error = input.error();
  } catch (...) {
    prepared.read_failure = std::current_exception();
    return prepared;
  }
  if (!prepared.read) return prepared;
  if (request.refuse_binary) {
    prepared.not_text = find_not_text(bytes);
    if (!prepared.not_text.message.empty()) return prepared;
  }
  std::unique_ptr<PendingConversion> pending;
  try {
    pending = std::make_unique<PendingConversion>(settings);
    pending->input_bytes = bytes.size();
    read_config(pending->conversion, bytes, pending->log, settings, name_for_game(request));
    if (pending->conversion.may_sort_long()) {
      prepared.pending = std::move(pending);
    } else {
      pending->log.tell(prepared.conversion_log);
      prepared.config = finish_conversion(pending->conversion, prepared.conversion_log);
    }
  } catch (...) {
    // What the log was told so far stays with the failure.
    if (pending) pending->log.tell(prepared.conversion_log);
    prepared.conversion_failure = std::current_exception();
  }
  return prepared;
}

std::size_t held_bytes(const PreparedRun& run) {
  return run.pending ? run.pending->input_bytes : run.config.output.size();
}

bool InputReadAhead::read() {
  if (prepared_.read_failure) std::rethrow_exception(prepared_.read_failure);
  return prepared_.read;
}

ConversionResult InputReadAhead::convert(ProgressLog& log, OutputSink* sink,
                                         SortProgress* progress) {
  if (prepared_.pending) {
    // Read ahead; the sort, which may be long, happens now, shown as it goes.
    prepared_.pending->log.tell(log);
    ConversionResult converted =
        finish_conversion(prepared_.pending->conversion, log, sink, progress);
    prepared_.pending.reset();
    return converted;
  }
  prepared_.conversion_log.tell(log);
  if (prepared_.conversion_failure) std::rethrow_exception(prepared_.conversion_failure);
  ConversionResult converted = std::move(prepared_.config);
  if (sink != nullptr) {
    sink->take(converted.output);
    std::string().swap(converted.output);
  }
  return converted;
}

}  // namespace ordwell
