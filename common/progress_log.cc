/*
 * Keeps one process-wide log that set_progress_log swaps and log_append writes to; with none set,
 * texts are dropped.
 */
#include "common/progress_log.h"

namespace ordwell {
namespace {
ProgressLog* g_log = nullptr;
}  // namespace

ProgressLog* set_progress_log(ProgressLog* log) {
  ProgressLog* previous = g_log;
  g_log = log;
  return previous;
}

void log_append(const char* text) {
  if (g_log != nullptr && text != nullptr) g_log->append(text);
}

}  // namespace ordwell
