// The Options and About dialogs of ordwell.exe, driven through window
// messages, and what their changes do to the options file and to Generate.
#include <cstdlib>
#include <string>

#include "resources/resource.h"
#include "shell/about_text.h"
#include "tests/gui/gui_test.h"

using gui::contains;
using gui::focused_control;
using gui::press_key_on;
using gui::Program;

namespace {

const char kDefaultIntro[] =
    "Config created using Ordwell (https://ordwell.example.org/)";
const char kBuiltInPrefixText[] =
    "cg_ cl_ m_ com_ r_ net_ vid_ s_ sv_ g_ bot_ in_ scr_ joy_con_ cm_ ui_ "
    "vm_ gl_";

// The About text as the program builds it (its pieces are tested natively).
std::string about_text() {
  char buffer[ordwell::kAboutTextSize];
  const std::size_t length = ordwell::build_about_text(buffer, sizeof buffer);
  return std::string(buffer, length);
}

// Presses a button of the main window that opens a modal dialog and waits
// until the dialog has been initialised.
HWND open_dialog(const Program& program, int button, const char* caption) {
  gui::post_click_item(program.main(), button);
  return program.wait_window(caption);
}

HWND open_options(const Program& program) {
  return open_dialog(program, IDC_MAIN_OPTIONS, "Options");
}

HWND open_about(const Program& program) {
  return open_dialog(program, IDC_MAIN_ABOUT, "About");
}

void press_key(HWND dialog, WPARAM key) {
  HWND target = focused_control(dialog);
  press_key_on(target != nullptr ? target : dialog, key);
}

// How long a dialog is given to close where it must not: a dialog that
// wrongly ends goes within this time even on a busy machine.
constexpr DWORD kStayOpenMs = 2000;

bool stays_open(HWND dialog) { return !gui::wait_window_gone(dialog, kStayOpenMs); }

// Closes a dialog with its own button and waits until it is gone.
bool close_with(HWND dialog, int id) {
  gui::post_click_item(dialog, id);
  return gui::wait_window_gone(dialog);
}

// Ends the program through its Close button; the options file is written
// while the main window is destroyed.
std::string close_and_read_options(Program& program) {
  gui::post_click_item(program.main(), IDC_MAIN_CLOSE);
  GUI_CHECK(program.wait_exit());
  std::string bytes;
  GUI_CHECK(gui::read_file(program.path("cfg_options.txt"), &bytes));
  return bytes;
}


// The options file as the program writes it, from line 1 to the
// "[prefixes]" header's empty line after it, for the given values.
std::string options_head(const std::string& intro, int seta, int no_sort,
                         int no_unbindall, int keep_comments, int sets,
                         int binds, int aliases) {
  return " \r\n[options] \r\n \r\n"
         "// Enter the -intro- message that will be inserted at start of the "
         "cfg \r\n"
         "intro_msg = \"" + intro + "\" \r\n \r\n"
         "// To use 'seta' make next value a 1, to use 'set' make it a 0 \r\n"
         "seta = " + std::to_string(seta) + " \r\n \r\n"
         "// Make next value 0 for program to sort each section, 1 for no "
         "sort \r\n"
         "no_sort = " + std::to_string(no_sort) + " \r\n \r\n"
         "// Don't include unbindall at start if it's not 0 \r\n"
         "no_unbindall = " + std::to_string(no_unbindall) + " \r\n \r\n"
         "// Make next value 1 to keep the config's comments with their "
         "settings, 0 to leave them out \r\n"
         "keep_comments = " + std::to_string(keep_comments) + " \r\n \r\n"
         "// The game the configs are for: auto decides from each file "
         "(ordwell-cli --game help lists the names) \r\n"
         "game = auto \r\n \r\n"
         "// Blanks... This is the amount of space put between a "
         "key/variable and the value \r\n"
         "blanks_sets = " + std::to_string(sets) + " \r\n"
         "blanks_binds = " + std::to_string(binds) + " \r\n"
         "blanks_aliases = " + std::to_string(aliases) + " \r\n"
         " \r\n \r\n \r\n"
         "// This is the list of 'set' prefixes \r\n"
         "// Example cg_DrawFPS would be put with cg_simpleitems \r\n"
         "// Limit is 50 prefixes, only ones that will be found \r\n"
         "// in config will be added in new one. \r\n"
         " \r\n[prefixes] \r\n \r\n";
}

const char kOptionsTail[] = " \r\n \r\n// End Of File \r\n \r\n";


const LONG kNumberField = ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP;
// In reading order, which is the Tab order: the intro line and its note,
// the left group, the right group, the prefixes, the buttons.
const gui::TemplateControl kOptionsTemplate[] = {
    {-1, "Static", "Intro Message:", 7, 7, 62, 10, SS_LEFT | WS_GROUP,
     WS_TABSTOP},
    {IDC_OPTIONS_INTRO, "Edit", nullptr, 7, 18, 172, 12,
     ES_AUTOHSCROLL | WS_TABSTOP, ES_MULTILINE},
    {-1, "Static",
     "The intro stands in the start block, which is left out when there is "
     "nothing else to put there.",
     7, 33, 172, 16, SS_LEFT | WS_GROUP, WS_TABSTOP},
    {-1, "Button", "Blank Spaces", 7, 51, 84, 74, BS_GROUPBOX, WS_TABSTOP},
    {-1, "Static", "Sets:", 13, 66, 28, 12, SS_LEFT | WS_GROUP, WS_TABSTOP},
    {IDC_OPTIONS_SETS, "Edit", nullptr, 45, 64, 37, 12, kNumberField,
     ES_MULTILINE},
    {-1, "Static", "Binds:", 13, 80, 28, 12, SS_LEFT | WS_GROUP, WS_TABSTOP},
    {IDC_OPTIONS_BINDS, "Edit", nullptr, 45, 79, 37, 12, kNumberField,
     ES_MULTILINE},
    {-1, "Static", "Aliases:", 13, 93, 28, 12, SS_LEFT | WS_GROUP, WS_TABSTOP},
    {IDC_OPTIONS_ALIASES, "Edit", nullptr, 45, 93, 37, 12, kNumberField,
     ES_MULTILINE},
    {-1, "Button", "Miscellaneous", 95, 51, 84, 74, BS_GROUPBOX, WS_TABSTOP},
    {IDC_OPTIONS_SETA, "Button", "Use 'seta', not 'set'", 100, 64, 73, 11,
     BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {IDC_OPTIONS_NO_SORT, "Button", "Do not sort", 100, 79, 73, 11,
     BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {IDC_OPTIONS_NO_UNBINDALL, "Button", "Don't use unbindall", 100, 93, 73, 11,
     BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {IDC_OPTIONS_KEEP_COMMENTS, "Button", "Keep comments", 100, 107, 73, 11,
     BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {-1, "Static", "Set Prefixes (separated by space):", 7, 130, 126, 10,
     SS_LEFT | WS_GROUP, WS_TABSTOP},
    {IDC_OPTIONS_PREFIXES, "Edit", nullptr, 7, 142, 172, 26,
     ES_MULTILINE | ES_LOWERCASE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
     ES_WANTRETURN | ES_AUTOHSCROLL},
    {IDC_OPTIONS_OK, "Button", "&OK", 7, 175, 50, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    {IDC_OPTIONS_CANCEL, "Button", "&Cancel", 68, 175, 50, 14,
     BS_PUSHBUTTON | WS_TABSTOP, 0},
    {IDC_OPTIONS_APPLY, "Button", "&Apply", 129, 175, 50, 14,
     BS_PUSHBUTTON | WS_TABSTOP, 0},
};

const gui::TemplateControl kAboutTemplate[] = {
    {IDC_ABOUT_TEXT, "Edit", nullptr, 7, 7, 217, 93,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_TABSTOP,
     ES_AUTOHSCROLL | WS_HSCROLL},
    {IDC_ABOUT_CLOSE, "Button", "&Close", 90, 106, 50, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
};

}  // namespace

GUI_TEST(options_shows_defaults) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  // Modal: the main window is disabled while the dialog is open.
  GUI_CHECK(!IsWindowEnabled(program.main()));
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_INTRO), kDefaultIntro);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "30");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "20");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_ALIASES), "30");
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_SETA), BST_UNCHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_NO_SORT), BST_UNCHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_NO_UNBINDALL),
               BST_UNCHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_KEEP_COMMENTS), BST_CHECKED);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), kBuiltInPrefixText);
  // The focus starts on the first field.
  GUI_CHECK(focused_control(options) == GetDlgItem(options, IDC_OPTIONS_INTRO));
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
  GUI_CHECK(IsWindowEnabled(program.main()));
}

