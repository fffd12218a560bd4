// Where a conversion's bytes land when the output is not a plain file: a
// character or block device, FIFO or socket is written as it is (never replaced by a file), a
// link is written through and stays a link, and a replaced file keeps its
// mode.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

// What an empty config gives with no_unbindall set: the two banners that
// are always written, and the end.
const char kEmptyDocument[] =
    " \r\n"
    "// ************************************* \r\n"
    "// ** BINDS \r\n"
    "// ************************************* \r\n"
    " \r\n"
    " \r\n"
    " \r\n"
    "// ************************************* \r\n"
    "// ** CONSOLE VARIABLES \r\n"
    "// ************************************* \r\n"
    " \r\n"
    " \r\n"
    " \r\n"
    " \r\n"
    "// End Of File \r\n"
    " \r\n";
const Log kSuccessLog = {"Openning files...",    "Done.\r\n",         "Reading from config...",
                         "Done.\r\n",            "Writing to config...", "Done.\r\n",
                         "Closing files...",     "Done. Success!\r\n"};

mode_t type_of(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

std::string link_text(const std::string& path) {
  char buffer[4096];
  const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
  return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

class OutputKindTest : public FaultTest {
 protected:
  void SetUp() override {
    settings_.no_unbindall = 1;
    write_file(path("in.cfg"), "");
  }

  // A character device to write to. As root, a private node made with
  // mknod, so that a run that went wrong can never replace the system's
  // own; as an ordinary user, the system's, which such a run cannot touch.
  std::string device(const char* name, unsigned minor_number) {
    if (!running_as_root()) return std::string("/dev/") + name;
    const std::string node = path(name);
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor_number)) != 0) return std::string();
    // A file system mounted nodev refuses to open device nodes.
    const int fd = open(node.c_str(), O_WRONLY);
    if (fd < 0) return std::string();
    close(fd);
    return node;
  }
};

TEST_F(OutputKindTest, NullDeviceStaysADevice) {
  const std::string null_device = device("null", 3);
  if (null_device.empty()) GTEST_SKIP() << "no character device can be made here";
  EXPECT_TRUE(convert(path("in.cfg"), null_device));
  EXPECT_EQ(log_.messages, kSuccessLog);
  EXPECT_EQ(type_of(null_device), static_cast<mode_t>(S_IFCHR));
  EXPECT_EQ(entries().size(), running_as_root() ? 2u : 1u);  // in.cfg (and the node)
}

// A device that refuses the bytes is reported like a full disk, and stays.
TEST_F(OutputKindTest, FullDeviceReportsTheSystemsReason) {
  const std::string full_device = device("full", 7);
  if (full_device.empty()) GTEST_SKIP() << "no character device can be made here";
  EXPECT_FALSE(convert(path("in.cfg"), full_device));
  ASSERT_GE(log_.messages.size(), 2u);
  EXPECT_EQ(log_.messages[log_.messages.size() - 2], "Error: Can't write to output file.\r\n");
  EXPECT_EQ(log_.messages.back(), "  " + full_device + ": No space left on device\r\n");
  EXPECT_EQ(type_of(full_device), static_cast<mode_t>(S_IFCHR));
}

TEST_F(OutputKindTest, FifoReaderGetsTheDocument) {
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
  // Open for reading first (without waiting for a writer), so that the
  // run's open for writing does not block.
  const int reader = open(path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0) << std::strerror(errno);
  EXPECT_TRUE(convert(path("in.cfg"), path("pipe")));
  EXPECT_EQ(read_everything(reader), kEmptyDocument);
  close(reader);
  EXPECT_EQ(log_.messages, kSuccessLog);
  EXPECT_EQ(type_of(path("pipe")), static_cast<mode_t>(S_IFIFO));
  EXPECT_EQ(entries(), (Names{"in.cfg", "pipe"}));
}

// /dev/stdout on a pipe is such a link: /proc/self/fd/1 leads to the pipe.
TEST_F(OutputKindTest, LinkToAPipeWritesDownThePipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string pipe_path = "/proc/self/fd/" + std::to_string(fds[1]);
  if (type_of(pipe_path) != S_IFLNK) {
    close(fds[0]);
    close(fds[1]);
    GTEST_SKIP() << "no /proc/self/fd here";
  }
  EXPECT_TRUE(convert(path("in.cfg"), pipe_path));
  close(fds[1]);
  EXPECT_EQ(read_everything(fds[0]), kEmptyDocument);
  close(fds[0]);
  EXPECT_EQ(log_.messages, kSuccessLog);
}

// A disk is a device too. The node is private and leads to no device (block
// major 0 is never assigned), so the write is refused; a disk that exists
// would be written as it is, like cp does. Never replaced by a file.
TEST_F(OutputKindTest, BlockDeviceIsNeverReplaced) {
  if (!running_as_root()) GTEST_SKIP() << "a private block device needs root";
  const std::string node = path("disk");
  if (mknod(node.c_str(), S_IFBLK | 0600, makedev(0, 0)) != 0) {
    GTEST_SKIP() << "no block device can be made here: " << std::strerror(errno);
  }
  EXPECT_FALSE(convert(path("in.cfg"), node));
  ASSERT_GE(log_.messages.size(), 2u);
  EXPECT_EQ(log_.messages[log_.messages.size() - 2], "Error: Can't open for write.\r\n");
  EXPECT_EQ(type_of(node), static_cast<mode_t>(S_IFBLK));
  EXPECT_EQ(entries(), (Names{"disk", "in.cfg"}));
}

