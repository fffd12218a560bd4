/*
 * FileWriter wraps the file_ops calls, clearing the system error before each and copying its text
 * into *error on failure. A safe save runs create_temp_beside, write, then replace or discard;
 * open_in_place and finish write the target directly. replace hands any folder needing a flush to
 * folder_changed, which here syncs at once, while BatchFileWriter only collects distinct folders
 * until flush_folders syncs each and empties the list.
 */
#include "platform/file_writer.h"

#include <algorithm>

#include "platform/system_error.h"

namespace ordwell {
namespace {

void note_failure(std::string* error) {
  if (error != nullptr) *error = last_system_error_text();
}

}  // namespace

TempFile FileWriter::create_temp_beside(const char* target, std::string* error) {
  clear_system_error();
  TempFile temp = ordwell::create_temp_beside(target);
  if (temp.file == nullptr) note_failure(error);
  return temp;
}

std::FILE* FileWriter::open_in_place(const char* target, std::string* error) {
  clear_system_error();
  std::FILE* file = std::fopen(target, "wb");
  if (file == nullptr) note_failure(error);
  return file;
}

bool FileWriter::write(std::FILE* file, const char* bytes, std::size_t length, std::string* error) {
  // Zero bytes succeed without touching the file or *error.
  if (length == 0) return true;
  clear_system_error();
  if (std::fwrite(bytes, 1, length, file) == length) return true;
  note_failure(error);
  return false;
}

bool FileWriter::finish(std::FILE* file, std::string* error) {
  clear_system_error();
  bool ok = std::fflush(file) == 0;
  if (!ok) note_failure(error);
  // fclose runs even after a failed flush so the FILE is always released; the flush's reason is
  // kept, not overwritten.
  if (std::fclose(file) != 0 && ok) {
    note_failure(error);
    ok = false;
  }
  return ok;
}

bool FileWriter::replace(TempFile& temp, const char* target, std::string* error) {
  clear_system_error();
  std::string folder;
  if (!replace_file(temp, target, &folder)) {
    note_failure(error);
    return false;
  }
  // replace_file leaves folder empty when nothing needs syncing, as on Windows.
  if (!folder.empty()) folder_changed(folder);
  return true;
}

void FileWriter::discard(TempFile& temp) { discard_temp(temp); }

void FileWriter::folder_changed(const std::string& folder) { sync_folder(folder); }

FileWriter& system_file_writer() {
  static FileWriter writer;
  return writer;
}

void BatchFileWriter::folder_changed(const std::string& folder) {
  // A linear search keeps each folder once, so it is synced once however many files changed in it.
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) {
    folders_.push_back(folder);
  }
}

void BatchFileWriter::flush_folders() {
  for (const std::string& folder : folders_) sync_folder(folder);
  folders_.clear();
}

}  // namespace ordwell
