// What a replaced file must keep so that the same people may use it: owner,
// group, exact mode, ACL and other extended attributes (SELinux label
// included). POSIX only; ReplaceFileW does this on Windows.
#pragma once

#include <sys/stat.h>

#include <string>

namespace ordwell {

// Gives the new file open on fd everything of old (the stat of target) and
// of target's extended attributes. False when any of it could not be given:
// replacing target would then quietly change who may use it.
bool carry_attributes(int fd, const std::string& target, const struct stat& old);

}  // namespace ordwell
