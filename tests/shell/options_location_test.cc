/*
 * Checks options_path_for, which puts cfg_options.txt in the directory of the given program path,
 * cut after its last slash or backslash. With no directory part, or a result too long for a
 * Windows path (over 259 UTF-16 units), it gives the bare file name, which is read from the
 * current directory.
 */
#include "options/options_place.h"

#include <gtest/gtest.h>

#include <string>

namespace ordwell {
namespace {

TEST(OptionsLocation, BackslashPath) {
  EXPECT_EQ(options_path_for("C:\\Games\\Ordwell\\ordwell.exe"),
            "C:\\Games\\Ordwell\\cfg_options.txt");
}

TEST(OptionsLocation, ForwardSlashPath) {
  EXPECT_EQ(options_path_for("/opt/ordwell/ordwell.exe"), "/opt/ordwell/cfg_options.txt");
}

// Whichever separator comes last ends the directory, and that separator is kept as written.
TEST(OptionsLocation, LastSeparatorOfEitherKindWins) {
  EXPECT_EQ(options_path_for("C:/Games\\bin/ordwell.exe"), "C:/Games\\bin/cfg_options.txt");
  EXPECT_EQ(options_path_for("C:/Games/bin\\ordwell.exe"), "C:/Games/bin\\cfg_options.txt");
}

TEST(OptionsLocation, RootDirectory) {
  EXPECT_EQ(options_path_for("C:\\ordwell.exe"), "C:\\cfg_options.txt");
}

TEST(OptionsLocation, NoDirectoryPartMeansCurrentDirectory) {
  EXPECT_EQ(options_path_for("ordwell.exe"), "cfg_options.txt");
  // An empty path is treated like a name without a directory.
  EXPECT_EQ(options_path_for(""), "cfg_options.txt");
}

TEST(OptionsLocation, CyrillicProgramFolder) {
  // C:\Программы\Ordwell\ordwell.exe
  EXPECT_EQ(options_path_for("C:\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC"
                             "\xD1\x8B\\Ordwell\\ordwell.exe"),
            "C:\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC"
            "\xD1\x8B\\Ordwell\\cfg_options.txt");
}

TEST(OptionsLocation, LongestDirectoryThatFits) {
  // 244 bytes of directory + 15 of "cfg_options.txt" = 259: fits exactly.
  std::string directory = "C:\\" + std::string(240, 'd') + "\\";
  ASSERT_EQ(directory.size(), 244u);
  EXPECT_EQ(options_path_for(directory + "ordwell.exe"), directory + "cfg_options.txt");
}

TEST(OptionsLocation, LengthCountsWhatWindowsCounts) {
  // 120 Cyrillic letters are 240 bytes but 120 UTF-16 units: the path
  // fits a Windows path and stays beside the program.
  std::string letters;
  for (int i = 0; i < 120; ++i) letters += "\xD0\x96";
  const std::string directory = "C:\\" + letters + "\\";
  // The directory is 3 + 240 + 1 = 244 bytes but only 124 UTF-16 units, so the 259-unit limit is
  // far from reached.
  EXPECT_EQ(options_path_for(directory + "ordwell.exe"), directory + "cfg_options.txt");
}

TEST(OptionsLocation, TooLongDirectoryFallsBackToCurrentDirectory) {
  // 245 + 15 = 260 units, one over the limit, so the result falls back to the bare name instead of
  // being shortened.
  std::string directory = "C:\\" + std::string(241, 'd') + "\\";
  ASSERT_EQ(directory.size(), 245u);
  EXPECT_EQ(options_path_for(directory + "ordwell.exe"), "cfg_options.txt");
}

}  // namespace
}  // namespace ordwell