// A socket cannot be opened as a file; it is refused, never replaced.
TEST_F(OutputKindTest, SocketIsRefusedAndStays) {
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  const std::string socket_path = path("sock");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_FALSE(convert(path("in.cfg"), socket_path));
  close(listener);
  EXPECT_EQ(log_.messages, (Log{"Openning files...", "Error: Can't open for write.\r\n",
                                "  " + socket_path + ": No such device or address\r\n"}));
  EXPECT_EQ(type_of(socket_path), static_cast<mode_t>(S_IFSOCK));
}

// A link whose target does not exist yet is written through: the target is
// created, and the link stays.
struct DanglingCase {
  const char* name;
  const char* link;         // relative to the test directory
  std::string link_target;  // what the link holds ("@" stands for the directory)
  const char* written;      // the file that gets the document
};

// Failure messages name the case, not its bytes.
void PrintTo(const DanglingCase& c, std::ostream* os) { *os << c.name; }

const DanglingCase kDangling[] = {
    {"Plain", "link.cfg", "target.cfg", "target.cfg"},
    {"RelativeToTheLinksFolder", "sub/link.cfg", "../target.cfg", "target.cfg"},
    {"Absolute", "link.cfg", "@/sub/target.cfg", "sub/target.cfg"},
    {"Chain", "link.cfg", "middle.cfg", "target.cfg"},
};

class DanglingLinkTest : public OutputKindTest,
                         public ::testing::WithParamInterface<DanglingCase> {};

TEST_P(DanglingLinkTest, CreatesTheTargetAndKeepsTheLink) {
  const DanglingCase& c = GetParam();
  ASSERT_EQ(mkdir(path("sub").c_str(), 0755), 0);
  std::string target = c.link_target;
  if (target[0] == '@') target = dir() + target.substr(1);
  ASSERT_EQ(symlink(target.c_str(), path(c.link).c_str()), 0);
  if (std::string(c.name) == "Chain") {
    ASSERT_EQ(symlink("target.cfg", path("middle.cfg").c_str()), 0);
  }
  EXPECT_TRUE(convert(path("in.cfg"), path(c.link)));
  EXPECT_EQ(log_.messages, kSuccessLog);
  EXPECT_EQ(type_of(path(c.link)), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(link_text(path(c.link)), target);
  EXPECT_EQ(type_of(path(c.written)), static_cast<mode_t>(S_IFREG));
  EXPECT_EQ(read_file(path(c.written)), kEmptyDocument);
}

INSTANTIATE_TEST_SUITE_P(Links, DanglingLinkTest, ::testing::ValuesIn(kDangling),
                         [](const ::testing::TestParamInfo<DanglingCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// A link to an existing config (a game folder linked elsewhere) stays a
// link; the file behind it gets the new bytes, and nothing is left beside
// either.
TEST_F(OutputKindTest, LinkToAFileKeepsTheLink) {
  ASSERT_EQ(mkdir(path("games").c_str(), 0755), 0);
  write_file(path("games/q3config.cfg"), "previous output");
  ASSERT_EQ(symlink("games/q3config.cfg", path("link.cfg").c_str()), 0);
  EXPECT_TRUE(convert(path("in.cfg"), path("link.cfg")));
  EXPECT_EQ(link_text(path("link.cfg")), "games/q3config.cfg");
  EXPECT_EQ(read_file(path("games/q3config.cfg")), kEmptyDocument);
  EXPECT_EQ(entries(), (Names{"games", "in.cfg", "link.cfg"}));
  EXPECT_EQ(entries("games"), Names{"q3config.cfg"});
}

// The replaced output keeps the permissions (and, for root, the owner) that
// the player gave it; a new one gets what any new file gets.
TEST_F(OutputKindTest, ReplacedOutputKeepsItsMode) {
  for (mode_t mode : {0600u, 0640u, 0604u, 0755u}) {
    SCOPED_TRACE(mode);
    write_file(path("out.cfg"), "previous output");
    ASSERT_EQ(chmod(path("out.cfg").c_str(), mode), 0);
    EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
    EXPECT_EQ(mode_of(path("out.cfg")), mode);
    EXPECT_EQ(read_file(path("out.cfg")), kEmptyDocument);
  }
  if (running_as_root()) {
    constexpr uid_t kPlayer = 65534;
    ASSERT_EQ(chown(path("out.cfg").c_str(), kPlayer, kPlayer), 0);
    EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
    struct stat st {};
    ASSERT_EQ(stat(path("out.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kPlayer);
    EXPECT_EQ(st.st_gid, kPlayer);
  }
  const mode_t old_mask = umask(022);
  EXPECT_TRUE(convert(path("in.cfg"), path("new.cfg")));
  umask(old_mask);
  EXPECT_EQ(mode_of(path("new.cfg")), 0644u);
  EXPECT_EQ(entries(), (Names{"in.cfg", "new.cfg", "out.cfg"}));
}

}  // namespace
}  // namespace ordwell_faults
