// One Generate on a worker thread: the window stays responsive while a
// large config converts. The worker posts each log text to the window as it
// comes (kLogTextMessage) and its result at the end (kRunDoneMessage); the
// window appends, and owns what the messages carry.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "common/settings.h"
#include "runs/config_run.h"

namespace ordwell {

// lparam: a std::string* with one log text; the window deletes it.
constexpr UINT kLogTextMessage = WM_APP + 1;
// lparam: the GenerateRun*; the window hands it back to GenerateJob::finish.
constexpr UINT kRunDoneMessage = WM_APP + 2;
// wparam: 1 when a long sort begins (it can be cancelled from now on), 0
// when it ends, whether done or stopped.
constexpr UINT kLongSortMessage = WM_APP + 3;

struct GenerateRun {
  HWND window = nullptr;
  std::string input;
  std::string output;  // as typed; empty for the derived "a_" name
  Settings settings;   // a copy: the dialog may not change what a run reads
  RunOutcome result;
  std::string log_text;  // what the run wrote to the log
  // Set by the window to stop a long sort; the run then writes nothing.
  std::atomic<bool> stop{false};
};

class GenerateJob {
 public:
  GenerateJob() = default;
  GenerateJob(const GenerateJob&) = delete;
  GenerateJob& operator=(const GenerateJob&) = delete;
  ~GenerateJob() { wait(); }

  bool running() const { return thread_ != nullptr; }
  // Starts the run; false (nothing started) when no thread could be made.
  bool start(HWND window, const std::string& input, const std::string& output,
             const Settings& settings);
  // For kRunDoneMessage: waits for the thread to end and hands over its run.
  GenerateRun* finish(LPARAM done);
  // Asks the run's long sort to stop (nothing when no run is going).
  void stop_sort();
  // Waits for a run still going (the window is closing).
  void wait();

 private:
  HANDLE thread_ = nullptr;
  GenerateRun* run_ = nullptr;  // the thread's until kRunDoneMessage
};

}  // namespace ordwell
