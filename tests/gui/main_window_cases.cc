// The main window of ordwell.exe, driven through window messages.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/utf16_win32.h"
#include "resources/resource.h"
#include "tests/gui/gui_test.h"
#include "tests/options/default_layout.h"

#include <shlobj.h>

using gui::Program;

namespace {

const char kBanner[] = "\r\nOrdwell " ORDWELL_VERSION
                       " by the Ordwell developers - https://ordwell.example.org/\r\n";
const char kNoOptions[] = "Couldn't find file 'cfg_options.txt', using default options.\r\n";
const char kOptionsLoaded[] = "Options file 'cfg_options.txt' successfully loaded.";
const char kGenerating[] = "\r\n\r\nGenerating new config...\r\n";
const std::string kSeparator = std::string(70, '-') + "\r\n";

// The options file that a program writes when nothing was changed and no
// options file was there at start.
using ordwell_test::kDefaultOptionsFile;

std::string log_text(const Program& program) { return program.text(IDC_MAIN_LOG); }

// What one Generate adds to the log around the conversion's own report.
std::string generate_block(const std::string& report) {
  return kGenerating + kSeparator + report + kSeparator;
}

// Copies a prepared fixture into the program's directory.
bool copy_fixture(const Program& program, const char* name) {
  std::string bytes;
  if (!gui::read_file(gui::fixture(name), &bytes)) {
    gui::note(std::string("missing fixture ") + name);
    return false;
  }
  return gui::write_file(program.path(name), bytes);
}

// The system's own wording of an error, as the log's detail lines give it.
std::string system_reason(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length > 0 ? ordwell::to_utf8(std::wstring_view(text, length)) : "";
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason;
}

// What a successful conversion reports, from opening the files on.
const char kSuccessfulRun[] =
    "Openning files...Done.\r\n"
    "Reading from config...Done.\r\n"
    "Writing to config...Done.\r\n"
    "Closing files...Done. Success!\r\n";
// The bundled sample's notes: four replaced lines (82, 83, 100 and 195
// give way to later ones).
const char kSampleNotes[] = "  6 lines not kept as written (first: line 82)\r\n";

// Sets the Sets column through the Options dialog (OK), so that the
// settings differ from what the options file gave.
bool change_columns(Program& program, const char* sets) {
  program.post_click(IDC_MAIN_OPTIONS);
  HWND options = program.wait_window("Options");
  if (options == nullptr) return false;
  gui::set_item_text(options, IDC_OPTIONS_SETS, sets);
  gui::post_click_item(options, IDC_OPTIONS_OK);
  return gui::wait_window_gone(options);
}

// Closes the program with the Close button and waits until it has ended.
void close_program(Program& program) {
  // The click returns once the handler has returned; the process ends after
  // the dialog has been destroyed and the options have been saved.
  program.post_click(IDC_MAIN_CLOSE);
  GUI_CHECK(program.wait_exit());
}

}  // namespace

GUI_TEST(start_without_arguments) {
  Program program;
  GUI_REQUIRE(program.start());
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "");
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
  // The banner, then load_options' report, which stands right after it.
  // Then the full path of the file that was looked for.
  GUI_CHECK_EQ(log_text(program), std::string(kBanner) + kNoOptions + "  " +
                                      program.path("cfg_options.txt") + "\r\n");
  GUI_CHECK_EQ(gui::window_text(program.main()), "Ordwell " ORDWELL_VERSION);
}

GUI_TEST(command_line_forms) {
  struct Form {
    const char* arguments;  // after the quoted program path
    const char* read_from;
    const char* write_to;
  };
  const Form forms[] = {
      {"", "", ""},
      {" \"C:\\My Games\\q3 config.cfg\"", "C:\\My Games\\q3 config.cfg", ""},
      {" in.cfg \"out put.cfg\"", "in.cfg", "out put.cfg"},
      {" \"in put.cfg\" out.cfg", "in put.cfg", "out.cfg"},
      {" first.cfg second.cfg third.cfg", "first.cfg", "second.cfg"},
      {"  word.cfg", "", "word.cfg"},
      // Explorer's unquoted path with letters beyond ASCII (café, UTF-8
      // here, UTF-16 on the way): only blanks and tabs separate.
      {" C:\\cfgs\\caf\xC3\xA9\\config.cfg", "C:\\cfgs\\caf\xC3\xA9\\config.cfg", ""},
      {" a\tb", "a", "b"},
      {" \"unclosed quote", "unclosed quote", ""},
  };
  for (const Form& form : forms) {
    Program program;
    GUI_REQUIRE(program.start(form.arguments));
    gui::note(std::string("arguments: ") + gui::escape(form.arguments));
    GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), form.read_from);
    GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), form.write_to);
  }
}

GUI_TEST(command_line_without_quotes_fills_the_fields) {
  // A command prompt passes the program name as it was typed, unquoted:
  // the name ends at the first blank, and the paths after it fill the
  // fields as after a quoted name.
  Program program;
  GUI_REQUIRE(program.exe().find(' ') == std::string::npos);
  GUI_REQUIRE(program.start_raw(program.exe() + " long.cfg out.cfg"));
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "long.cfg");
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "out.cfg");
  // The options file lies beside the program, whatever the command line says.
  GUI_REQUIRE(program.start_raw("*" + program.exe() + " in.cfg"));
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "in.cfg");
  GUI_REQUIRE(change_columns(program, "29"));
  close_program(program);
  GUI_CHECK(gui::file_exists(program.path("cfg_options.txt")));
}

GUI_TEST(existing_options_file_is_loaded) {
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("cfg_options.txt"),
                              "[options]\r\nblanks_sets = 12\r\n[prefixes]\r\nr_\r\n"));
  GUI_REQUIRE(program.start());
  GUI_CHECK_EQ(log_text(program),
               std::string(kBanner) + kOptionsLoaded + "\r\n  " + program.path("cfg_options.txt"));
}

GUI_TEST(close_writes_no_options_when_nothing_changed) {
  // Neither a missing file nor an existing one is written when the settings
  // stayed as they were read; a Generate changes no setting.
  Program program;
  GUI_REQUIRE(program.start());
  close_program(program);
  GUI_CHECK_EQ(static_cast<long long>(program.exit_code()), 0);
  GUI_CHECK(!gui::file_exists(program.path("cfg_options.txt")));

  Program hand_edited;
  const std::string original = "[options]\r\n  Blanks_Sets=12\r\n[prefixes]\r\n";
  GUI_REQUIRE(gui::write_file(hand_edited.path("cfg_options.txt"), original));
  GUI_REQUIRE(gui::write_file(hand_edited.path("in.cfg"), "seta cg_fov 90\r\n"));
  GUI_REQUIRE(hand_edited.start(" in.cfg out.cfg"));
  GUI_CHECK(hand_edited.generate());
  gui::post_syscommand(hand_edited.main(), SC_CLOSE);
  GUI_REQUIRE(hand_edited.wait_exit());
  std::string kept;
  GUI_REQUIRE(gui::read_file(hand_edited.path("cfg_options.txt"), &kept));
  GUI_CHECK_EQ(kept, original);
}

GUI_TEST(close_button_saves_changed_options) {
  Program program;
  GUI_REQUIRE(program.start());
  GUI_REQUIRE(change_columns(program, "25"));
  close_program(program);
  GUI_CHECK_EQ(static_cast<long long>(program.exit_code()), 0);
  std::string saved;
  GUI_REQUIRE(gui::read_file(program.path("cfg_options.txt"), &saved));
  std::string expected = kDefaultOptionsFile;
  const std::string old_line = "blanks_sets = 30 \r\n";
  expected.replace(expected.find(old_line), old_line.size(), "blanks_sets = 25 \r\n");
  GUI_CHECK_EQ(saved, expected);
}

