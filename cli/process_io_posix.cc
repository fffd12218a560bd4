#include "cli/process_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ordwell {
namespace {

constexpr int kStandardStreams = 3;

}  // namespace

void open_closed_standard_streams() {
  for (int fd = 0; fd < kStandardStreams; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is fd itself, since the ones below are open.
    // Opened the wrong way round, so that a read of a closed input and a
    // write to a closed output fail as they would on the closed number: a
    // closed input is no empty config, and a closed output no success.
    int opened = open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    // Without a null device (a bare chroot), a folder holds the number:
    // reads and writes on it fail, and nothing lands in a file.
    if (opened < 0) opened = open("/", O_RDONLY | O_DIRECTORY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

void use_binary_streams() {}

bool standard_output_is_file() {
  struct stat st {};
  return fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace ordwell
