// A small harness for driving ordwell.exe from a second Win32 program.
//
// Each case is a function registered with GUI_TEST(name). The driver
// (gui_main.cc) runs the cases named on its command line, or all of them;
// every case gets its own copy of ordwell.exe in a fresh temporary
// directory (class Program) and is checked only through window messages and
// the files it leaves behind.
//
// Rules for writing cases:
//  - Send (click, set_text, text) only what returns at once. A click that
//    opens a modal window (a chooser, Options, About) must be posted with
//    post_click, because a sent click would wait inside the modal loop.
//  - Every wait is bounded: the helpers take a timeout in milliseconds and
//    report whether the condition was met. kWaitMs suits almost every case.
//  - GUI_CHECK/GUI_CHECK_EQ record a failure and go on; GUI_REQUIRE ends the
//    case at once. GUI_SKIP ends it as skipped, for what cannot be checked
//    where it runs; a failure recorded before still fails it. Program's destructor kills a program still running and
//    removes its directory, so a case may simply return or fail.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/version.h"

namespace gui {

// Bounds of the waits, in milliseconds.
constexpr DWORD kWaitMs = 10000;      // a window to appear or go, a file to be written
constexpr DWORD kStartWaitMs = 20000;  // the first window of a freshly started program
constexpr int kStartAttempts = 3;       // CreateProcess tries before a case gives up
constexpr DWORD kStartRetryMs = 500;   // pause between those tries
constexpr DWORD kPollMs = 20;          // poll interval inside the waits

// ---- registry and checks -------------------------------------------------

using TestFunction = void (*)();
int register_test(const char* name, TestFunction function);

#define GUI_TEST(name)                                                         \
  static void gui_case_##name();                                               \
  static const int gui_registered_##name = ::gui::register_test(#name, gui_case_##name); \
  static void gui_case_##name()

struct TestAbort {};
struct TestSkip {};

// Notes why and ends the running case as skipped (throws TestSkip).
[[noreturn]] void skip(const std::string& reason);

// Record a failure (with file and line) and answer whether the check held.
bool check(bool ok, const char* what, const char* file, int line);
bool check_eq(const std::string& actual, const std::string& expected, const char* what,
              const char* file, int line);
bool check_eq(long long actual, long long expected, const char* what, const char* file,
              int line);
// Note a message under the running case (shown with its result).
void note(const std::string& message);
// Whether part occurs in text; notes the missing part when not.
bool contains(const std::string& text, const std::string& part);

#define GUI_CHECK(cond) ::gui::check((cond), #cond, __FILE__, __LINE__)
#define GUI_CHECK_EQ(actual, expected) \
  ::gui::check_eq((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)
#define GUI_REQUIRE(cond) \
  do { if (!::gui::check((cond), #cond, __FILE__, __LINE__)) throw ::gui::TestAbort{}; } while (0)
#define GUI_SKIP(reason) ::gui::skip(reason)

// ---- the environment the driver was started with --------------------------

// The ordwell.exe under test (a Windows path).
const std::string& program_under_test();
// The directory of input files and expected outputs that the test wrapper
// prepared (a Windows path without trailing backslash); see gui_main.cc.
const std::string& fixture_dir();
// fixture_dir() + "\\" + name.
std::string fixture(const char* name);

// ---- windows of any process ------------------------------------------------

// A top-level window of process `pid` with exactly this caption, waiting up
// to timeout_ms for it to appear; nullptr when none did.
HWND wait_for_window(DWORD pid, const char* caption, DWORD timeout_ms = kWaitMs);
// The same without waiting.
HWND find_window(DWORD pid, const char* caption);
// A visible top-level window of process `pid` other than `except`, whatever
// its caption (e.g. a system chooser), waiting up to timeout_ms.
HWND wait_for_other_window(DWORD pid, HWND except, DWORD timeout_ms = kWaitMs);
// Under Wine a modal loop that has gone idle does not always wake up for a
// message posted from another process; a sent message wakes it. So the
// waits for a window to go, or for a program's window to come or its
// process to end, keep nudging the window concerned with a sent WM_NULL.
void nudge(HWND window);
// Waits until the window no longer exists, nudging it meanwhile.
bool wait_window_gone(HWND window, DWORD timeout_ms = kWaitMs);
// Waits until the window's thread is back in its message loop (a sent
// WM_NULL returns). Sent messages go before posted ones, so a message
// posted just before may still be queued.
bool wait_idle(HWND window, DWORD timeout_ms = kWaitMs);
// Polls cond every kPollMs until it holds or timeout_ms has passed.
bool wait_until(const std::function<bool()>& cond, DWORD timeout_ms = kWaitMs);

std::string window_text(HWND window);                 // WM_GETTEXT, any length
std::string item_text(HWND dialog, int id);            // text of a dialog control
void set_item_text(HWND dialog, int id, const std::string& text);  // WM_SETTEXT
// Types the characters into an edit control, one sent WM_CHAR each, so the
// control has taken or refused every one when this returns.
void type_into(HWND field, const std::string& chars);
int item_check(HWND dialog, int id);                   // BM_GETCHECK
void set_item_check(HWND dialog, int id, bool checked);  // BM_SETCHECK
// Clicks a button and returns when its handler has returned (BM_CLICK).
// Never for buttons that open modal windows.
void click_item(HWND dialog, int id);
// Posts the click as a WM_COMMAND (code 0) from the control to the dialog;
// returns at once. For buttons that open modal windows.
void post_click_item(HWND dialog, int id);
// The control that has the keyboard focus in the window's thread.
HWND focused_control(HWND window);
// A key press as the keyboard delivers it: to target, through its
// dialog's message loop (so the dialog manager sees it).
void press_key_on(HWND target, WPARAM key);
// Presses Tab `presses` times on whatever has the focus and returns the id
// of the control focused after each press (0 when the focus did not move).
std::vector<int> tab_walk(HWND dialog, std::size_t presses);
// Posts WM_COMMAND with this exact command word (e.g. IDCANCEL for Escape).
void post_command(HWND dialog, WPARAM command);
// Sends WM_COMMAND and returns whether the window handled it in time. Only
// for commands that open no modal window.
bool send_command(HWND window, WPARAM command, DWORD timeout_ms = kWaitMs);
// Posts WM_SYSCOMMAND with this code (e.g. SC_CLOSE for the close box).
void post_syscommand(HWND window, WPARAM code);
// Reads the pixels of a screen area (screen coordinates) as they are shown,
// row by row, 3 bytes (red, green, blue) per pixel. Under Wine neither
// WM_GETICON nor the screen DC tells what another process shows, so this
// runs the X screen grabber (ImageMagick's import) on the display.
bool grab_screen(const RECT& area, std::string* rgb);
// One control of a dialog template, as the running dialog shows it.
struct TemplateControl {
  int id;                   // -1: no id (the system keeps 0xFFFF)
  const char* class_name;
  const char* text;         // nullptr: not checked
  int x, y, width, height;  // dialog units; width 0: size not checked
  LONG style;               // must be set besides WS_CHILD | WS_VISIBLE
  LONG not_style;           // must be clear; WS_VISIBLE here: hidden
};

// Compares the dialog's children, in order, with its template. The scale of
// dialog units comes from the client area (MapDialogRect does not work on
// another process's dialog); one unit of slack absorbs the rounding.
void check_template(HWND dialog, int width_units, int height_units,
                    const TemplateControl* controls, std::size_t count);
// Lists the child windows as "id class 'text'" lines, for diagnostics.
std::string describe_children(HWND window);

// ---- files -------------------------------------------------------------------
// Paths and texts are UTF-8 throughout; the helpers use the wide calls.

bool read_file(const std::string& path, std::string* bytes);
bool write_file(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);
bool make_directory(const std::string& path);
// A UTF-8 text in the UTF-16 form that wide calls take.
std::wstring wide(const std::string& text);
// Sets or clears the read-only attribute.
bool set_read_only(const std::string& path, bool read_only);
// Printable form of bytes for failure messages (\r, \n, \xNN).
std::string escape(const std::string& bytes);

// ---- the program under test ----------------------------------------------------

constexpr char kMainCaption[] = "Ordwell " ORDWELL_VERSION;

// One copy of ordwell.exe in a fresh directory of its own; the directory
// exists from construction on, so files can be put there before start().
// With a folder name (UTF-8) the program lies in a folder of that name
// inside the fresh directory.
class Program {
 public:
  explicit Program(const std::string& folder = "");
  ~Program();  // kills the process if it still runs, removes the directory
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::string& dir() const { return dir_; }   // no trailing backslash
  std::string path(const char* name) const;           // dir() + "\\" + name
  const std::string& exe() const { return exe_; }    // dir() + "\\ordwell.exe"
  // Before start: run this program instead of the copy in dir() (one that
  // has to stay where it is, such as in a folder that takes no files).
  void run_from(const std::string& exe) { exe_ = exe; }

  // Starts with the command line "\"<exe()>\"" followed by `arguments`
  // verbatim (so pass " in.cfg" with its leading separator), current
  // directory dir(). Returns false when the process or its main window did
  // not come up; after true, main() is ready for messages.
  bool start(const std::string& arguments = "");
  // Starts with exactly this command line.
  bool start_raw(const std::string& command_line);
  // Before start: run the program on this desktop (STARTUPINFO.lpDesktop).
  // The caller switches its own thread there (SetThreadDesktop) to see it.
  std::string desktop;

  HWND main() const { return main_; }
  DWORD pid() const { return pid_; }
  HANDLE process() const { return process_; }
  bool running() const;
  // Waits for the process to end, nudging the main window meanwhile; false
  // when it still runs after timeout_ms.
  bool wait_exit(DWORD timeout_ms = kWaitMs);
  DWORD exit_code() const;
  void kill();

  // Shorthands on the main window.
  std::string text(int id) const { return item_text(main_, id); }
  void set_text(int id, const std::string& value) { set_item_text(main_, id, value); }
  void click(int id) { click_item(main_, id); }
  void post_click(int id) { post_click_item(main_, id); }
  // Presses Generate and waits until the run on the program's worker
  // thread is over (the buttons are enabled again); false on a timeout.
  bool generate(DWORD timeout_ms = kWaitMs);
  // A top-level window of this program with the given caption, waiting up
  // to timeout_ms for it to appear (nudging the main window, whose thread
  // opens it) and to have been initialised; nullptr when none did.
  HWND wait_window(const char* caption, DWORD timeout_ms = kWaitMs) const;

 private:
  std::string top_;  // the fresh directory, removed at the end
  std::string dir_;
  std::string exe_;
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
  HWND main_ = nullptr;
};

}  // namespace gui
