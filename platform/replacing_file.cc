#include "platform/replacing_file.h"

#include "platform/file_kind.h"
#include "platform/file_ops.h"
#include "platform/signal_cleanup.h"
#include "platform/system_error.h"

namespace ordwell {
namespace {

// Reasons for refusals that Ordwell decides itself, before the system is
// asked.
constexpr char kIsDirectory[] = "Is a directory";
constexpr char kReadOnly[] = "The file is read-only";
constexpr char kOtherLinks[] =
    "Has other hard links, which writing over it would change too";

}  // namespace

bool ReplacingFile::open(const char* target) {
  discard();
  error_.clear();
  failed_ = false;
  switch (output_kind(target)) {
    case OutputKind::kDirectory:
      error_ = kIsDirectory;
      return false;
    case OutputKind::kSpecial:
      direct_ = writer_.open_in_place(target, &error_);
      if (direct_ == nullptr) return false;
      target_ = target;
      return true;
    case OutputKind::kFile:
      if (is_read_only_file(target)) {
        error_ = kReadOnly;
        return false;
      }
      clear_system_error();
      if (!may_write_file(target)) {
        error_ = last_system_error_text();
        return false;
      }
      break;
    case OutputKind::kMissing:
      break;
  }
  {
    // A signal between creating a named file and tracking it would leave it.
    CleanupSignalsHeld held;
    temp_ = writer_.create_temp_beside(target, &error_);
    if (temp_.file == nullptr) return false;
    // A file whose owner or labels a new file could not keep is written
    // over; its other names would get the new config too, and a hard-linked
    // backup would be lost.
    if (temp_.other_links) {
      writer_.discard(temp_);
      error_ = kOtherLinks;
      return false;
    }
    tracked_path_ = temp_.path;
    if (!tracked_path_.empty()) track_temporary_file(tracked_path_.c_str());
  }
  target_ = target;
  return true;
}

void ReplacingFile::write(std::string_view bytes) {
  if (file() == nullptr || failed_) return;
  if (!writer_.write(file(), bytes.data(), bytes.size(), &error_)) failed_ = true;
}

bool ReplacingFile::commit() {
  if (direct_ != nullptr) {
    std::FILE* file = direct_;
    direct_ = nullptr;
    std::string finish_error;
    // The first failure's reason is the one worth telling.
    if (!writer_.finish(file, &finish_error) && !failed_) {
      error_ = finish_error;
      failed_ = true;
    }
    return !failed_;
  }
  if (temp_.file == nullptr) return false;
  // Once the new file has a name, it must be in place or gone before a
  // cleanup signal is handled.
  CleanupSignalsHeld held;
  bool ok = !failed_;
  if (ok) ok = writer_.replace(temp_, target_.c_str(), &error_);
  drop_temp();
  return ok;
}

void ReplacingFile::discard() {
  if (direct_ != nullptr) {
    writer_.finish(direct_, nullptr);
    direct_ = nullptr;
  }
  if (temp_.file == nullptr && temp_.path.empty() && tracked_path_.empty()) return;
  CleanupSignalsHeld held;
  drop_temp();
}

void ReplacingFile::drop_temp() {
  writer_.discard(temp_);
  if (!tracked_path_.empty()) untrack_temporary_file(tracked_path_.c_str());
  tracked_path_.clear();
}

}  // namespace ordwell