GUI_TEST(options_matches_its_template) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::window_text(options), "Options");
  const LONG style = GetWindowLongA(options, GWL_STYLE);
  const LONG required = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                        DS_CENTER | DS_SETFOREGROUND | DS_3DLOOK | DS_SETFONT |
                        DS_FIXEDSYS;
  GUI_CHECK_EQ(style & required, required);
  GUI_CHECK_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  GUI_CHECK(GetWindow(options, GW_OWNER) == program.main());
  gui::check_template(options, 186, 196, kOptionsTemplate,
                 sizeof kOptionsTemplate / sizeof kOptionsTemplate[0]);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(about_matches_its_template) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  GUI_CHECK_EQ(gui::window_text(about), "About");
  const LONG style = GetWindowLongA(about, GWL_STYLE);
  const LONG required =
      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
  GUI_CHECK_EQ(style & required, required);
  GUI_CHECK_EQ(style & (DS_CENTER | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  GUI_CHECK(GetWindow(about, GW_OWNER) == program.main());
  gui::check_template(about, 231, 127, kAboutTemplate,
                 sizeof kAboutTemplate / sizeof kAboutTemplate[0]);
  GUI_CHECK((GetWindowLongA(GetDlgItem(about, IDC_ABOUT_TEXT), GWL_EXSTYLE) &
             WS_EX_DLGMODALFRAME) != 0);
  GUI_CHECK(close_with(about, IDC_ABOUT_CLOSE));
}

GUI_TEST(options_shows_file_values) {
  // An empty prefix in slot 0 cannot come from the file: the reader skips
  // every prefix line whose first byte is at or below the blank, so the
  // case with an empty slot 0 is driven through the dialog instead
  // (options_empty_first_prefix_shows_leading_blank).
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("cfg_options.txt"),
                              "[options]\r\n"
                              "intro_msg = \"My own intro\"\r\n"
                              "seta = 1\r\n"
                              "no_sort = 1\r\n"
                              "no_unbindall = 1\r\n"
                              "keep_comments = 0\r\n"
                              "blanks_sets = -12\r\n"
                              "blanks_binds = 7\r\n"
                              "blanks_aliases = 44\r\n"
                              "[prefixes]\r\n"
                              "CG_\r\n"
                              "r_\r\n"
                              "joy_con_\r\n"));
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_INTRO), "My own intro");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "-12");  // the sign is read
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "7");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_ALIASES), "44");
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_SETA), BST_CHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_NO_SORT), BST_CHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_NO_UNBINDALL), BST_CHECKED);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_KEEP_COMMENTS), BST_UNCHECKED);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), "cg_ r_ joy_con_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_typed_numbers_use_leading_digits) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_SETS, "-5");
  gui::set_item_text(options, IDC_OPTIONS_BINDS, "25x");
  gui::set_item_text(options, IDC_OPTIONS_ALIASES, "abc");
  gui::click_item(options, IDC_OPTIONS_APPLY);
  // Apply shows the values in use.
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "-5");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "25");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_ALIASES), "0");
  // Typed, the fields take digits only.
  HWND field = GetDlgItem(options, IDC_OPTIONS_ALIASES);
  gui::set_item_text(options, IDC_OPTIONS_ALIASES, "");
  gui::type_into(field, "4x-2 ");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_ALIASES), "42");
  gui::set_item_text(options, IDC_OPTIONS_ALIASES, "0");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "-5");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "25");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_ALIASES), "0");
  // Leading white space is skipped; columns beyond 1024 (even beyond the
  // 32-bit range) are read as 1024, and the field shows that next time.
  gui::set_item_text(options, IDC_OPTIONS_ALIASES, " 17");
  gui::set_item_text(options, IDC_OPTIONS_SETS, "1025");
  gui::set_item_text(options, IDC_OPTIONS_BINDS, "99999999999");
  gui::click_item(options, IDC_OPTIONS_APPLY);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "1024");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "1024");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "1024");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "1024");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));

  const std::string saved = close_and_read_options(program);
  GUI_CHECK(contains(saved, "blanks_sets = 1024 \r\n"
                            "blanks_binds = 1024 \r\n"
                            "blanks_aliases = 17 \r\n"));
}

