// The Options form's rules, shared by the dialog and the page: what a typed
// value becomes in the settings, and what the form shows for settings.
#include "options/options_form.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "common/settings.h"

namespace ordwell {
namespace {

struct ColumnCase {
  const char* typed;
  int32_t stored;
};

TEST(FormColumn, TakesTheLeadingNumberUpToTheWidestColumn) {
  const ColumnCase cases[] = {
      {"25", 25},
      {"25x", 25},
      {" 25", 25},
      {"\t+7", 7},
      {"abc", 0},
      {"", 0},
      {"0", 0},
      {"-5", -5},
      {"x25", 0},
      {"1024", 1024},
      {"1025", 1024},
      {"2000", 1024},
      {"99999999999999999999", 1024},
      {"-99999999999999999999", INT32_MIN},
  };
  for (const ColumnCase& c : cases) {
    EXPECT_EQ(form_column(c.typed), c.stored) << '"' << c.typed << '"';
  }
}

TEST(FormColumn, ReadsOnlyTheFirstLinePiece) {
  // Digits past the piece are not part of the field.
  std::string typed(kMaxLinePiece, ' ');
  typed += "12";
  EXPECT_EQ(form_column(typed), 0);
  typed = std::string(kMaxLinePiece - 2, ' ') + "12345";
  EXPECT_EQ(form_column(typed), 12);
}

// "é" is two bytes, "€" three, "🎮" four.
struct CutCase {
  const char* name;
  std::string text;
  std::size_t kept;
};

TEST(FormFieldText, CutsBetweenCharactersAtOneLinePiece) {
  const std::size_t piece = kMaxLinePiece;
  const std::string ascii(piece - 1, 'a');
  const CutCase cases[] = {
      {"short text stays", "caf\xC3\xA9", 5},
      {"exactly one piece", std::string(piece, 'a'), piece},
      {"ascii beyond the piece", std::string(piece + 10, 'a'), piece},
      {"two-byte letter across the end", ascii + "\xC3\xA9", piece - 1},
      {"three-byte sign across the end", ascii + "\xE2\x82\xAC", piece - 1},
      {"four-byte emoji across the end", ascii + "\xF0\x9F\x8E\xAE", piece - 1},
      {"two-byte letter just fits", std::string(piece - 2, 'a') + "\xC3\xA9" "b", piece},
      // Bytes that are no UTF-8 are characters of their own.
      {"stray continuation bytes", std::string(piece - 1, 'a') + "\x80\x80", piece},
  };
  for (const CutCase& c : cases) {
    EXPECT_EQ(form_field_text(c.text), c.text.substr(0, c.kept)) << c.name;
  }
}

std::vector<std::string> stored_prefixes(const Settings& s) {
  return std::vector<std::string>(s.prefixes.items.begin(), s.prefixes.items.begin() + s.prefixes.count);
}

class ApplyForm : public ::testing::Test {
 protected:
  ApplyForm() {
    apply_default_options(settings);
    reset_default_prefixes(settings.prefixes);
    settings.options_path = "/somewhere/cfg_options.txt";
  }
  Settings settings;
};

TEST_F(ApplyForm, TakesEveryField) {
  OptionsForm form;
  form.intro = "My config";
  form.blanks_sets = "40";
  form.blanks_binds = "12x";
  form.blanks_aliases = "2000";
  form.seta = true;
  form.no_sort = true;
  form.no_unbindall = true;
  form.keep_comments = false;
  form.prefixes = " cg_  R_ ";
  apply_form(settings, form);
  EXPECT_STREQ(settings.intro_msg, "My config");
  EXPECT_EQ(settings.blanks_sets, 40);
  EXPECT_EQ(settings.blanks_binds, 12);
  EXPECT_EQ(settings.blanks_aliases, 1024);
  EXPECT_EQ(settings.seta, 1);
  EXPECT_EQ(settings.no_sort, 1);
  EXPECT_EQ(settings.no_unbindall, 1);
  EXPECT_EQ(settings.keep_comments, 0);
  // The controls lower-case what is typed; the form takes what it gets.
  EXPECT_EQ(stored_prefixes(settings), (std::vector<std::string>{"cg_", "R_"}));
  EXPECT_EQ(settings.options_path, "/somewhere/cfg_options.txt");
}

TEST_F(ApplyForm, CutsALongIntroBetweenCharacters) {
  // 4,676 bytes, then a two-byte letter that would end one byte past the
  // piece: the letter goes whole.
  OptionsForm form = form_of(settings);
  form.intro = std::string(kMaxLinePiece - 1, 'i') + "\xD0\x9A" "tail";
  apply_form(settings, form);
  EXPECT_EQ(std::strlen(settings.intro_msg), kMaxLinePiece - 1);
  EXPECT_EQ(settings.intro_msg[kMaxLinePiece - 2], 'i');
}

TEST_F(ApplyForm, IntroEndsAtAPastedNul) {
  OptionsForm form = form_of(settings);
  form.intro = std::string("before\0after", 12);
  apply_form(settings, form);
  EXPECT_STREQ(settings.intro_msg, "before");
}

TEST_F(ApplyForm, PrefixFieldIsCutLikeTheOthers) {
  // Fifty prefixes of 100 bytes take 5,049 bytes; only the first
  // kMaxLinePiece bytes count, and the piece cut there is kept as far as it
  // goes.
  std::string typed;
  for (int i = 0; i < kMaxPrefixes; ++i) typed += std::string(99, 'p') + static_cast<char>('0' + i % 10) + ' ';
  OptionsForm form = form_of(settings);
  form.prefixes = typed;
  apply_form(settings, form);
  // 46 whole prefixes and their blanks take 4,646 bytes, 31 bytes of the
  // 47th follow.
  ASSERT_EQ(settings.prefixes.count, 47);
  EXPECT_EQ(settings.prefixes.items[46], std::string(31, 'p'));
}

TEST_F(ApplyForm, EmptyPrefixFieldGivesEmptyList) {
  OptionsForm form = form_of(settings);
  form.prefixes = "";
  apply_form(settings, form);
  EXPECT_EQ(settings.prefixes.count, 0);
}

TEST(FormOf, ShowsTheSettings) {
  Settings s;
  apply_default_options(s);
  s.blanks_sets = -5;
  s.blanks_binds = 1024;
  s.seta = 1;
  s.keep_comments = 0;
  s.prefixes.items[0] = "cg_";
  s.prefixes.items[1] = "r_";
  s.prefixes.count = 2;
  std::strcpy(s.intro_msg, "Hello");
  const OptionsForm form = form_of(s);
  EXPECT_EQ(form.intro, "Hello");
  EXPECT_EQ(form.blanks_sets, "-5");
  EXPECT_EQ(form.blanks_binds, "1024");
  EXPECT_EQ(form.blanks_aliases, "30");
  EXPECT_TRUE(form.seta);
  EXPECT_FALSE(form.no_sort);
  EXPECT_FALSE(form.no_unbindall);
  EXPECT_FALSE(form.keep_comments);
  EXPECT_EQ(form.prefixes, "cg_ r_");
}

TEST(FormOf, ThenApplyKeepsTheSettings) {
  Settings s;
  apply_default_options(s);
  reset_default_prefixes(s.prefixes);
  s.blanks_aliases = 7;
  s.no_sort = 1;
  Settings back = s;
  clear_prefixes(back.prefixes);
  back.blanks_aliases = 0;
  back.no_sort = 0;
  apply_form(back, form_of(s));
  EXPECT_EQ(back.blanks_aliases, 7);
  EXPECT_EQ(back.no_sort, 1);
  EXPECT_EQ(stored_prefixes(back), stored_prefixes(s));
  EXPECT_STREQ(back.intro_msg, s.intro_msg);
}

}  // namespace
}  // namespace ordwell
