// Helpers shared by the fuzz targets: a scratch directory, whole-file I/O, a
// log that records what the engine reports, and a hard check that aborts
// (so libFuzzer keeps the input) when an invariant is broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/progress_log.h"

namespace fuzz {

[[noreturn]] void fail(const char* file, int line, const char* what, const std::string& detail);

#define FUZZ_CHECK(cond, detail)                                     \
  do {                                                               \
    if (!(cond)) ::fuzz::fail(__FILE__, __LINE__, #cond, (detail)); \
  } while (0)

// A private directory for this process, emptied and removed at exit.
const std::string& scratch_dir();

void write_file(const std::string& path, const uint8_t* data, std::size_t size);
std::string read_file(const std::string& path);
// Names in a directory, "." and ".." left out, sorted.
std::vector<std::string> list_dir(const std::string& dir);
// Removes every file in the directory (not the directory itself).
void empty_dir(const std::string& dir);

// Shows a byte string with control and high bytes escaped, for reports.
std::string printable(const std::string& bytes, std::size_t limit = 400);

// Collects every log text it is handed, one entry per append.
class RecordingLog : public ordwell::ProgressLog {
 public:
  void append(const char* text) override { texts.emplace_back(text); }
  std::string joined() const;
  std::vector<std::string> texts;
};

// For LLVMFuzzerInitialize: adds -max_len=max_len to the command line unless
// it names a size, so that libFuzzer cuts longer seeds and makes no longer
// inputs instead of handing over inputs a target would return unread.
void default_max_len(int* argc, char*** argv, std::size_t max_len);

// A cheap stable hash of the input, used to pick settings without spending
// input bytes on them (so seed configs keep their first bytes).
uint64_t hash_bytes(const uint8_t* data, std::size_t size);

}  // namespace fuzz