GUI_TEST(options_all_fields_reach_the_options_file) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_INTRO, "Tidy config");
  gui::set_item_text(options, IDC_OPTIONS_SETS, "40");
  gui::set_item_text(options, IDC_OPTIONS_BINDS, "21");
  gui::set_item_text(options, IDC_OPTIONS_ALIASES, "22");
  gui::set_item_check(options, IDC_OPTIONS_SETA, true);
  gui::set_item_check(options, IDC_OPTIONS_NO_SORT, true);
  gui::set_item_check(options, IDC_OPTIONS_NO_UNBINDALL, true);
  gui::set_item_check(options, IDC_OPTIONS_KEEP_COMMENTS, false);
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, " cg_  r_ ");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), "cg_ r_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));

  GUI_CHECK_EQ(close_and_read_options(program),
               options_head("Tidy config", 1, 1, 1, 0, 40, 21, 22) +
                   "cg_ \r\nr_ \r\n" + kOptionsTail);
}

GUI_TEST(options_keeps_fifty_of_sixty_prefixes) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  std::string typed;
  std::string first_fifty;
  for (int i = 0; i < 60; ++i) {
    std::string prefix = "p" + std::to_string(i) + "_";
    typed += prefix + " ";
    if (i < 50) first_fifty += (i > 0 ? " " : "") + prefix;
  }
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, typed);
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), first_fifty);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_empty_first_prefix_shows_leading_blank) {
  // A piece that begins with a line break is cut to nothing by add_prefix
  // and stored as an empty prefix: the only way to an empty slot 0.
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  // The rest of a piece after its line break is lost: "cg_" and "x" go.
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, "\r\ncg_ r_ m_\r\nx");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), " r_ m_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
  // Saved as it is held: an empty prefix line first.
  GUI_CHECK_EQ(close_and_read_options(program),
               options_head(kDefaultIntro, 0, 0, 0, 1, 30, 20, 30) +
                   " \r\nr_ \r\nm_ \r\n" + kOptionsTail);
}

