// A file of another user that this user may write is written over in
// place (a new file could not keep its owner). That write must keep the
// man page's promises: a full disk leaves the old file whole, also on a
// copy-on-write file system that must find new room for every block; two
// runs writing one file leave one whole conversion; and the other names of
// a hard-linked file keep the old config.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sched.h>
#include <string>

#include "tests/faults/fault_fixture.h"
#include "tests/faults/in_place_disk.h"

namespace ordwell_faults {
namespace {

constexpr std::size_t kChunk = 64 * 1024;  // what one write over the file carries

// A config whose conversion takes several writes.
std::string large_config(const char* name) {
  std::string text;
  for (int i = 0; text.size() < 3 * kChunk; ++i) {
    text += "seta " + std::string(name) + std::to_string(i) + " \"" + std::to_string(i) + "\"\r\n";
  }
  return text;
}

const char kSmall[] = "bind MOUSE1 +attack\r\nseta cg_fov \"110\"\r\n";

ino_t inode_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_ino;
}

bool waiting_for_lock_on(ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string line;
  const std::string tail = ":" + std::to_string(inode) + " ";
  while (std::getline(locks, line)) {
    if (line.find("-> FLOCK") != std::string::npos && line.find(tail) != std::string::npos) {
      return true;
    }
  }
  return false;
}

class InPlaceTest : public FaultTest {
 protected:
  void SetUp() override {
    if (!running_as_root()) GTEST_SKIP() << "needs root to make a file of another user";
    shared_ = path("shared");
    ASSERT_EQ(mkdir(shared_.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared_.c_str(), 0777), 0);
    out_ = shared_ + "/out.cfg";
  }
  void TearDown() override { stop_watching_in_place(); }

  // out.cfg, root's, that everyone may write.
  void make_output(const std::string& bytes) {
    write_file(out_, bytes);
    ASSERT_EQ(chmod(out_.c_str(), 0666), 0);
  }
  // What converting input gives, written where nothing is in place.
  std::string conversion_of(const std::string& input) {
    const std::string reference = path("reference.cfg");
    std::remove(reference.c_str());
    EXPECT_TRUE(convert(input, reference));
    return read_file(reference);
  }
  bool convert_as_other_user(const std::string& input) {
    bool converted = false;
    EXPECT_EQ(run_unprivileged([&] { return convert(input, out_); }, &converted), ChildRun::kRan);
    return converted;
  }

  std::string shared_;
  std::string out_;
};

struct FullDiskCase {
  const char* what;
  long long free_bytes;  // what the file system says (-1: the truth)
  long long fail_after;  // bytes written before the disk is full
};

// The old file is larger than the new one, so claiming room for the new
// size finds nothing to claim: only the free space can tell.
TEST_F(InPlaceTest, FullDiskLeavesTheOldFileWhole) {
  write_file(path("in.cfg"), large_config("new"));
  const long long new_size = static_cast<long long>(conversion_of(path("in.cfg")).size());
  ASSERT_GT(new_size, static_cast<long long>(2 * kChunk));
  std::string previous;
  while (static_cast<long long>(previous.size()) < 2 * new_size) previous += "seta old 1\r\n";
  const FullDiskCase cases[] = {
      // btrfs: each block written needs new room, and there is less than
      // the new size.
      {"less room than the new size", new_size / 2, new_size / 2},
      // The room was there, and was taken by another program meanwhile.
      {"room taken during the write", -1, static_cast<long long>(kChunk) + 1},
  };
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.what);
    make_output(previous);
    InPlaceDisk disk;
    disk.inode = inode_of(out_);
    disk.free_bytes = c.free_bytes;
    disk.fail_after = c.fail_after;
    watch_in_place(disk);
    EXPECT_FALSE(convert_as_other_user(path("in.cfg")));
    stop_watching_in_place();
    // Compared whole, without a listing of two large texts.
    EXPECT_TRUE(read_file(out_) == previous) << "the old file was damaged";
    EXPECT_EQ(inode_of(out_), disk.inode);
  }
}

// Two runs writing one file at once: the second waits for the first, and
// the file is the second's conversion whole, not a mix of the two.
TEST_F(InPlaceTest, SecondRunWaitsForTheFirst) {
  write_file(path("large.cfg"), large_config("cvar"));
  write_file(path("small.cfg"), kSmall);
  const std::string small_output = conversion_of(path("small.cfg"));
  make_output("previous output");
  ASSERT_EQ(chmod(dir().c_str(), 0755), 0);

  int reached[2];
  int go[2];
  ASSERT_EQ(pipe(reached), 0);
  ASSERT_EQ(pipe(go), 0);
  InPlaceDisk disk;
  disk.inode = inode_of(out_);
  disk.pause_at_write = 2;  // after the first piece of the large conversion
  disk.reached_fd = reached[1];
  disk.go_fd = go[0];
  auto start = [&](const std::string& input) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      if (!ordwell_test::drop_to_nobody()) _exit(ordwell_test::kCannotDropExit);
      _exit(convert(input, out_) ? 0 : 1);
    }
    return child;
  };
  watch_in_place(disk);
  const pid_t first = start(path("large.cfg"));
  stop_watching_in_place();
  char byte = 0;
  ASSERT_EQ(read(reached[0], &byte, 1), 1);
  const pid_t second = start(path("small.cfg"));
  // The second is either waiting for the file or (without a lock) done.
  int second_status = -1;
  bool second_done = false;
  while (!waiting_for_lock_on(disk.inode)) {
    if (waitpid(second, &second_status, WNOHANG) == second) {
      second_done = true;
      break;
    }
    sched_yield();
  }
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int first_status = -1;
  ASSERT_EQ(waitpid(first, &first_status, 0), first);
  if (!second_done) {
    ASSERT_EQ(waitpid(second, &second_status, 0), second);
  }
  for (int fd : {reached[0], reached[1], go[0], go[1]}) close(fd);
  ASSERT_EQ(chmod(dir().c_str(), 0700), 0);
  EXPECT_TRUE(WIFEXITED(first_status) && WEXITSTATUS(first_status) == 0) << first_status;
  EXPECT_TRUE(WIFEXITED(second_status) && WEXITSTATUS(second_status) == 0) << second_status;
  const std::string written = read_file(out_);
  EXPECT_EQ(written.size(), small_output.size());
  EXPECT_TRUE(written == small_output) << "a mix of the two conversions";
}

// The other names of a hard-linked file (a `cp -l` backup) keep the old
// config: a file that could only be written over is refused.
TEST_F(InPlaceTest, HardLinkedFileIsNotWrittenOver) {
  write_file(path("in.cfg"), kSmall);
  make_output("previous output");
  const std::string backup = shared_ + "/out.cfg.bak";
  ASSERT_EQ(link(out_.c_str(), backup.c_str()), 0);
  EXPECT_FALSE(convert_as_other_user(path("in.cfg")));
  EXPECT_EQ(read_file(backup), "previous output");
  EXPECT_EQ(read_file(out_), "previous output");
  EXPECT_EQ(log_.messages,
            (Log{"Openning files...", "Error: Can't open for write.\r\n",
                 "  " + out_ + ": Has other hard links, which writing over it would change too\r\n"}));
}

}  // namespace
}  // namespace ordwell_faults