GUI_TEST(close_box_saves_changed_options) {
  Program program;
  GUI_REQUIRE(program.start());
  GUI_REQUIRE(change_columns(program, "31"));
  gui::post_syscommand(program.main(), SC_CLOSE);
  GUI_REQUIRE(program.wait_exit());
  std::string saved;
  GUI_REQUIRE(gui::read_file(program.path("cfg_options.txt"), &saved));
  GUI_CHECK(gui::contains(saved, "blanks_sets = 31 \r\n"));
}

GUI_TEST(escape_and_notifications_do_nothing) {
  Program program;
  GUI_REQUIRE(program.start(" keep.cfg"));
  std::string before = log_text(program);
  // Sent, so each has been handled before the checks below.
  GUI_CHECK(gui::send_command(program.main(), IDCANCEL));
  // A command word with a notification code is not a click.
  GUI_CHECK(gui::send_command(program.main(), MAKEWPARAM(IDC_MAIN_CLOSE, 1)));
  GUI_CHECK(gui::send_command(program.main(), MAKEWPARAM(IDC_MAIN_GENERATE, EN_CHANGE)));
  GUI_CHECK(program.running());
  GUI_CHECK(IsWindow(program.main()));
  GUI_CHECK_EQ(log_text(program), before);
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "keep.cfg");
  GUI_CHECK(!gui::file_exists(program.path("cfg_options.txt")));
}

GUI_TEST(generate_with_empty_fields) {
  Program program;
  GUI_REQUIRE(program.start());
  std::string before = log_text(program);
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program),
               before + generate_block("Error: Select the input config file.\r\n"));
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
}

GUI_TEST(generate_with_missing_input) {
  Program program;
  GUI_REQUIRE(program.start(" missing.cfg"));
  std::string before = log_text(program);
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program),
               before + generate_block("No output config file name was selected, generating..."
                                       "Done.\r\nOpenning files...Error: Can't open for read.\r\n"
                                       "  missing.cfg: " +
                                       system_reason(ERROR_FILE_NOT_FOUND) + "\r\n"));
  GUI_CHECK(!gui::file_exists(program.path("a_missing.cfg")));
}

GUI_TEST(generate_sample_matches_command_line_tool) {
  Program program;
  GUI_REQUIRE(copy_fixture(program, "q3config.cfg"));
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_q3config.cfg"), &expected));
  GUI_REQUIRE(program.start(" \"" + program.path("q3config.cfg") + "\""));
  std::string before = log_text(program);
  GUI_CHECK(program.generate());
  // The derived name is told, then the notes are summed up.
  GUI_CHECK_EQ(log_text(program),
               before + generate_block("No output config file name was selected, generating..."
                                       "Done.\r\n" + std::string(kSuccessfulRun) + "  Written to " +
                                       program.path("a_q3config.cfg") + "\r\n" + kSampleNotes));
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("a_q3config.cfg"), &written));
  GUI_CHECK_EQ(written, expected);
  // The derived name was used, but the field shows what it showed before.
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
  std::string input;
  GUI_CHECK(gui::read_file(program.path("q3config.cfg"), &input));
  std::string original;
  GUI_CHECK(gui::read_file(gui::fixture("q3config.cfg"), &original));
  GUI_CHECK_EQ(input, original);
}

GUI_TEST(generate_to_named_output) {
  Program program;
  GUI_REQUIRE(copy_fixture(program, "q3config.cfg"));
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_q3config.cfg"), &expected));
  GUI_REQUIRE(program.start(" q3config.cfg \"tidy config.cfg\""));
  GUI_CHECK(program.generate());
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("tidy config.cfg"), &written));
  GUI_CHECK_EQ(written, expected);
  GUI_CHECK(!gui::file_exists(program.path("a_q3config.cfg")));
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "tidy config.cfg");
}

GUI_TEST(generate_real_configs_one_after_another) {
  // One program converts the sample and every prepared real config in
  // turn: each output is what the command-line tool, a fresh process per
  // file, wrote for it. Nothing of one run reaches the next.
  std::string index;
  GUI_REQUIRE(gui::read_file(gui::fixture("index.txt"), &index));
  Program program;
  GUI_REQUIRE(program.start());
  int converted = 0;
  std::size_t from = 0;
  while (from < index.size()) {
    std::size_t end = index.find('\n', from);
    if (end == std::string::npos) end = index.size();
    std::string name = index.substr(from, end - from);
    from = end + 1;
    if (name.empty() || name == "index.txt" || name.rfind("expected_", 0) == 0) continue;
    GUI_REQUIRE(copy_fixture(program, name.c_str()));
    std::string expected;
    GUI_REQUIRE(gui::read_file(gui::fixture(("expected_" + name).c_str()), &expected));
    program.set_text(IDC_MAIN_READ_FROM, name);
    program.set_text(IDC_MAIN_WRITE_TO, "out-" + name);
    GUI_CHECK(program.generate());
    std::string written;
    GUI_CHECK(gui::read_file(program.path(("out-" + name).c_str()), &written));
    gui::note(name);
    GUI_CHECK_EQ(written, expected);
    ++converted;
  }
  if (converted < 2) gui::note("only the sample: no real configs were prepared (corpus absent)");
}

GUI_TEST(second_generate_gives_what_a_fresh_program_gives) {
  // A small config after the sample: its output is byte for byte what a
  // program that never ran before writes for it.
  const std::string second =
      "bind F1 \"say hello\"\r\nseta r_mode 4\r\nexec other.cfg\r\nalias go \"+forward\"\r\n";
  Program fresh;
  GUI_REQUIRE(gui::write_file(fresh.path("second.cfg"), second));
  GUI_REQUIRE(fresh.start(" second.cfg out.cfg"));
  GUI_CHECK(fresh.generate());
  std::string expected;
  GUI_REQUIRE(gui::read_file(fresh.path("out.cfg"), &expected));

  Program program;
  GUI_REQUIRE(copy_fixture(program, "q3config.cfg"));
  GUI_REQUIRE(gui::write_file(program.path("second.cfg"), second));
  GUI_REQUIRE(program.start(" q3config.cfg first.cfg"));
  GUI_CHECK(program.generate());
  program.set_text(IDC_MAIN_READ_FROM, "second.cfg");
  program.set_text(IDC_MAIN_WRITE_TO, "out.cfg");
  GUI_CHECK(program.generate());
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("out.cfg"), &written));
  GUI_CHECK_EQ(written, expected);
  // The same file again gives the same bytes again.
  program.set_text(IDC_MAIN_WRITE_TO, "again.cfg");
  GUI_CHECK(program.generate());
  GUI_REQUIRE(gui::read_file(program.path("again.cfg"), &written));
  GUI_CHECK_EQ(written, expected);
}

GUI_TEST(log_sums_up_the_notes) {
  Program program;
  // Line 1 sets nothing, line 2 now runs after the settings, line 3 gives
  // way to line 4; line 5 comes through as written.
  GUI_REQUIRE(gui::write_file(program.path("in.cfg"),
                              "cg_fov\r\nseta a 1; vid_restart\r\nseta cg_fov 90\r\n"
                              "seta cg_fov 100\r\nseta r_mode 4\r\n"));
  GUI_REQUIRE(program.start(" in.cfg out.cfg"));
  std::string before = log_text(program);
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program),
               before + generate_block(std::string(kSuccessfulRun) +
                                       "  3 lines not kept as written (first: line 1)\r\n"));
  // A run without notes has no such line.
  GUI_REQUIRE(gui::write_file(program.path("clean.cfg"), "seta r_mode 4\r\n"));
  program.set_text(IDC_MAIN_READ_FROM, "clean.cfg");
  before = log_text(program);
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program), before + generate_block(kSuccessfulRun));
}