GUI_TEST(options_reapplied_leading_blank_adds_no_empty_prefix) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, "\r\ncg_ r_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  // OK on the shown text " r_" stores r_ alone.
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), " r_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), "r_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_long_texts_are_cut_at_4677_bytes) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_INTRO, std::string(5000, 'i'));
  // 4674 bytes, a blank at byte 4674, then six more: the read keeps bytes
  // 0 to 4676, so the second piece keeps its first two bytes.
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES,
                     std::string(4674, 'x') + " abcdef");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_INTRO),
               std::string(4677, 'i'));
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES),
               std::string(4674, 'x') + " ab");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_typed_capitals_become_lower_case) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  HWND field = GetDlgItem(options, IDC_OPTIONS_PREFIXES);
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, "");
  const std::string typed = "CG_ Net_";
  gui::type_into(field, typed);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), "cg_ net_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  const std::string saved = close_and_read_options(program);
  GUI_CHECK(contains(saved, "[prefixes] \r\n \r\ncg_ \r\nnet_ \r\n \r\n"));
}

GUI_TEST(options_apply_then_cancel_keeps_applied_values) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_SETS, "11");
  gui::click_item(options, IDC_OPTIONS_APPLY);
  GUI_CHECK(IsWindow(options));  // Apply leaves it open
  gui::set_item_text(options, IDC_OPTIONS_SETS, "99");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "11");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
  GUI_CHECK(contains(close_and_read_options(program), "blanks_sets = 11 \r\n"));
}

