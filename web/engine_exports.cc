// The functions the page's script calls (web/page/engine.js wraps them into
// window.ordwell). Every object handed to the script is made here and given
// back to be destroyed; byte texts travel as a pointer and a size, so NUL
// bytes and any encoding in a config come through unchanged.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/progress_log.h"
#include "common/settings.h"
#include "common/version.h"
#include "engine/compare.h"
#include "engine/conversion.h"
#include "engine/notes.h"
#include "engine/sort_progress.h"
#include "options/options_file.h"
#include "runs/binary_input.h"
#include "web/options_fields.h"

// Hands each report of a long sort to the script's Module.onSortProgress,
// when it set one: the conversion worker passes it on to the page, which
// shows it beside Cancel. The page cancels by ending the worker, so the
// sort itself is never stopped here.
EM_JS(void, ow_tell_sort_progress, (double placed, double total), {
  if (Module.onSortProgress) Module.onSortProgress(placed, total);
});

namespace {

using ordwell::CompareResult;
using ordwell::ConversionResult;
using ordwell::Settings;

// What the options bytes that settings were read from held.
enum OptionsStatus : int32_t {
  kOptionsRead = 0,           // an [options] or [prefixes] line (or no bytes given)
  kOptionsNotUnderstood = 1,  // content, but neither line: another kind of file
  kOptionsEmpty = 2,          // nothing but blanks and line ends
};

// The settings of one front-end state, what their options bytes held, and
// the last text the script asked of them (it stays valid until the next
// such call).
struct PageSettings {
  Settings settings;
  OptionsStatus status = kOptionsRead;
  std::string text;
};

// The Options form's fields, handed over one by one.
enum FieldId : int32_t {
  kFieldIntro = 0,
  kFieldSets = 1,
  kFieldBinds = 2,
  kFieldAliases = 3,
  kFieldPrefixes = 4,
};
enum FlagBit : int32_t {
  kFlagSeta = 1,
  kFlagNoSort = 2,
  kFlagNoUnbindall = 4,
  kFlagKeepComments = 8,
};

std::string_view bytes(const char* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(data, size);
}

const ordwell::Note* note_at(const ConversionResult* result, uint32_t index) {
  return index < result->notes.size() ? &result->notes[index] : nullptr;
}

// Hands each report of a long sort to the script (see ow_tell_sort_progress).
class ScriptSortProgress : public ordwell::SortProgress {
 public:
  bool keep_going(std::size_t placed, std::size_t total) override {
    ow_tell_sort_progress(static_cast<double>(placed), static_cast<double>(total));
    return true;
  }
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ow_version() { return ORDWELL_VERSION; }

// Settings as the programs have them: the defaults, then the options file's
// bytes over them; without a file, the built-in prefixes, as a program that
// finds no cfg_options.txt uses.
EMSCRIPTEN_KEEPALIVE PageSettings* ow_settings_create(const char* options, std::size_t size,
                                                      int32_t has_options) {
  auto* page = new PageSettings;
  ordwell::apply_default_options(page->settings);
  if (has_options != 0) {
    ordwell::OptionsRead read = ordwell::apply_options_text(page->settings, bytes(options, size));
    if (!read.has_content) {
      page->status = kOptionsEmpty;
    } else if (!read.found_section) {
      page->status = kOptionsNotUnderstood;
    }
  } else {
    ordwell::reset_default_prefixes(page->settings.prefixes);
  }
  return page;
}

// Settings from the Options form (NUL-terminated UTF-8 texts; flags are
// FlagBit values).
EMSCRIPTEN_KEEPALIVE PageSettings* ow_settings_from_fields(const char* intro, const char* sets,
                                                           const char* binds, const char* aliases,
                                                           int32_t flags, const char* prefixes) {
  ordwell::OptionsFields fields;
  fields.intro = intro;
  fields.blanks_sets = sets;
  fields.blanks_binds = binds;
  fields.blanks_aliases = aliases;
  fields.seta = (flags & kFlagSeta) != 0;
  fields.no_sort = (flags & kFlagNoSort) != 0;
  fields.no_unbindall = (flags & kFlagNoUnbindall) != 0;
  fields.keep_comments = (flags & kFlagKeepComments) != 0;
  fields.prefixes = prefixes;
  auto* page = new PageSettings;
  ordwell::apply_fields(page->settings, fields);
  return page;
}

EMSCRIPTEN_KEEPALIVE void ow_settings_destroy(PageSettings* page) { delete page; }

// One field of the form for these settings, NUL-terminated.
EMSCRIPTEN_KEEPALIVE const char* ow_settings_field(PageSettings* page, int32_t field) {
  ordwell::OptionsFields fields = ordwell::fields_of(page->settings);
  switch (field) {
    case kFieldIntro: page->text = fields.intro; break;
    case kFieldSets: page->text = fields.blanks_sets; break;
    case kFieldBinds: page->text = fields.blanks_binds; break;
    case kFieldAliases: page->text = fields.blanks_aliases; break;
    case kFieldPrefixes: page->text = fields.prefixes; break;
    default: page->text.clear(); break;
  }
  return page->text.c_str();
}

EMSCRIPTEN_KEEPALIVE int32_t ow_settings_flags(const PageSettings* page) {
  const Settings& s = page->settings;
  return (s.seta == 1 ? kFlagSeta : 0) | (s.no_sort == 1 ? kFlagNoSort : 0) |
         (s.no_unbindall == 1 ? kFlagNoUnbindall : 0) |
         (s.keep_comments == 1 ? kFlagKeepComments : 0);
}

EMSCRIPTEN_KEEPALIVE int32_t ow_settings_options_status(const PageSettings* page) {
  return page->status;
}

// cfg_options.txt for these settings, byte for byte; its size follows from
// ow_settings_text_size.
EMSCRIPTEN_KEEPALIVE const char* ow_settings_options_file(PageSettings* page) {
  page->text = ordwell::options_file_text(page->settings);
  return page->text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t ow_settings_text_size(const PageSettings* page) {
  return page->text.size();
}

// "" for text, else why the bytes are no config ("Error: Not a text config
// (NUL byte at offset N)."), as the command line refuses them. The text
// lasts until the next call.
EMSCRIPTEN_KEEPALIVE const char* ow_not_text_error(const char* input, std::size_t size) {
  static std::string error;
  error = ordwell::not_text_error(bytes(input, size));
  return error.c_str();
}

EMSCRIPTEN_KEEPALIVE ConversionResult* ow_convert(const PageSettings* page, const char* input,
                                                  std::size_t size) {
  ordwell::StringLog log;
  ScriptSortProgress progress;
  auto* result = new ConversionResult(ordwell::convert_text(bytes(input, size), page->settings, log, &progress));
  result->log = log.take();
  return result;
}

EMSCRIPTEN_KEEPALIVE void ow_conversion_destroy(ConversionResult* result) { delete result; }

EMSCRIPTEN_KEEPALIVE const char* ow_conversion_output(const ConversionResult* result) {
  return result->output.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t ow_conversion_output_size(const ConversionResult* result) {
  return result->output.size();
}

EMSCRIPTEN_KEEPALIVE const char* ow_conversion_log(const ConversionResult* result) {
  return result->log.c_str();
}

EMSCRIPTEN_KEEPALIVE uint32_t ow_conversion_note_count(const ConversionResult* result) {
  return static_cast<uint32_t>(result->notes.size());
}

// Noted input lines beyond the notes listed, and the comment lines left
// out (keep_comments off).
EMSCRIPTEN_KEEPALIVE uint32_t ow_conversion_unlisted_note_lines(const ConversionResult* result) {
  return static_cast<uint32_t>(result->unlisted_note_lines);
}

EMSCRIPTEN_KEEPALIVE uint32_t ow_conversion_comment_lines_left_out(const ConversionResult* result) {
  return static_cast<uint32_t>(result->comment_lines_left_out);
}

EMSCRIPTEN_KEEPALIVE uint32_t ow_note_line(const ConversionResult* result, uint32_t index) {
  const ordwell::Note* note = note_at(result, index);
  return note != nullptr ? note->line : 0;
}

EMSCRIPTEN_KEEPALIVE uint32_t ow_note_by_line(const ConversionResult* result, uint32_t index) {
  const ordwell::Note* note = note_at(result, index);
  return note != nullptr ? note->by_line : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ow_note_kind(const ConversionResult* result, uint32_t index) {
  const ordwell::Note* note = note_at(result, index);
  return note != nullptr ? ordwell::note_kind_name(note->kind) : "";
}

EMSCRIPTEN_KEEPALIVE const char* ow_note_text(const ConversionResult* result, uint32_t index) {
  const ordwell::Note* note = note_at(result, index);
  return note != nullptr ? note->text.data() : "";
}

EMSCRIPTEN_KEEPALIVE std::size_t ow_note_text_size(const ConversionResult* result,
                                                   uint32_t index) {
  const ordwell::Note* note = note_at(result, index);
  return note != nullptr ? note->text.size() : 0;
}

EMSCRIPTEN_KEEPALIVE CompareResult* ow_compare(const PageSettings* page, const char* a,
                                               std::size_t a_size, const char* b,
                                               std::size_t b_size) {
  return new CompareResult(
      ordwell::compare_configs(bytes(a, a_size), bytes(b, b_size), page->settings));
}

EMSCRIPTEN_KEEPALIVE void ow_comparison_destroy(CompareResult* result) { delete result; }

EMSCRIPTEN_KEEPALIVE const char* ow_comparison_text(const CompareResult* result) {
  return result->text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t ow_comparison_text_size(const CompareResult* result) {
  return result->text.size();
}

EMSCRIPTEN_KEEPALIVE int32_t ow_comparison_same(const CompareResult* result) {
  return result->same ? 1 : 0;
}

}  // extern "C"
