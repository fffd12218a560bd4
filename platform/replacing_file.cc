#include "platform/replacing_file.h"

#include "platform/file_kind.h"
#include "platform/file_ops.h"
#include "platform/signal_cleanup.h"

namespace ordwell {
namespace {

// Reasons for refusals that Ordwell decides itself, before the system is
// asked.
constexpr char kIsDirectory[] = "Is a directory";
constexpr char kReadOnly[] = "The file is read-only";

}  // namespace

bool ReplacingFile::open(const char* target) {
  discard();
  error_.clear();
  failed_ = false;
  if (is_directory(target)) {
    error_ = kIsDirectory;
    return false;
  }
  if (is_stream_file(target)) {
    file_ = writer_.open_in_place(target, &error_);
    if (file_ == nullptr) return false;
    target_ = target;
    return true;
  }
  if (is_read_only_file(target)) {
    error_ = kReadOnly;
    return false;
  }
  TempFile temp;
  {
    // A signal between creating the file and tracking it would leave it.
    CleanupSignalsHeld held;
    temp = writer_.create_temp_beside(target, &error_);
    if (temp.file == nullptr) return false;
    track_temporary_file(temp.path.c_str());
  }
  target_ = target;
  temp_path_ = temp.path;
  file_ = temp.file;
  return true;
}

void ReplacingFile::write(std::string_view bytes) {
  if (file_ == nullptr || failed_) return;
  if (!writer_.write(file_, bytes.data(), bytes.size(), &error_)) failed_ = true;
}

bool ReplacingFile::commit() {
  if (file_ == nullptr) return false;
  bool ok = !failed_;
  // The first failure's reason is the one worth telling.
  std::string finish_error;
  if (!writer_.finish(file_, &finish_error) && ok) {
    error_ = finish_error;
    ok = false;
  }
  file_ = nullptr;
  if (temp_path_.empty()) return ok;
  if (ok) ok = writer_.replace(temp_path_.c_str(), target_.c_str(), &error_);
  if (!ok) writer_.remove(temp_path_.c_str());
  forget_temp();
  return ok;
}

void ReplacingFile::discard() {
  if (file_ == nullptr) return;
  writer_.finish(file_, nullptr);
  file_ = nullptr;
  if (temp_path_.empty()) return;
  writer_.remove(temp_path_.c_str());
  forget_temp();
}

void ReplacingFile::forget_temp() {
  untrack_temporary_file(temp_path_.c_str());
  temp_path_.clear();
}

}  // namespace ordwell