GUI_TEST(options_cancel_and_close_box_change_nothing) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_SETS, "77");
  gui::set_item_check(options, IDC_OPTIONS_SETA, true);
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, "zz_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_INTRO, "not taken");
  gui::set_item_text(options, IDC_OPTIONS_BINDS, "66");
  gui::post_syscommand(options, SC_CLOSE);
  GUI_CHECK(gui::wait_window_gone(options));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_INTRO), kDefaultIntro);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "30");
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_BINDS), "20");
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_SETA), BST_UNCHECKED);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), kBuiltInPrefixText);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_enter_acts_as_ok_and_escape_as_cancel) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  // Notifications other than code 0 do not count, even from OK.
  gui::post_command(options, MAKEWPARAM(IDC_OPTIONS_OK, BN_SETFOCUS));
  GUI_CHECK(stays_open(options));
  gui::set_item_text(options, IDC_OPTIONS_SETS, "44");
  // Escape closes without taking the change.
  press_key(options, VK_ESCAPE);
  GUI_CHECK(gui::wait_window_gone(options));

  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "30");
  gui::set_item_text(options, IDC_OPTIONS_SETS, "33");
  press_key(options, VK_RETURN);
  GUI_CHECK(gui::wait_window_gone(options));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_SETS), "33");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(options_enter_in_prefix_field_acts_as_ok) {
  // The prefix field takes no Enter (no want-return style): the key goes to
  // the dialog, which presses OK, instead of breaking the line.
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_text(options, IDC_OPTIONS_PREFIXES, "cg_ r_");
  press_key_on(GetDlgItem(options, IDC_OPTIONS_PREFIXES), VK_RETURN);
  GUI_CHECK(gui::wait_window_gone(options));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_PREFIXES), "cg_ r_");
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
}

GUI_TEST(generate_after_ok_uses_new_settings) {
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("in.cfg"), "set cg_fov 90\r\n"));
  GUI_REQUIRE(program.start(" in.cfg out1.cfg"));
  GUI_CHECK(program.generate());
  std::string before;
  GUI_REQUIRE(gui::read_file(program.path("out1.cfg"), &before));

  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_check(options, IDC_OPTIONS_SETA, true);
  gui::set_item_text(options, IDC_OPTIONS_SETS, "10");
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  program.set_text(IDC_MAIN_WRITE_TO, "out2.cfg");
  GUI_CHECK(program.generate());
  std::string after;
  GUI_REQUIRE(gui::read_file(program.path("out2.cfg"), &after));

  // The name cg_fov has 6 bytes: 24 blanks to column 30, 4 to column 10.
  const std::string old_line =
      "\tset\t\"cg_fov\"" + std::string(24, ' ') + "\"90\" \r\n";
  const std::string new_line =
      "\tseta\t\"cg_fov\"" + std::string(4, ' ') + "\"90\" \r\n";
  const std::size_t at = before.find(old_line);
  GUI_REQUIRE(contains(before, old_line));
  std::string expected = before;
  expected.replace(at, old_line.size(), new_line);
  GUI_CHECK_EQ(after, expected);
}