namespace {
// Folder names that the single-byte calls lost: Cyrillic, accented Latin,
// CJK, and an emoji (a surrogate pair in UTF-16).
const char* const kFolderNames[] = {
    "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3",  // Конфиг
    "caf\xC3\xA9",                                    // café
    "\xE8\xA8\xAD\xE5\xAE\x9A",                         // 設定
    "\xF0\x9F\x8E\xAE cfgs",                            // 🎮 cfgs
};
}  // namespace

GUI_TEST(paths_with_any_letters_typed_in) {
  Program program;
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_q3config.cfg"), &expected));
  GUI_REQUIRE(program.start());
  for (const char* folder : kFolderNames) {
    gui::note(folder);
    GUI_REQUIRE(gui::make_directory(program.path(folder)));
    std::string bytes;
    GUI_REQUIRE(gui::read_file(gui::fixture("q3config.cfg"), &bytes));
    GUI_REQUIRE(gui::write_file(program.path(folder) + "\\q3config.cfg", bytes));
    // Typed relative to the program's folder, Write To left empty.
    program.set_text(IDC_MAIN_READ_FROM, std::string(folder) + "\\q3config.cfg");
    program.set_text(IDC_MAIN_WRITE_TO, "");
    const std::string before = log_text(program);
    GUI_CHECK(program.generate());
    GUI_CHECK_EQ(log_text(program),
                 before + generate_block("No output config file name was selected, generating..."
                                         "Done.\r\n" + std::string(kSuccessfulRun) + "  Written to " +
                                         folder + "\\a_q3config.cfg\r\n" + kSampleNotes));
    std::string written;
    GUI_CHECK(gui::read_file(program.path(folder) + "\\a_q3config.cfg", &written));
    GUI_CHECK_EQ(written, expected);
  }
}

GUI_TEST(unquoted_paths_with_any_letters_on_the_command_line) {
  // Explorer passes a path without blanks unquoted.
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_q3config.cfg"), &expected));
  for (const char* folder : {kFolderNames[0], kFolderNames[1]}) {
    Program program;
    const std::string dir = program.path(folder);
    GUI_REQUIRE(gui::make_directory(dir));
    GUI_REQUIRE(copy_fixture(program, "q3config.cfg"));
    std::string bytes;
    GUI_REQUIRE(gui::read_file(program.path("q3config.cfg"), &bytes));
    GUI_REQUIRE(gui::write_file(dir + "\\config.cfg", bytes));
    // Read From alone, then Read From and Write To.
    GUI_REQUIRE(program.start(" " + dir + "\\config.cfg"));
    gui::note(folder);
    GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), dir + "\\config.cfg");
    GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
    GUI_CHECK(program.generate());
    std::string written;
    GUI_CHECK(gui::read_file(dir + "\\a_config.cfg", &written));
    GUI_CHECK_EQ(written, expected);
    GUI_CHECK(!gui::file_exists(program.path("config.cfg")));

    GUI_REQUIRE(program.start(" " + dir + "\\config.cfg " + dir + "\\tidy.cfg"));
    GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), dir + "\\tidy.cfg");
    GUI_CHECK(program.generate());
    GUI_CHECK(gui::read_file(dir + "\\tidy.cfg", &written));
    GUI_CHECK_EQ(written, expected);
  }
}

namespace {
// A pane text of `length` bytes in numbered lines, so that every byte's
// place can be told.
std::string numbered_lines(std::size_t length) {
  std::string text;
  for (int line = 0; text.size() < length; ++line) {
    text += "log line " + std::to_string(line) + " ....................................\r\n";
  }
  text.resize(length);
  return text;
}
}  // namespace

namespace {
// The pane's rule, one text at a time: a pane of 31744 bytes or more first
// loses its lines up to the first line start at or after byte 1024.
std::string appended(std::string pane, const std::string& text) {
  if (pane.size() >= 31744) pane.erase(0, pane.find('\n', 1023) + 1);
  return pane + text;
}

// One Generate of empty fields, text by text.
std::string after_empty_generate(std::string pane) {
  for (const std::string& text :
       {std::string(kGenerating), kSeparator, std::string("Error: Select the input config file.\r\n"),
        kSeparator}) {
    pane = appended(pane, text);
  }
  return pane;
}
}  // namespace

GUI_TEST(log_is_trimmed_at_its_limit) {
  Program program;
  GUI_REQUIRE(program.start());
  const std::string block = generate_block("Error: Select the input config file.\r\n");
  // One Generate appends four texts of 30, 72, 38 and 72 bytes. From 31603
  // bytes the pane holds 31603, 31633, 31705 and 31743 bytes before them:
  // never 31744, so nothing is dropped.
  const std::string below = numbered_lines(31603);
  program.set_text(IDC_MAIN_LOG, below);
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program), below + block);

  // From 31604 bytes it holds 31744 before the last separator, and loses
  // its first lines then: whole lines, never part of one.
  const std::string at = numbered_lines(31604);
  program.set_text(IDC_MAIN_LOG, at);
  GUI_CHECK(program.generate());
  const std::size_t cut = at.find('\n', 1023) + 1;
  GUI_CHECK(cut > 1024 && at.compare(cut, 9, "log line ") == 0);
  GUI_CHECK_EQ(log_text(program), at.substr(cut) + block);

  // At its limit a pane of 32767 bytes loses lines before each text.
  const std::string full = numbered_lines(32767);
  program.set_text(IDC_MAIN_LOG, full);
  GUI_CHECK_EQ(log_text(program).size(), full.size());
  GUI_CHECK(program.generate());
  GUI_CHECK_EQ(log_text(program), after_empty_generate(full));

  // Many runs in a row never take the pane past 32767 bytes, and it always
  // starts with a whole line.
  for (int i = 0; i < 8; ++i) {
    GUI_CHECK(program.generate());
    std::string text = log_text(program);
    GUI_REQUIRE(text.size() <= 32767);
    GUI_REQUIRE(text.size() >= block.size() &&
                text.compare(text.size() - block.size(), block.size(), block) == 0);
    GUI_REQUIRE(text.compare(0, 9, "log line ") == 0 || text.compare(0, 2, "\r\n") == 0 ||
                text.compare(0, 10, "Generating") == 0 || text.compare(0, 5, "-----") == 0 ||
                text.compare(0, 6, "Error:") == 0);
  }
}

GUI_TEST(read_only_options_file_shows_error_at_close) {
  Program program;
  const std::string options = program.path("cfg_options.txt");
  const std::string original = "[options]\r\nblanks_sets = 7\r\n";
  GUI_REQUIRE(gui::write_file(options, original));
  GUI_REQUIRE(gui::set_read_only(options, true));
  GUI_REQUIRE(program.start());
  GUI_REQUIRE(change_columns(program, "8"));
  program.post_click(IDC_MAIN_CLOSE);
  HWND box = program.wait_window("Error");
  GUI_REQUIRE(box != nullptr);
  // The message box keeps its text in a static control with id 0xFFFF.
  GUI_CHECK_EQ(gui::item_text(box, 0xFFFF),
               "Failed to open\n" + options + "\nfor write, can't save options.");
  gui::post_click_item(box, IDOK);
  GUI_CHECK(program.wait_exit());
  std::string kept;
  GUI_CHECK(gui::read_file(options, &kept));
  GUI_CHECK_EQ(kept, original);
}

