#include "shell/generate_job_win32.h"

#include <process.h>

#include <memory>

#include "common/progress_log.h"

namespace ordwell {
namespace {

// The worker's log: each text goes to the window as a message of its own,
// in order, and into the run's copy.
class PostingLog : public ProgressLog {
 public:
  explicit PostingLog(GenerateRun& run) : run_(run) {}
  void append(const char* text) override {
    if (text == nullptr) return;
    run_.log_text += text;
    auto copy = std::make_unique<std::string>(text);
    if (PostMessageW(run_.window, kLogTextMessage, 0, reinterpret_cast<LPARAM>(copy.get()))) {
      copy.release();
    }
  }

 private:
  GenerateRun& run_;
};

// Tells the window when a long sort begins and ends, so that it offers
// Cancel meanwhile, and stops the sort once the window asked.
class PostingSortProgress : public SortProgress {
 public:
  explicit PostingSortProgress(GenerateRun& run) : run_(run) {}
  bool keep_going(std::size_t placed, std::size_t total) override {
    if (placed == 0) PostMessageW(run_.window, kLongSortMessage, 1, 0);
    const bool go_on = !run_.stop.load();
    if (placed == total || !go_on) PostMessageW(run_.window, kLongSortMessage, 0, 0);
    return go_on;
  }

 private:
  GenerateRun& run_;
};

unsigned __stdcall run_generate(void* context) {
  auto* run = static_cast<GenerateRun*>(context);
  PostingLog log(*run);
  PostingSortProgress progress(*run);
  RunRequest request;
  request.input = run->input;
  request.output = run->output;
  // A program or a picture picked by mistake is refused, as on the command line.
  request.refuse_binary = true;
  request.progress = &progress;
  run->result = tidy_config(request, run->settings, log);
  // Always answered: the window waits for this message to enable its buttons.
  while (!PostMessageW(run->window, kRunDoneMessage, 0, reinterpret_cast<LPARAM>(run))) Sleep(10);
  return 0;
}

}  // namespace

bool GenerateJob::start(HWND window, const std::string& input, const std::string& output,
                        const Settings& settings) {
  if (running()) return false;
  auto run = std::make_unique<GenerateRun>();
  run->window = window;
  run->input = input;
  run->output = output;
  run->settings = settings;
  const uintptr_t thread = _beginthreadex(nullptr, 0, run_generate, run.get(), 0, nullptr);
  if (thread == 0) return false;
  run_ = run.release();
  thread_ = reinterpret_cast<HANDLE>(thread);
  return true;
}

GenerateRun* GenerateJob::finish(LPARAM done) {
  wait();
  run_ = nullptr;
  return reinterpret_cast<GenerateRun*>(done);
}

void GenerateJob::stop_sort() {
  if (run_ != nullptr) run_->stop.store(true);
}

void GenerateJob::wait() {
  if (thread_ == nullptr) return;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
}

}  // namespace ordwell
