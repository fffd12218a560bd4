/*
 * Implements the shared fuzz helpers. fail prints where a check broke and aborts, and each file
 * helper reports an I/O failure through fail instead of returning an error. scratch_dir makes one
 * private directory on its first call, under TMPDIR or else /dev/shm or /tmp, and registers
 * remove_scratch to empty and remove it at exit. printable, default_max_len and hash_bytes serve
 * reports, libFuzzer's command line and the choice of settings.
 */
#include "fuzz/fuzz_support.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

void fail(const char* file, int line, const char* what, const std::string& detail) {
  std::fprintf(stderr, "\n==== invariant broken at %s:%d: %s\n%s\n", file, line, what,
               detail.c_str());
  std::fflush(stderr);
  // Aborting is what makes libFuzzer keep the input, so fail never returns.
  std::abort();
}

namespace {
std::string g_dir;

void remove_scratch() {
  if (g_dir.empty()) return;
  // Only files are unlinked, so rmdir succeeds only if the directory holds no subdirectories.
  empty_dir(g_dir);
  rmdir(g_dir.c_str());
}
}  // namespace

const std::string& scratch_dir() {
  if (g_dir.empty()) {
    // Every file conversion syncs its output before the rename; on tmpfs
    // that costs nothing, and the disk is not what is being fuzzed.
    const char* base = std::getenv("TMPDIR");
    if (base == nullptr || *base == '\0') base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/ordwell-fuzz-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) fail(__FILE__, __LINE__, "mkdtemp", pattern);
    g_dir = name.data();
    // Registered once, because g_dir is set only here; later calls return the same path.
    std::atexit(remove_scratch);
  }
  return g_dir;
}

void write_file(const std::string& path, const uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) fail(__FILE__, __LINE__, "fopen for write", path);
  // A zero-byte write is skipped, so an empty input just creates or truncates the file.
  if (size > 0 && std::fwrite(data, 1, size, f) != size) fail(__FILE__, __LINE__, "fwrite", path);
  if (std::fclose(f) != 0) fail(__FILE__, __LINE__, "fclose", path);
}

std::string read_file(const std::string& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) fail(__FILE__, __LINE__, "fopen for read", path);
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

std::vector<std::string> list_dir(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      names.emplace_back(e->d_name);
    }
  }
  closedir(d);
  // Sorted so callers see the same order whatever order readdir gives.
  std::sort(names.begin(), names.end());
  return names;
}

void empty_dir(const std::string& dir) {
  for (const std::string& name : list_dir(dir)) unlink((dir + "/" + name).c_str());
}

std::string printable(const std::string& bytes, std::size_t limit) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    // Backslash is escaped too, so a \x in the output always stands for one byte; e.g. a NUL shows
    // as \x00 and a tab as \x09.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  // The ellipsis marks bytes cut at limit, 400 by default.
  if (bytes.size() > limit) out += "...";
  return out;
}

std::string RecordingLog::joined() const {
  std::string all;
  for (const std::string& t : texts) all += t;
  return all;
}

void default_max_len(int* argc, char*** argv, std::size_t max_len) {
  // Static so the new argv array and the option text stay valid after return, since *argv is
  // pointed at them.
  static std::vector<char*> args;
  static std::string option;
  for (int i = 1; i < *argc; ++i) {
    // An explicit -max_len anywhere on the command line wins, and nothing is changed.
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  }
  option = "-max_len=" + std::to_string(max_len);
  args.assign(*argv, *argv + *argc);
  // Inserted right after the program name; e.g. {prog, corpus} with max_len 4096 becomes {prog,
  // -max_len=4096, corpus} and argc goes from 2 to 3.
  args.insert(args.begin() + 1, &option[0]);
  // The trailing null keeps argv[argc] null, as main's argv has it.
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

uint64_t hash_bytes(const uint8_t* data, std::size_t size) {
  // Each byte is XORed in and then multiplied by the FNV prime, so the same bytes always give the
  // same 64-bit hash.
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace fuzz