GUI_TEST(options_file_not_understood_is_kept_and_the_box_says_why) {
  // A file with content but no section line: another file, or a layout the
  // reader does not know. It is not saved over at the end.
  Program program;
  const std::string options = program.path("cfg_options.txt");
  const std::string original = "blanks_sets = 7\r\nmy notes\r\n";
  GUI_REQUIRE(gui::write_file(options, original));
  GUI_REQUIRE(program.start());
  GUI_REQUIRE(change_columns(program, "8"));
  program.post_click(IDC_MAIN_CLOSE);
  HWND box = program.wait_window("Error");
  GUI_REQUIRE(box != nullptr);
  GUI_CHECK_EQ(gui::item_text(box, 0xFFFF),
               "No [options] or [prefixes] line in\n" + options +
                   "\nso it was not read as options; can't save options over it.");
  gui::post_click_item(box, IDOK);
  GUI_CHECK(program.wait_exit());
  std::string kept;
  GUI_CHECK(gui::read_file(options, &kept));
  GUI_CHECK_EQ(kept, original);
}

namespace {
// The chooser's file-name field: an edit control, or the edit inside the
// file-name combo box.
HWND chooser_name_field(HWND chooser) {
  for (int id : {0x47c /* cmb13 */, 0x480 /* edt1 */}) {
    HWND control = GetDlgItem(chooser, id);
    if (control == nullptr) continue;
    char class_name[64] = "";
    GetClassNameA(control, class_name, sizeof class_name);
    if (lstrcmpiA(class_name, "Edit") == 0) return control;
    HWND edit = FindWindowExA(control, nullptr, "Edit", nullptr);
    if (edit != nullptr) return edit;
    return control;
  }
  return nullptr;
}

// Opens a chooser with its button and answers it: with `name` typed in and
// OK, or cancelled when name is null.
void answer_chooser(Program& program, int button, const char* caption, const char* name) {
  program.post_click(button);
  HWND chooser = gui::wait_for_other_window(program.pid(), program.main());
  GUI_REQUIRE(chooser != nullptr);
  GUI_CHECK_EQ(gui::window_text(chooser), caption);
  GUI_CHECK(!IsWindowEnabled(program.main()));
  if (name == nullptr) {
    gui::post_click_item(chooser, IDCANCEL);
  } else {
    HWND field = chooser_name_field(chooser);
    if (field == nullptr) gui::note(gui::describe_children(chooser));
    GUI_REQUIRE(field != nullptr);
    // An empty name keeps what the chooser was opened with.
    if (name[0] != '\0') {
      const std::wstring wide_name = gui::wide(name);
      SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide_name.c_str()));
    }
    gui::post_click_item(chooser, IDOK);
  }
  GUI_REQUIRE(gui::wait_window_gone(chooser));
  GUI_CHECK(gui::wait_idle(program.main()));
}
}  // namespace

GUI_TEST(open_chooser_cancel_keeps_read_from) {
  Program program;
  GUI_REQUIRE(program.start(" before.cfg"));
  // Typed after start: Cancel keeps what the user typed.
  program.set_text(IDC_MAIN_READ_FROM, "typed \xD0\x9A.cfg");
  answer_chooser(program, IDC_MAIN_BROWSE_IN, "Open", nullptr);
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "typed \xD0\x9A.cfg");
  GUI_CHECK(program.running());
}

GUI_TEST(choosers_open_in_the_fields_folder_with_its_name) {
  // The fields name files in a Cyrillic folder below the program's own
  // (the current) folder: each chooser shows the name, and OK on it gives
  // the path in that folder, not in the current one.
  Program program;
  const std::string folder = program.path("\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3");
  GUI_REQUIRE(gui::make_directory(folder));
  GUI_REQUIRE(gui::write_file(folder + "\\q3config.cfg", "bind x +attack\r\n"));
  GUI_REQUIRE(program.start(" \"" + folder + "\\q3config.cfg\" \"" + folder + "\\new.cfg\""));
  const struct {
    int button;
    int field;
    const char* caption;
    const char* name;
  } choosers[] = {{IDC_MAIN_BROWSE_IN, IDC_MAIN_READ_FROM, "Open", "q3config.cfg"},
                  {IDC_MAIN_BROWSE_OUT, IDC_MAIN_WRITE_TO, "Save As", "new.cfg"}};
  for (const auto& c : choosers) {
    program.post_click(c.button);
    HWND chooser = gui::wait_for_other_window(program.pid(), program.main());
    GUI_REQUIRE(chooser != nullptr);
    GUI_CHECK_EQ(gui::window_text(chooser), c.caption);
    HWND field = chooser_name_field(chooser);
    GUI_REQUIRE(field != nullptr);
    GUI_CHECK_EQ(gui::window_text(field), c.name);
    gui::post_click_item(chooser, IDOK);
    GUI_REQUIRE(gui::wait_window_gone(chooser));
    GUI_CHECK(gui::wait_idle(program.main()));
    GUI_CHECK_EQ(program.text(c.field), folder + "\\" + c.name);
  }
  // A relative path counts from the current folder.
  program.set_text(IDC_MAIN_READ_FROM, "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3\\q3config.cfg");
  answer_chooser(program, IDC_MAIN_BROWSE_IN, "Open", "");
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), folder + "\\q3config.cfg");
}

GUI_TEST(save_chooser_starts_beside_the_input_with_its_derived_name) {
  // With Write To empty, Save As opens where Generate would write.
  Program program;
  const std::string folder = program.path("configs");
  GUI_REQUIRE(gui::make_directory(folder));
  GUI_REQUIRE(gui::write_file(folder + "\\q3config.cfg", "bind x +attack\r\n"));
  GUI_REQUIRE(program.start(" \"" + folder + "\\q3config.cfg\""));
  program.post_click(IDC_MAIN_BROWSE_OUT);
  HWND chooser = gui::wait_for_other_window(program.pid(), program.main());
  GUI_REQUIRE(chooser != nullptr);
  GUI_CHECK_EQ(gui::window_text(chooser), "Save As");
  HWND field = chooser_name_field(chooser);
  GUI_REQUIRE(field != nullptr);
  GUI_CHECK_EQ(gui::window_text(field), "a_q3config.cfg");
  gui::post_click_item(chooser, IDOK);
  GUI_REQUIRE(gui::wait_window_gone(chooser));
  GUI_CHECK(gui::wait_idle(program.main()));
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), folder + "\\a_q3config.cfg");
}

GUI_TEST(open_chooser_fills_read_from) {
  Program program;
  GUI_REQUIRE(copy_fixture(program, "q3config.cfg"));
  GUI_REQUIRE(program.start());
  answer_chooser(program, IDC_MAIN_BROWSE_IN, "Open", "q3config.cfg");
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), program.path("q3config.cfg"));
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
}

GUI_TEST(save_chooser_fills_write_to) {
  Program program;
  GUI_REQUIRE(program.start(" in.cfg before.cfg"));
  // The default extension "cfg" is added to a name typed without one.
  answer_chooser(program, IDC_MAIN_BROWSE_OUT, "Save As", "tidy");
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), program.path("tidy.cfg"));
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), "in.cfg");
  answer_chooser(program, IDC_MAIN_BROWSE_OUT, "Save As", nullptr);
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), program.path("tidy.cfg"));
}

