// Who may use a file is part of the file: a replaced output keeps its ACL,
// extended attributes, owner and exact mode; when a new file cannot be
// given them, the old file is written in place instead. A file the user
// may not write is refused, whatever its folder allows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

const char kInput[] = "bind MOUSE1 +attack\r\n";
const char kPrevious[] = "previous output";
constexpr uid_t kOtherUser = 65534;

// An access ACL as the kernel stores it (the system.posix_acl_access
// attribute): the owner, one more user and the group may read and write
// through the mask, the group's own entry only reads.
std::string shared_acl() {
  struct Entry {
    uint16_t tag;
    uint16_t perm;
    uint32_t id;
  };
  constexpr uint32_t kVersion = 2;
  constexpr uint32_t kNoId = 0xFFFFFFFFu;
  constexpr uint16_t kRead = 4, kWrite = 2;
  const Entry entries[] = {
      {0x01, kRead | kWrite, kNoId},       // the owner
      {0x02, kRead | kWrite, kOtherUser},  // one more user
      {0x04, kRead, kNoId},                // the group
      {0x10, kRead | kWrite, kNoId},       // the mask
      {0x20, kRead, kNoId},                // others
  };
  std::string bytes(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
  for (const Entry& e : entries) bytes.append(reinterpret_cast<const char*>(&e), sizeof e);
  return bytes;
}

std::string attribute(const std::string& path, const char* name) {
  char buffer[1024];
  const ssize_t length = getxattr(path.c_str(), name, buffer, sizeof buffer);
  return length < 0 ? "(none)" : std::string(buffer, static_cast<std::size_t>(length));
}

struct stat status_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st;
}

class AccessRulesTest : public FaultTest {
 protected:
  void SetUp() override { write_file(path("in.cfg"), kInput); }

  // A folder everyone may write, as a shared game folder can be.
  std::string shared_folder() {
    const std::string folder = path("shared");
    EXPECT_EQ(mkdir(folder.c_str(), 0777), 0);
    EXPECT_EQ(chmod(folder.c_str(), 0777), 0);
    return folder;
  }
};

TEST_F(AccessRulesTest, ReplacedFileKeepsAclAndAttributes) {
  const std::string out = path("out.cfg");
  write_file(out, kPrevious);
  const std::string acl = shared_acl();
  if (setxattr(out.c_str(), "user.origin", "player", 6, 0) != 0 ||
      setxattr(out.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "no ACLs or user attributes here: " << std::strerror(errno);
  }
  const mode_t mode = mode_of(out);
  ASSERT_EQ(mode & 070, 060u) << "the group bits show the ACL's mask";

  EXPECT_TRUE(convert(path("in.cfg"), out));
  EXPECT_NE(read_file(out), kPrevious);
  EXPECT_EQ(attribute(out, "user.origin"), "player");
  EXPECT_EQ(attribute(out, "system.posix_acl_access"), acl);
  EXPECT_EQ(mode_of(out), mode);
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

// A file of someone else that the user may write (a shared folder, a
// writable file): a new file would belong to the user, so the old one is
// written in place and keeps its owner.
TEST_F(AccessRulesTest, OwnerThatCannotBeKeptIsWrittenInPlace) {
  if (!running_as_root()) GTEST_SKIP() << "needs root to make a file of another user";
  const std::string out = shared_folder() + "/out.cfg";
  write_file(out, kPrevious);
  ASSERT_EQ(chmod(out.c_str(), 0666), 0);
  const struct stat before = status_of(out);
  bool converted = false;
  ASSERT_EQ(run_unprivileged([&] { return convert(path("in.cfg"), out); }, &converted),
            ChildRun::kRan);
  EXPECT_TRUE(converted);
  const struct stat after = status_of(out);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(mode_of(out), 0666u);
  EXPECT_NE(read_file(out), kPrevious);
  EXPECT_EQ(entries("shared"), Names{"out.cfg"});
}

// The file is not the user's to change; that the folder would let them
// put another file in its place changes nothing.
TEST_F(AccessRulesTest, UnwritableFileIsRefusedInAWritableFolder) {
  if (!running_as_root()) GTEST_SKIP() << "needs root to make a file of another user";
  const std::string out = shared_folder() + "/out.cfg";
  write_file(out, kPrevious);
  ASSERT_EQ(chmod(out.c_str(), 0644), 0);
  bool converted = true;
  ASSERT_EQ(run_unprivileged([&] { return convert(path("in.cfg"), out); }, &converted),
            ChildRun::kRan);
  EXPECT_FALSE(converted);
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for write.\r\n",
                                "  " + out + ": Permission denied\r\n"}));
  EXPECT_EQ(read_file(out), kPrevious);
  EXPECT_EQ(status_of(out).st_uid, 0u);
  EXPECT_EQ(entries("shared"), Names{"out.cfg"});
}

}  // namespace
}  // namespace ordwell_faults
