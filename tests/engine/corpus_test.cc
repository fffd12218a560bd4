// End to end over real game configs: every file converts, and tidying the
// tidied file gives the same bytes, whatever the options (the output is a
// fixed point, so `--check` passes on it and version control shows no
// churn).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/conversion.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

class CorpusTest : public EngineTest {};

TEST_F(CorpusTest, EveryFileConvertsAndIsAFixedPoint) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) {
    GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  }
  for (const std::string& input : files) {
    const std::string name = std::filesystem::path(input).filename().string();
    SCOPED_TRACE(name);
    fresh();
    log_.messages.clear();
    const std::string once = path("once-" + name);
    ASSERT_TRUE(convert(input, once));
    EXPECT_EQ(log_.messages.back(), "Done. Success!\r\n");

    fresh();
    const std::string twice = path("twice-" + name);
    ASSERT_TRUE(convert(once, twice));
    const std::string first = read_file(once);
    EXPECT_GT(first.size(), 0u);
    EXPECT_EQ(first, read_file(twice)) << "converting the output again changed it";
  }
}

// Every combination of the options that shape the text: the flags, a
// narrow and a wide column, comments kept or not.
TEST_F(CorpusTest, FixedPointUnderEveryOptionCombination) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  std::vector<std::string> inputs;
  for (const std::string& file : files) inputs.push_back(read_file(file));
  for (int combination = 0; combination < 16; ++combination) {
    ordwell::Settings settings;
    ordwell::apply_default_options(settings);
    ordwell::reset_default_prefixes(settings.prefixes);
    settings.no_sort = combination & 1;
    settings.seta = (combination >> 1) & 1;
    settings.no_unbindall = (combination >> 2) & 1;
    settings.keep_comments = (combination >> 3) & 1;
    const int32_t column = combination % 3 == 0 ? 0 : 40;
    settings.blanks_sets = settings.blanks_binds = settings.blanks_aliases = column;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const std::string once = ordwell::convert_text(inputs[i], settings).output;
      const std::string twice = ordwell::convert_text(once, settings).output;
      EXPECT_EQ(once, twice) << files[i] << " with options " << combination;
    }
  }
}

}  // namespace
}  // namespace ordwell_test