GUI_TEST(dropped_file_goes_to_read_from) {
  Program program;
  GUI_REQUIRE(program.start(" before.cfg"));
  // A DROPFILES block as the shell hands it over, placed in the program's
  // own memory: the drop handle of a WM_DROPFILES is a pointer there.
  // Explorer hands over wide paths.
  const std::string first = program.path("\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3 one.cfg");
  const std::string second = program.path("dropped two.cfg");
  DROPFILES header;
  ZeroMemory(&header, sizeof header);
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (const std::string& path : {first, second}) {
    const std::wstring wide = gui::wide(path);
    block.append(reinterpret_cast<const char*>(wide.c_str()), (wide.size() + 1) * sizeof(wchar_t));
  }
  block.append(sizeof(wchar_t), '\0');
  void* remote = VirtualAllocEx(program.process(), nullptr, block.size(), MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
  GUI_REQUIRE(remote != nullptr);
  SIZE_T written = 0;
  GUI_REQUIRE(WriteProcessMemory(program.process(), remote, block.data(), block.size(), &written));
  GUI_REQUIRE(PostMessageA(program.main(), WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0));
  GUI_CHECK(gui::wait_until([&] { return program.text(IDC_MAIN_READ_FROM) == first; }));
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), first);
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), "");
  GUI_CHECK(program.running());
}

GUI_TEST(enter_presses_generate) {
  Program program;
  GUI_REQUIRE(program.start());
  std::string before = log_text(program);
  // The focus is on Read From after start-up; Enter there presses the
  // default button.
  HWND field = GetDlgItem(program.main(), IDC_MAIN_READ_FROM);
  PostMessageA(field, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(field, WM_KEYUP, VK_RETURN, 0xC0000001);
  const std::string expected = before + generate_block("Error: Select the input config file.\r\n");
  GUI_CHECK(gui::wait_until([&] { return log_text(program) == expected; }));
  GUI_CHECK_EQ(log_text(program), expected);
}

namespace {
// In reading order, which is the Tab order.
const gui::TemplateControl kControls[] = {
    {-1, "Button", "", 5, 5, 217, 49, BS_GROUPBOX, WS_TABSTOP},
    {-1, "Static", "&Read From:", 12, 17, 41, 12, WS_GROUP, WS_TABSTOP | SS_CENTER | SS_RIGHT},
    {IDC_MAIN_READ_FROM, "Edit", "", 54, 16, 139, 12, WS_TABSTOP | ES_AUTOHSCROLL, ES_MULTILINE},
    {IDC_MAIN_BROWSE_IN, "Button", "...", 200, 15, 14, 13, WS_TABSTOP, BS_DEFPUSHBUTTON},
    {-1, "Static", "&Write To:", 12, 36, 41, 12, WS_GROUP, WS_TABSTOP | SS_CENTER | SS_RIGHT},
    {IDC_MAIN_WRITE_TO, "Edit", "", 54, 35, 139, 12, WS_TABSTOP | ES_AUTOHSCROLL, ES_MULTILINE},
    {IDC_MAIN_BROWSE_OUT, "Button", "...", 200, 34, 14, 13, WS_TABSTOP, BS_DEFPUSHBUTTON},
    // The log pane's text is the log by now.
    {IDC_MAIN_LOG, "Edit", nullptr, 5, 60, 217, 62,
     WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, ES_AUTOHSCROLL},
    // The status row: the error icon (hidden until a run fails), the last
    // run in one line, Details (enabled when lines were not kept).
    {IDC_MAIN_STATUS_ICON, "Static", nullptr, 5, 126, 0, 0, SS_ICON, WS_VISIBLE | WS_TABSTOP},
    {IDC_MAIN_STATUS, "Static", "", 18, 128, 96, 10,
     SS_LEFT | SS_ENDELLIPSIS | SS_NOPREFIX, WS_TABSTOP},
    // Open folder: hidden until a run has written its file.
    {IDC_MAIN_OPEN_FOLDER, "Button", "Open &folder", 118, 126, 50, 13, WS_TABSTOP,
     WS_VISIBLE | BS_DEFPUSHBUTTON},
    {IDC_MAIN_DETAILS, "Button", "&Details...", 172, 126, 50, 13,
     WS_TABSTOP | WS_DISABLED, BS_DEFPUSHBUTTON},
    {IDC_MAIN_GENERATE, "Button", "&Generate", 5, 145, 50, 14,
     WS_TABSTOP | BS_CENTER | BS_DEFPUSHBUTTON, 0},
    {IDC_MAIN_OPTIONS, "Button", "&Options", 60, 145, 50, 14,
     WS_TABSTOP | BS_CENTER, BS_DEFPUSHBUTTON},
    {IDC_MAIN_ABOUT, "Button", "&About", 116, 145, 50, 14,
     WS_TABSTOP | BS_CENTER, BS_DEFPUSHBUTTON},
    {IDC_MAIN_CLOSE, "Button", "&Close", 172, 145, 50, 14,
     WS_TABSTOP | BS_CENTER, BS_DEFPUSHBUTTON},
};
}  // namespace

GUI_TEST(window_matches_its_template) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND main = program.main();
  const LONG style = GetWindowLongA(main, GWL_STYLE);
  const LONG required = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                        WS_MAXIMIZEBOX | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS;
  GUI_CHECK_EQ(style & required, required);
  GUI_CHECK(GetParent(main) == nullptr && GetWindow(main, GW_OWNER) == nullptr);

  gui::check_template(main, 227, 166, kControls, sizeof kControls / sizeof kControls[0]);
  GUI_CHECK((GetWindowLongA(GetDlgItem(main, IDC_MAIN_LOG), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) != 0);

  // Tab from Read From, where the focus starts: each row left to right,
  // the log, the buttons left to right, and round again.
  GUI_REQUIRE(gui::focused_control(main) == GetDlgItem(main, IDC_MAIN_READ_FROM));
  const std::vector<int> expected = {IDC_MAIN_BROWSE_IN, IDC_MAIN_WRITE_TO,  IDC_MAIN_BROWSE_OUT,
                                     IDC_MAIN_LOG,      IDC_MAIN_GENERATE, IDC_MAIN_OPTIONS,
                                     IDC_MAIN_ABOUT,    IDC_MAIN_CLOSE,    IDC_MAIN_READ_FROM};
  GUI_CHECK(gui::tab_walk(main, expected.size()) == expected);
}

namespace {
// Under Xvfb without a window manager no caption is drawn at all, so the
// icon case runs the program in a Wine virtual desktop, where Wine draws the
// window frames itself.
constexpr char kFramedDesktop[] = "ordwell-framed";

bool set_up_framed_desktop() {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const char size[] = "800x600";
  LONG set = RegSetValueExA(key, kFramedDesktop, 0, REG_SZ, reinterpret_cast<const BYTE*>(size),
                            sizeof size);
  RegCloseKey(key);
  return set == ERROR_SUCCESS;
}

// Whether the program icon is on the screen: its top line is red, and
// nothing else that the program shows is.
bool screen_shows_icon(HWND window) {
  // Paint the frame afresh on the program's own thread first.
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  gui::wait_idle(window);
  Sleep(300);
  RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  std::string rgb;
  if (!gui::grab_screen(screen, &rgb)) {
    gui::note("could not grab the screen");
    return false;
  }
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    unsigned char r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
    if (r > 150 && g < 110 && b < 110) return true;
  }
  return false;
}

// Runs the thread on another desktop while it lives.
class ThreadOnDesktop {
 public:
  explicit ThreadOnDesktop(const char* name)
      : previous_(GetThreadDesktop(GetCurrentThreadId())),
        desktop_(CreateDesktopA(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr)) {
    switched_ = desktop_ != nullptr && SetThreadDesktop(desktop_);
  }
  ~ThreadOnDesktop() {
    if (switched_) SetThreadDesktop(previous_);
    if (desktop_ != nullptr) CloseDesktop(desktop_);
  }
  bool ok() const { return switched_; }

 private:
  HDESK previous_;
  HDESK desktop_;
  bool switched_ = false;
};
}  // namespace