GUI_TEST(options_keep_comments_box_counts_as_the_file_key) {
  // Cleared in the dialog, the box gives the bytes that the options file's
  // "keep_comments = 0" gives a freshly started program.
  const std::string config =
      "// my binds\r\nbind x \"+attack\" // fire\r\nseta cg_fov \"110\" // wider\r\n";
  Program from_file;
  GUI_REQUIRE(gui::write_file(from_file.path("in.cfg"), config));
  GUI_REQUIRE(gui::write_file(from_file.path("cfg_options.txt"), "[options]\r\nkeep_comments = 0\r\n"));
  GUI_REQUIRE(from_file.start(" in.cfg out.cfg"));
  HWND options = open_options(from_file);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_check(options, IDC_OPTIONS_KEEP_COMMENTS), BST_UNCHECKED);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
  GUI_CHECK(from_file.generate());
  std::string expected;
  GUI_REQUIRE(gui::read_file(from_file.path("out.cfg"), &expected));

  Program program;
  GUI_REQUIRE(gui::write_file(program.path("in.cfg"), config));
  GUI_REQUIRE(program.start(" in.cfg out.cfg"));
  options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  gui::set_item_check(options, IDC_OPTIONS_KEEP_COMMENTS, false);
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));
  GUI_CHECK(program.generate());
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("out.cfg"), &written));
  GUI_CHECK_EQ(written, expected);
  GUI_CHECK(contains(close_and_read_options(program), "keep_comments = 0 \r\n"));
}

GUI_TEST(about_shows_help_text) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  GUI_CHECK(!IsWindowEnabled(program.main()));
  GUI_CHECK_EQ(gui::item_text(about, IDC_ABOUT_TEXT), about_text());
  GUI_CHECK(about_text().find("WHAT IS KEPT") != std::string::npos);
  // Centred over the main window: the two frames share their middle (to
  // the pixel that halving an odd difference loses).
  RECT main_rect, about_rect;
  GetWindowRect(program.main(), &main_rect);
  GetWindowRect(about, &about_rect);
  GUI_CHECK(std::abs((main_rect.left + main_rect.right) - (about_rect.left + about_rect.right)) <= 1);
  GUI_CHECK(std::abs((main_rect.top + main_rect.bottom) - (about_rect.top + about_rect.bottom)) <= 1);
  GUI_CHECK(focused_control(about) == GetDlgItem(about, IDC_ABOUT_CLOSE));
  GUI_CHECK(close_with(about, IDC_ABOUT_CLOSE));
  GUI_CHECK(IsWindowEnabled(program.main()));
}

GUI_TEST(about_closes_by_enter_escape_and_close_box) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  gui::post_command(about, MAKEWPARAM(IDC_ABOUT_CLOSE, BN_SETFOCUS));
  GUI_CHECK(stays_open(about));
  press_key(about, VK_RETURN);
  GUI_CHECK(gui::wait_window_gone(about));

  about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  press_key(about, VK_ESCAPE);
  GUI_CHECK(gui::wait_window_gone(about));

  about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  gui::post_syscommand(about, SC_CLOSE);
  GUI_CHECK(gui::wait_window_gone(about));
  // The program goes on normally afterwards.
  GUI_CHECK(IsWindowEnabled(program.main()));
}

GUI_TEST(main_window_keeps_its_icon_after_dialogs) {
  Program program;
  GUI_REQUIRE(program.start());
  // Wine answers WM_GETICON and GetClassLongPtr from another process with 0
  // even for a window that holds an icon, so the icons are followed only
  // where the answers at start show that they cross processes (on Windows);
  // elsewhere the case ends as skipped once the rest is done
  // (icon_stays_after_about_and_options looks at the screen instead).
  const bool icons_visible =
      SendMessageA(program.main(), WM_GETICON, ICON_BIG, 0) != 0 &&
      GetClassLongPtrA(program.main(), GCLP_HICON) != 0;
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  // The dialogs take the icon off the dialog class they share with the
  // main window, so they show none.
  if (icons_visible) GUI_CHECK(GetClassLongPtrA(options, GCLP_HICON) == 0);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));
  HWND about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  GUI_CHECK(close_with(about, IDC_ABOUT_CLOSE));
  if (icons_visible) {
    GUI_CHECK(SendMessageA(program.main(), WM_GETICON, ICON_BIG, 0) != 0);
    GUI_CHECK(SendMessageA(program.main(), WM_GETICON, ICON_SMALL, 0) != 0);
  }
  // Whatever the icons, the main window still works: Generate runs.
  GUI_CHECK(program.generate());
  GUI_CHECK(contains(program.text(IDC_MAIN_LOG), "Generating new config..."));
  if (!icons_visible) GUI_SKIP("icons cannot be read across processes here");
}

