// Under a memory limit (`ulimit -v`), a run that cannot get the memory it
// needs ends with "Error: Not enough memory." and exit status 1, leaves no
// temporary file, and the target keeps its old bytes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "tests/faults/cli_process.h"
#include "tests/faults/fault_fixture.h"

namespace ordwell_faults {
namespace {

// Room for the program itself but not for an input of kInputBytes.
constexpr rlim_t kAddressSpace = 40ull * 1024 * 1024;
constexpr std::size_t kInputBytes = 48u * 1024 * 1024;

using MemoryLimitTest = FaultTest;

TEST_F(MemoryLimitTest, EndsTheRunAndKeepsTheTarget) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
  std::string input;
  const std::string line = "seta some_variable \"a value of some length\"\r\n";
  while (input.size() < kInputBytes) input += line;
  write_file(path("big.cfg"), input);
  std::string().swap(input);
  write_file(path("out.cfg"), "previous output");

  CliProcess cli({"--options", "/dev/null", "big.cfg", "-o", "out.cfg"}, dir(), [] {
    rlimit limit {kAddressSpace, kAddressSpace};
    setrlimit(RLIMIT_AS, &limit);
  });
  EXPECT_EQ(cli.wait(), 1) << "ended by signal " << cli.end_signal();
  EXPECT_NE(cli.err().find("Error: Not enough memory.\n"), std::string::npos) << cli.err();
  EXPECT_EQ(read_file(path("out.cfg")), "previous output");
  EXPECT_EQ(entries(), (Names{"big.cfg", "out.cfg"}));
}

// A batch ends at the file that ran out of memory and names the files it
// did not try, so the player knows which are left as they were.
TEST_F(MemoryLimitTest, BatchNamesTheFilesNotTried) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
#endif
  std::string input;
  const std::string line = "seta some_variable \"a value of some length\"\r\n";
  while (input.size() < kInputBytes) input += line;
  write_file(path("big.cfg"), input);
  std::string().swap(input);
  for (const char* name : {"first.cfg", "later.cfg", "last.cfg"}) {
    write_file(path(name), "bind MOUSE1 +attack\r\n");
  }

  CliProcess cli({"--options", "/dev/null", "first.cfg", "big.cfg", "later.cfg", "last.cfg"},
                 dir(), [] {
                   rlimit limit {kAddressSpace, kAddressSpace};
                   setrlimit(RLIMIT_AS, &limit);
                 });
  EXPECT_EQ(cli.wait(), 1) << "ended by signal " << cli.end_signal();
  EXPECT_NE(cli.err().find("Error: Not enough memory.\n  Not tried: later.cfg\n"
                           "  Not tried: last.cfg\n"),
            std::string::npos)
      << cli.err();
  EXPECT_EQ(entries(), (Names{"a_first.cfg", "big.cfg", "first.cfg", "last.cfg", "later.cfg"}));
}

}  // namespace
}  // namespace ordwell_faults