GUI_TEST(icon_stays_after_about_and_options) {
  GUI_REQUIRE(set_up_framed_desktop());
  ThreadOnDesktop on_desktop(kFramedDesktop);
  GUI_REQUIRE(on_desktop.ok());
  Program program;
  program.desktop = kFramedDesktop;
  GUI_REQUIRE(program.start());
  GUI_CHECK(screen_shows_icon(program.main()));
  // Both dialogs take the icon off the shared dialog class; the main window
  // keeps its own.
  const struct {
    int button;
    const char* caption;
    int close_id;
  } dialogs[] = {{IDC_MAIN_ABOUT, "About", IDC_ABOUT_CLOSE},
                 {IDC_MAIN_OPTIONS, "Options", IDC_OPTIONS_CANCEL}};
  for (const auto& dialog : dialogs) {
    program.post_click(dialog.button);
    HWND window = program.wait_window(dialog.caption);
    GUI_REQUIRE(window != nullptr);
    gui::post_click_item(window, dialog.close_id);
    GUI_REQUIRE(gui::wait_window_gone(window));
    GUI_CHECK(screen_shows_icon(program.main()));
  }
}

GUI_TEST(program_carries_manifest_and_version) {
  Program program;
  const std::wstring exe = gui::wide(program.exe());
  HMODULE image = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  GUI_REQUIRE(image != nullptr);
  HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  GUI_REQUIRE(found != nullptr);
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(image, found))),
                             SizeofResource(image, found));
  FreeLibrary(image);
  for (const char* part : {
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
           "<requestedExecutionLevel level=\"asInvoker\"",
           ">PerMonitorV2, System</dpiAwareness>",
           ">true</dpiAware>",
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
       }) {
    GUI_CHECK(gui::contains(manifest, part));
  }

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  GUI_REQUIRE(size > 0);
  std::vector<char> info(size);
  GUI_REQUIRE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  GUI_REQUIRE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  GUI_CHECK_EQ(fixed->dwFileVersionMS, MAKELONG(ORDWELL_VERSION_MINOR, ORDWELL_VERSION_MAJOR));
  GUI_CHECK_EQ(fixed->dwProductVersionMS, MAKELONG(ORDWELL_VERSION_MINOR, ORDWELL_VERSION_MAJOR));
  GUI_CHECK_EQ(fixed->dwFileVersionLS, 0);
  auto text = [&](const wchar_t* key) {
    wchar_t* value = nullptr;
    UINT units = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &units)) {
      return std::string("<none>");
    }
    return ordwell::to_utf8(value);
  };
  GUI_CHECK_EQ(text(L"FileVersion"), ORDWELL_VERSION);
  GUI_CHECK_EQ(text(L"ProductVersion"), ORDWELL_VERSION);
  GUI_CHECK_EQ(text(L"ProductName"), "Ordwell");
  GUI_CHECK_EQ(text(L"FileDescription"), "Ordwell - tidies Quake-family game configs");
  GUI_CHECK_EQ(text(L"OriginalFilename"), "ordwell.exe");
}

namespace {
bool button_enabled(const Program& program, int id) {
  return IsWindowEnabled(GetDlgItem(program.main(), id)) != FALSE;
}

bool status_icon_shown(const Program& program) {
  return (GetWindowLongA(GetDlgItem(program.main(), IDC_MAIN_STATUS_ICON), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string status_text(const Program& program) { return program.text(IDC_MAIN_STATUS); }

RECT client_rect_of(HWND window, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(window, id), &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}
}  // namespace

GUI_TEST(generate_runs_on_a_worker_thread) {
  // A config of 1.5 MB with 75,000 settings (some seconds of work): while it
  // converts, the buttons are disabled, the window answers at once and the
  // log shows the stages so far.
  std::string config;
  for (int i = 0; config.size() < 1536u * 1024; ++i) {
    config += "seta cg_var" + std::to_string(i) + " \"" + std::to_string(i % 97) + "\"\r\n";
  }
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("big.cfg"), config));
  GUI_REQUIRE(program.start(" big.cfg out.cfg"));
  const DWORD started = GetTickCount();
  program.click(IDC_MAIN_GENERATE);
  bool seen_busy = false;
  bool answered = true;
  bool log_partial = false;
  const bool finished = gui::wait_until(
      [&] {
        const bool busy = !button_enabled(program, IDC_MAIN_GENERATE);
        if (!busy) return true;
        std::vector<int> enabled;
        for (int id : {IDC_MAIN_OPTIONS, IDC_MAIN_ABOUT, IDC_MAIN_CLOSE, IDC_MAIN_BROWSE_IN}) {
          if (button_enabled(program, id)) enabled.push_back(id);
        }
        // The run's end sets the status line before it enables the buttons:
        // while the line is still empty, the run was going when they were
        // read (a sample taken as it ended would prove nothing).
        if (status_text(program).empty()) {
          seen_busy = true;
          GUI_CHECK(enabled.empty());
        }
        DWORD_PTR ignored = 0;
        answered = answered && SendMessageTimeoutA(program.main(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                                   1000, &ignored) != 0;
        const std::string log = log_text(program);
        if (gui::contains(log, "Openning files...Done.") && log.find("Success!") == std::string::npos) {
          log_partial = true;
        }
        return false;
      },
      60000);
  gui::note("the run took " + std::to_string(GetTickCount() - started) + " ms");
  GUI_REQUIRE(finished);
  GUI_CHECK(seen_busy);
  GUI_CHECK(answered);
  GUI_CHECK(log_partial);
  GUI_CHECK(gui::contains(log_text(program), "Closing files...Done. Success!\r\n"));
  GUI_CHECK(button_enabled(program, IDC_MAIN_OPTIONS) && button_enabled(program, IDC_MAIN_CLOSE));
  GUI_CHECK(gui::file_exists(program.path("out.cfg")));
}

GUI_TEST(close_during_a_run_waits_for_it) {
  std::string config;
  for (int i = 0; config.size() < 1536u * 1024; ++i) {
    config += "bind k" + std::to_string(i) + " \"say " + std::to_string(i) + "\"\r\n";
  }
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("big.cfg"), config));
  GUI_REQUIRE(program.start(" big.cfg out.cfg"));
  program.click(IDC_MAIN_GENERATE);
  // The close box ends the program once the output is written whole.
  gui::post_syscommand(program.main(), SC_CLOSE);
  GUI_REQUIRE(program.wait_exit(60000));
  std::string written;
  GUI_REQUIRE(gui::read_file(program.path("out.cfg"), &written));
  GUI_CHECK(written.size() > config.size() / 2);
}

namespace {
// One group of 30,000 numbered names with a few bare words among them
// ("cg_draw" among "cg_draw123", "cg_show45"..., the numbers scattered):
// a sort that takes seconds, long enough to be cancelled.
std::string config_with_a_long_sort() {
  const char* const words[] = {"auto", "draw", "show"};
  uint32_t seed = 7;
  std::string config = "seta cg_auto 1\r\nseta cg_draw 1\r\nseta cg_show 1\r\nseta cg_drawx 1\r\n";
  std::set<std::string> names;
  while (names.size() < 30000) {
    seed = seed * 1103515245u + 12345u;
    std::string name = std::string("cg_") + words[(seed >> 8) % 3];
    seed = seed * 1103515245u + 12345u;
    name += std::to_string((seed >> 8) % 100000);
    if (names.insert(name).second) config += "seta " + name + " 1\r\n";
  }
  return config;
}
}  // namespace

