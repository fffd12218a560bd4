// The files of a batch read and converted ahead of their turn, on a second
// thread, while the current one is written: the two cores share a batch.
// Files are written, and their logs told, in the batch's order, by the
// thread that takes them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "common/settings.h"
#include "runs/config_run.h"
#include "runs/prepared_run.h"

namespace ordwell {

// One file of the batch as the runs ahead see it.
struct AheadItem {
  RunRequest request;
  bool ahead = false;  // may be read before its turn (can_prepare_ahead)
  // The last earlier file whose output this one reads (it is prepared only
  // once that file is written), or -1.
  int reads_output_of = -1;
};

class RunsAhead {
 public:
  // Starts the thread. items and settings must outlive this object.
  RunsAhead(const std::vector<AheadItem>& items, const Settings& settings);
  // Stops the thread; runs not taken are dropped.
  ~RunsAhead();
  RunsAhead(const RunsAhead&) = delete;
  RunsAhead& operator=(const RunsAhead&) = delete;

  // File index's run, read and converted: waits for the thread, or
  // prepares it (or a later file) meanwhile. Files are taken in order, each
  // once, and only those marked ahead.
  PreparedRun take(std::size_t index);
  // Every file up to index is written (or was never prepared ahead): files
  // that read their outputs may now be prepared.
  void written(std::size_t index);

 private:
  enum class State { kWaiting, kPreparing, kReady };

  void work();
  // The next file that may be prepared now, claimed; false when none.
  // Called with the lock held.
  bool claim(std::size_t& index);
  // Prepares index without the lock, then stores the run. Called with the
  // lock held (by lock).
  void prepare(std::size_t index, std::unique_lock<std::mutex>& lock);

  const std::vector<AheadItem>& items_;
  const Settings& settings_;
  std::vector<State> states_;
  std::vector<PreparedRun> runs_;
  std::size_t next_ = 0;     // the first file not yet claimed
  std::size_t taken_ = 0;    // files before it are taken or not ahead
  std::size_t written_ = 0;  // files before it are written
  std::size_t waiting_bytes_ = 0;  // converted text prepared and not yet taken
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
};

}  // namespace ordwell
