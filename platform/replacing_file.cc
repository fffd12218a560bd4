#include "platform/replacing_file.h"

#include "platform/file_ops.h"

namespace ordwell {

bool ReplacingFile::open(const char* target) {
  discard();
  if (is_directory(target) || is_read_only_file(target)) return false;
  TempFile temp = writer_.create_temp_beside(target);
  if (temp.file == nullptr) return false;
  target_ = target;
  temp_path_ = temp.path;
  file_ = temp.file;
  failed_ = false;
  return true;
}

void ReplacingFile::write(std::string_view bytes) {
  if (file_ == nullptr || failed_) return;
  if (!writer_.write(file_, bytes.data(), bytes.size())) failed_ = true;
}

bool ReplacingFile::commit() {
  if (file_ == nullptr) return false;
  bool ok = !failed_;
  if (!writer_.finish(file_)) ok = false;
  file_ = nullptr;
  if (ok) ok = writer_.replace(temp_path_.c_str(), target_.c_str());
  if (!ok) writer_.remove(temp_path_.c_str());
  temp_path_.clear();
  return ok;
}

void ReplacingFile::discard() {
  if (file_ == nullptr) return;
  writer_.finish(file_);
  file_ = nullptr;
  writer_.remove(temp_path_.c_str());
  temp_path_.clear();
}

}  // namespace ordwell