GUI_TEST(long_sort_can_be_cancelled) {
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("long.cfg"), config_with_a_long_sort()));
  GUI_REQUIRE(gui::write_file(program.path("out.cfg"), "old\r\n"));
  GUI_REQUIRE(program.start(" long.cfg out.cfg"));
  program.click(IDC_MAIN_GENERATE);
  // While it sorts, Close reads Cancel and is the one button enabled.
  GUI_REQUIRE(gui::wait_until(
      [&] { return program.text(IDC_MAIN_CLOSE) == "&Cancel" && button_enabled(program, IDC_MAIN_CLOSE); },
      30000));
  GUI_CHECK(!button_enabled(program, IDC_MAIN_GENERATE));
  GUI_CHECK(gui::contains(log_text(program), "Reading from config...Done.\r\nSorting 30004 keys... "));
  program.click(IDC_MAIN_CLOSE);
  GUI_REQUIRE(gui::wait_until([&] { return button_enabled(program, IDC_MAIN_GENERATE); }, 30000));
  GUI_CHECK(program.running());
  GUI_CHECK_EQ(program.text(IDC_MAIN_CLOSE), "&Close");
  const std::string log = log_text(program);
  GUI_CHECK(gui::contains(log, "Stopped.\r\nError: The conversion was cancelled.\r\n  out.cfg: Not written\r\n"));
  GUI_CHECK(log.find("Writing to config") == std::string::npos);
  GUI_CHECK(status_icon_shown(program));
  GUI_CHECK_EQ(status_text(program), "Error: The conversion was cancelled.");
  std::string kept;
  GUI_CHECK(gui::read_file(program.path("out.cfg"), &kept) && kept == "old\r\n");

  // Escape stops it too, as Cancel does.
  program.click(IDC_MAIN_GENERATE);
  GUI_REQUIRE(gui::wait_until([&] { return program.text(IDC_MAIN_CLOSE) == "&Cancel"; }, 30000));
  gui::post_command(program.main(), IDCANCEL);
  GUI_REQUIRE(gui::wait_until([&] { return button_enabled(program, IDC_MAIN_GENERATE); }, 30000));
  GUI_CHECK(program.running());
  GUI_CHECK_EQ(status_text(program), "Error: The conversion was cancelled.");
  GUI_CHECK(gui::read_file(program.path("out.cfg"), &kept) && kept == "old\r\n");

  // The close box during a long sort stops it and closes the window at once.
  program.click(IDC_MAIN_GENERATE);
  GUI_REQUIRE(gui::wait_until([&] { return program.text(IDC_MAIN_CLOSE) == "&Cancel"; }, 30000));
  gui::post_syscommand(program.main(), SC_CLOSE);
  GUI_REQUIRE(program.wait_exit(30000));
  GUI_CHECK(gui::read_file(program.path("out.cfg"), &kept) && kept == "old\r\n");
}

GUI_TEST(failed_run_shows_an_error_icon) {
  Program program;
  GUI_REQUIRE(gui::write_file(program.path("clean.cfg"), "seta r_mode 4\r\n"));
  GUI_REQUIRE(program.start(" missing.cfg out.cfg"));
  GUI_CHECK(!status_icon_shown(program));
  GUI_CHECK_EQ(status_text(program), "");
  GUI_CHECK(program.generate());
  GUI_CHECK(status_icon_shown(program));
  GUI_CHECK_EQ(status_text(program), "Error: Can't open for read.");
  GUI_CHECK(!button_enabled(program, IDC_MAIN_DETAILS));
  GUI_CHECK(!IsWindowVisible(GetDlgItem(program.main(), IDC_MAIN_OPEN_FOLDER)));
  // The next run that succeeds clears it, and offers the written file's folder.
  program.set_text(IDC_MAIN_READ_FROM, "clean.cfg");
  GUI_CHECK(program.generate());
  GUI_CHECK(!status_icon_shown(program));
  GUI_CHECK(IsWindowVisible(GetDlgItem(program.main(), IDC_MAIN_OPEN_FOLDER)));
  GUI_CHECK(button_enabled(program, IDC_MAIN_OPEN_FOLDER));
  GUI_CHECK_EQ(status_text(program), "Done. Success!");
}

GUI_TEST(details_lists_the_lines_not_kept) {
  // The same lines as ordwell-cli --report prints for the same file.
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_report_notes.txt"), &expected));
  std::string report;
  for (char c : expected) report += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Program program;
  GUI_REQUIRE(copy_fixture(program, "notes.cfg"));
  GUI_REQUIRE(program.start(" notes.cfg out.cfg"));
  GUI_CHECK(!button_enabled(program, IDC_MAIN_DETAILS));
  GUI_CHECK(program.generate());
  GUI_CHECK(button_enabled(program, IDC_MAIN_DETAILS));
  GUI_CHECK(gui::contains(status_text(program), " lines not kept as written (first: line 1)"));
  program.post_click(IDC_MAIN_DETAILS);
  HWND details = program.wait_window("Lines not kept as written");
  GUI_REQUIRE(details != nullptr);
  GUI_CHECK(gui::wait_idle(details));
  GUI_CHECK_EQ(gui::item_text(details, IDC_DETAILS_TEXT), report);
  // Escape closes it, as Close does.
  gui::press_key_on(gui::focused_control(details), VK_ESCAPE);
  GUI_CHECK(gui::wait_window_gone(details));
  GUI_CHECK(IsWindowEnabled(program.main()));
}

GUI_TEST(alt_letters_reach_the_path_fields) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND main = program.main();
  const struct {
    char letter;
    int field;
  } keys[] = {{'W', IDC_MAIN_WRITE_TO}, {'R', IDC_MAIN_READ_FROM}, {'W', IDC_MAIN_WRITE_TO}};
  for (const auto& key : keys) {
    HWND target = gui::focused_control(main);
    GUI_REQUIRE(target != nullptr);
    const LPARAM alt = 1 | (1 << 29);
    PostMessageA(target, WM_SYSKEYDOWN, static_cast<WPARAM>(key.letter), alt);
    PostMessageA(target, WM_SYSCHAR, static_cast<WPARAM>(key.letter + ('a' - 'A')), alt);
    PostMessageA(target, WM_SYSKEYUP, static_cast<WPARAM>(key.letter), alt | static_cast<LPARAM>(0xC0000000u));
    GUI_CHECK(gui::wait_until([&] {
      gui::nudge(main);
      return gui::focused_control(main) == GetDlgItem(main, key.field);
    }));
  }
}

