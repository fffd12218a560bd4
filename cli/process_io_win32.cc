#include "cli/process_io.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace ordwell {

void open_closed_standard_streams() {
  const DWORD ids[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int fd = 0; fd < 3; ++fd) {
    const HANDLE handle = GetStdHandle(ids[fd]);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) continue;
    // The wrong way round, so that reading a closed input and writing to a
    // closed output fail instead of reading nothing or writing nowhere.
    const int opened = _open("NUL", fd == 0 ? _O_WRONLY : _O_RDONLY);
    if (opened < 0) continue;
    if (opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
}

void use_binary_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

bool standard_output_is_file() {
  return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_DISK;
}

}  // namespace ordwell
