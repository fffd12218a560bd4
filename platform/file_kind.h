// What a path names, beyond "a file or not": the things a write must treat
// differently from a plain file, and where a write really lands.
#pragma once

#include <string>

namespace ordwell {

// True when path names an existing character device, FIFO or socket
// (/dev/null, /dev/stdout when it is a pipe, a named pipe). Such an output
// is written as it is, never replaced by a new file.
bool is_stream_file(const char* path);

// The path a write to path lands on: symbolic links in its last component
// are followed, also to a target that does not exist yet (a dangling link is
// written through, creating its target). Other paths come back unchanged.
// A chain of links that never ends comes back as it is.
std::string follow_links(const char* path);

// True when a and b name one file: the same existing file under any
// spelling, or, for a name that does not exist yet, the same name in the
// same folder (after links).
bool same_place(const char* a, const char* b);

}  // namespace ordwell