GUI_TEST(options_tab_order_follows_reading_order) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_REQUIRE(focused_control(options) == GetDlgItem(options, IDC_OPTIONS_INTRO));
  // From the intro down the left group, then the right one, the prefixes,
  // the buttons and round to the intro.
  const std::vector<int> expected = {
      IDC_OPTIONS_SETS,         IDC_OPTIONS_BINDS,         IDC_OPTIONS_ALIASES,
      IDC_OPTIONS_SETA,         IDC_OPTIONS_NO_SORT,       IDC_OPTIONS_NO_UNBINDALL,
      IDC_OPTIONS_KEEP_COMMENTS, IDC_OPTIONS_PREFIXES,     IDC_OPTIONS_OK,
      IDC_OPTIONS_CANCEL,       IDC_OPTIONS_APPLY,         IDC_OPTIONS_INTRO};
  GUI_CHECK(gui::tab_walk(options, expected.size()) == expected);
  GUI_CHECK(close_with(options, IDC_OPTIONS_CANCEL));

  HWND about = open_about(program);
  GUI_REQUIRE(about != nullptr);
  // The pane reads first; the focus starts on Close so the text is not
  // shown selected.
  const std::vector<int> about_expected = {IDC_ABOUT_TEXT, IDC_ABOUT_CLOSE};
  GUI_CHECK(gui::tab_walk(about, about_expected.size()) == about_expected);
  GUI_CHECK(close_with(about, IDC_ABOUT_CLOSE));
}

GUI_TEST(options_keep_any_letters_in_a_program_folder_of_any_name) {
  // The program in C:\...\Программы\: its options file beside it is read
  // and written, and the intro message keeps its letters as UTF-8.
  Program program("\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B");
  const std::string read_intro = "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3 \xF0\x9F\x8E\xAE";
  GUI_REQUIRE(gui::write_file(program.path("cfg_options.txt"),
                              "[options]\r\nintro_msg = \"" + read_intro + "\"\r\n"));
  GUI_REQUIRE(program.start());
  GUI_CHECK(contains(program.text(IDC_MAIN_LOG), "successfully loaded."));
  HWND options = open_options(program);
  GUI_REQUIRE(options != nullptr);
  GUI_CHECK_EQ(gui::item_text(options, IDC_OPTIONS_INTRO), read_intro);
  // Ещё: 設定 (Cyrillic and CJK)
  const std::string typed_intro = "\xD0\x95\xD1\x89\xD1\x91: \xE8\xA8\xAD\xE5\xAE\x9A";
  gui::set_item_text(options, IDC_OPTIONS_INTRO, typed_intro);
  GUI_CHECK(close_with(options, IDC_OPTIONS_OK));

  // A conversion writes it under the start banner, byte for byte.
  GUI_REQUIRE(gui::write_file(program.path("in.cfg"), "unbindall\r\nbind x +attack\r\n"));
  program.set_text(IDC_MAIN_READ_FROM, "in.cfg");
  program.set_text(IDC_MAIN_WRITE_TO, "out.cfg");
  GUI_CHECK(program.generate());
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("out.cfg"), &written));
  GUI_CHECK(contains(written, typed_intro + " \r\n"));

  GUI_CHECK(contains(close_and_read_options(program),
                     "intro_msg = \"" + typed_intro + "\" \r\n"));
}
