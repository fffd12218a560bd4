// Writing a new version over the old file itself, for a file whose owner,
// mode or labels a replacement could not keep (a file of another user that
// this user may write). POSIX only.
#pragma once

#include <string>

namespace ordwell {

// Writes the bytes of the file open on from over target, which keeps
// everything the file has but its bytes, hard links included. Another
// Ordwell writing target waits until this write is done, so the file is
// always one whole version. The whole new size must be free first: a
// copy-on-write file system (btrfs, ZFS) needs new room for every block
// written, even over old ones. A write that fails all the same puts the old
// bytes back. False, with errno, when target does not hold the new bytes.
bool write_over(int from, const std::string& target);

}  // namespace ordwell