GUI_TEST(window_resizes_with_its_fields_and_log) {
  Program program;
  GUI_REQUIRE(program.start());
  HWND main = program.main();
  RECT frame;
  GetWindowRect(main, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const RECT log = client_rect_of(main, IDC_MAIN_LOG);
  const RECT read_from = client_rect_of(main, IDC_MAIN_READ_FROM);
  const RECT browse = client_rect_of(main, IDC_MAIN_BROWSE_IN);
  const RECT about = client_rect_of(main, IDC_MAIN_ABOUT);
  const RECT close = client_rect_of(main, IDC_MAIN_CLOSE);
  const RECT details = client_rect_of(main, IDC_MAIN_DETAILS);

  const int dx = 300, dy = 150;
  SetWindowPos(main, nullptr, 0, 0, width + dx, height + dy, SWP_NOMOVE | SWP_NOZORDER);
  GUI_CHECK(gui::wait_idle(main));
  auto moved = [&](int id, const RECT& before, int left, int top, int grow_x, int grow_y) {
    const RECT now = client_rect_of(main, id);
    gui::note("control " + std::to_string(id));
    GUI_CHECK_EQ(now.left - before.left, left);
    GUI_CHECK_EQ(now.top - before.top, top);
    GUI_CHECK_EQ((now.right - now.left) - (before.right - before.left), grow_x);
    GUI_CHECK_EQ((now.bottom - now.top) - (before.bottom - before.top), grow_y);
  };
  moved(IDC_MAIN_LOG, log, 0, 0, dx, dy);
  moved(IDC_MAIN_READ_FROM, read_from, 0, 0, dx, 0);
  moved(IDC_MAIN_BROWSE_IN, browse, dx, 0, 0, 0);
  moved(IDC_MAIN_ABOUT, about, dx * 2 / 3, dy, 0, 0);
  moved(IDC_MAIN_CLOSE, close, dx, dy, 0, 0);
  moved(IDC_MAIN_DETAILS, details, dx, dy, 0, 0);

  // Today's size is the smallest it gets.
  SetWindowPos(main, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
  GUI_CHECK(gui::wait_idle(main));
  GetWindowRect(main, &frame);
  GUI_CHECK_EQ(frame.right - frame.left, width);
  GUI_CHECK_EQ(frame.bottom - frame.top, height);
  moved(IDC_MAIN_LOG, log, 0, 0, 0, 0);
}

GUI_TEST(long_paths_reach_the_run_whole) {
  // A folder whose path is 246 characters long: "<dir>\autoexec.cfg" is
  // then 259, so a field cut there names another file than the one typed.
  constexpr std::size_t kFolderLength = 246;
  Program program;
  std::string dir = program.dir() + "\\";
  GUI_REQUIRE(dir.size() < kFolderLength);
  dir += std::string(kFolderLength - dir.size(), 'd');
  GUI_REQUIRE(gui::make_directory(dir));
  std::string config;
  GUI_REQUIRE(gui::read_file(gui::fixture("q3config.cfg"), &config));
  std::string expected;
  GUI_REQUIRE(gui::read_file(gui::fixture("expected_q3config.cfg"), &expected));
  const std::string input = dir + "\\quake3_config.cfg";
  const std::string output = dir + "\\autoexec.cfg.new";
  const std::string other = dir + "\\autoexec.cfg";
  const std::string other_bytes = "seta keep_me 1\r\n";
  GUI_REQUIRE(gui::write_file(input, config));
  GUI_REQUIRE(gui::write_file(other, other_bytes));
  GUI_REQUIRE(program.start(" \"" + input + "\" \"" + output + "\""));
  GUI_CHECK_EQ(program.text(IDC_MAIN_READ_FROM), input);
  GUI_CHECK_EQ(program.text(IDC_MAIN_WRITE_TO), output);
  GUI_CHECK(program.generate());
  std::string written;
  GUI_CHECK(gui::read_file(output, &written));
  GUI_CHECK_EQ(written, expected);
  std::string kept;
  GUI_CHECK(gui::read_file(other, &kept));
  GUI_CHECK_EQ(kept, other_bytes);
  GUI_CHECK(gui::contains(log_text(program), "Closing files...Done. Success!\r\n"));
}

GUI_TEST(program_as_input_is_refused) {
  // A program picked as Read From is no config: nothing is written, and
  // the run fails as ordwell-cli's does.
  Program program;
  GUI_REQUIRE(program.start(" \"" + program.exe() + "\" out.cfg"));
  GUI_CHECK(program.generate());
  GUI_CHECK(!gui::file_exists(program.path("out.cfg")));
  GUI_CHECK(status_icon_shown(program));
  GUI_CHECK(gui::contains(status_text(program), "Error: Not a text config"));
  GUI_CHECK(gui::contains(log_text(program), "  " + program.exe() + ": Binary data\r\n"));
  GUI_CHECK(log_text(program).find("Success") == std::string::npos);
}

namespace {

// Runs a console program to its end with its standard error going to a
// file in dir; returns its exit code (-1 when it did not start or end).
long long run_console(const std::string& command_line, const std::string& dir,
                      std::string* error_text) {
  const std::string log = dir + "\\console-errors.txt";
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE file = CreateFileW(gui::wide(log).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  STARTUPINFOW startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = file;
  startup.hStdError = file;
  PROCESS_INFORMATION info;
  ZeroMemory(&info, sizeof info);
  std::wstring line = gui::wide(command_line);
  const BOOL started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                      nullptr, gui::wide(dir).c_str(), &startup, &info);
  CloseHandle(file);
  if (!started) return -1;
  CloseHandle(info.hThread);
  const bool ended = WaitForSingleObject(info.hProcess, gui::kStartWaitMs) == WAIT_OBJECT_0;
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  if (!ended) TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hProcess);
  gui::read_file(log, error_text);
  return ended ? static_cast<long long>(code) : -1;
}

// Sets an environment variable of the driver (which the programs it starts
// inherit) for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::string& value) : name_(name) {
    wchar_t old[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(name, old, MAX_PATH);
    had_ = length > 0 && length < MAX_PATH;
    if (had_) old_.assign(old, length);
    SetEnvironmentVariableW(name, gui::wide(value).c_str());
  }
  ~ScopedVariable() { SetEnvironmentVariableW(name_, had_ ? old_.c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  bool had_ = false;
  std::wstring old_;
};

}  // namespace

GUI_TEST(options_go_to_appdata_when_the_program_folder_takes_no_files) {
  // The session keeps a copy of both programs in a folder that takes no
  // files (as Program Files for a player): the window saves its options
  // under %APPDATA%\Ordwell\, reads them from there next time, and
  // ordwell-cli.exe beside it reads the same file.
  const std::string locked = gui::fixture("locked");
  if (!gui::file_exists(locked + "\\ordwell.exe") || !gui::file_exists(locked + "\\ordwell-cli.exe")) {
    GUI_SKIP("no folder that takes no files (the session needs chattr)");
  }
  Program scratch;  // only its fresh folder: %APPDATA% and the CLI's files
  const std::string appdata = scratch.path("appdata");
  GUI_REQUIRE(gui::make_directory(appdata));
  ScopedVariable variable(L"APPDATA", appdata);
  const std::string options = appdata + "\\Ordwell\\cfg_options.txt";

  Program program;
  program.run_from(locked + "\\ordwell.exe");
  GUI_REQUIRE(program.start());
  GUI_CHECK_EQ(log_text(program), std::string(kBanner) + kNoOptions + "  " + options + "\r\n");
  GUI_REQUIRE(change_columns(program, "29"));
  close_program(program);
  // No box: the file was saved, where the log said.
  std::string saved;
  GUI_REQUIRE(gui::read_file(options, &saved));
  GUI_CHECK(gui::contains(saved, "blanks_sets = 29 \r\n"));
  GUI_CHECK(!gui::file_exists(locked + "\\cfg_options.txt"));

  GUI_REQUIRE(program.start());
  GUI_CHECK_EQ(log_text(program), std::string(kBanner) + kOptionsLoaded + "\r\n  " + options);
  close_program(program);

  GUI_REQUIRE(gui::write_file(scratch.path("in.cfg"), "seta r_mode 4\r\n"));
  std::string said;
  GUI_CHECK_EQ(run_console("\"" + locked + "\\ordwell-cli.exe\" -o out.cfg in.cfg", scratch.dir(), &said),
               0);
  GUI_CHECK(gui::contains(said, "Options file '" + options + "' successfully loaded."));
  GUI_CHECK(gui::file_exists(scratch.path("out.cfg")));
}
