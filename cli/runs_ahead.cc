#include "cli/runs_ahead.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/signal_cleanup.h"

namespace ordwell {
namespace {

// How far the files prepared may get ahead of the file being written:
// enough that the thread goes on while the writing thread waits for a core
// on a busy machine (a time slice is several conversions of a player's
// config), and never more converted text waiting than a few large configs
// hold (inputs of several MiB are not prepared ahead at all).
constexpr std::size_t kMaxAhead = 64;
constexpr std::size_t kMaxWaitingBytes = std::size_t{64} * 1024 * 1024;

}  // namespace

RunsAhead::RunsAhead(const std::vector<AheadItem>& items, const Settings& settings)
    : items_(items),
      settings_(settings),
      states_(items.size(), State::kWaiting),
      runs_(items.size()) {
  // The thread starts with the cleanup signals held and keeps them so: they
  // are handled by the thread that creates and tracks temporary files.
  CleanupSignalsHeld held;
  try {
    thread_ = std::thread([this] { work(); });
  } catch (const std::system_error&) {
    // No second thread: take prepares every file itself.
  }
}

RunsAhead::~RunsAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RunsAhead::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    std::size_t index = 0;
    if (claim(index)) {
      prepare(index, lock);
    } else if (next_ >= items_.size()) {
      return;
    } else {
      changed_.wait(lock);
    }
  }
}

bool RunsAhead::claim(std::size_t& index) {
  while (next_ < items_.size() && !items_[next_].ahead) ++next_;
  if (next_ >= items_.size() || next_ >= taken_ + kMaxAhead) return false;
  if (waiting_bytes_ >= kMaxWaitingBytes) return false;
  const int source = items_[next_].reads_output_of;
  if (source >= 0 && static_cast<std::size_t>(source) >= written_) return false;
  index = next_++;
  states_[index] = State::kPreparing;
  return true;
}

void RunsAhead::prepare(std::size_t index, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  PreparedRun run;
  try {
    run = prepare_config(items_[index].request, settings_);
  } catch (...) {
    // Raised again when the file's turn comes, as a run in its turn would.
    run = PreparedRun();
    run.read_failure = std::current_exception();
  }
  lock.lock();
  waiting_bytes_ += held_bytes(run);
  runs_[index] = std::move(run);
  states_[index] = State::kReady;
  changed_.notify_all();
}

PreparedRun RunsAhead::take(std::size_t index) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (states_[index] != State::kReady) {
    if (states_[index] == State::kWaiting) {
      // Not claimed yet: every earlier file is written, so it may be read now.
      next_ = std::max(next_, index + 1);
      states_[index] = State::kPreparing;
      prepare(index, lock);
      break;
    }
    // The thread is on it, so it is not ahead: prepare a later file
    // meanwhile, or wait.
    std::size_t other = 0;
    if (claim(other)) {
      prepare(other, lock);
    } else {
      changed_.wait(lock);
    }
  }
  PreparedRun run = std::move(runs_[index]);
  runs_[index] = PreparedRun();
  waiting_bytes_ -= held_bytes(run);
  taken_ = std::max(taken_, index + 1);
  changed_.notify_all();
  return run;
}

void RunsAhead::written(std::size_t index) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    written_ = std::max(written_, index + 1);
    taken_ = std::max(taken_, index + 1);
  }
  changed_.notify_all();
}

}  // namespace ordwell
