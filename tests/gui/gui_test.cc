/*
 * Backs the GUI test driver: cases land in a registry through register_test, checks count failures
 * that the driver drains with take_failures after each case, and helpers find, wait on, read and
 * drive windows of another process with Win32 messages. Program copies the executable named
 * through set_environment into a fresh temporary folder, starts it there, keeps its process handle
 * and main window, and on destruction kills it and deletes the folder. Waits poll through
 * wait_until, and several of them nudge the target between polls. File helpers take UTF-8 paths
 * and convert them to wide ones, and check_template compares a dialog's children with a table of
 * expected controls in dialog units.
 */
#include "tests/gui/gui_test.h"

#include <cstdio>
#include <vector>

#include "platform/utf16_win32.h"
#include "resources/resource.h"
#include "tests/gui/gui_registry.h"

namespace gui {

// ---- registry and checks -------------------------------------------------

std::vector<TestCase>& registered_tests() {
  // A function-local static is built on first use, so register_test works even when called from
  // another file's static initialization, whatever the order of files.
  static std::vector<TestCase> tests;
  return tests;
}

int register_test(const char* name, TestFunction function) {
  // Cases keep call order, which is the order the driver lists and runs them; a duplicate name is
  // stored again.
  registered_tests().push_back({name, function});
  return 0;
}

namespace {
// Shared by every check in this file; it counts failures since the last take_failures.
int g_failures = 0;
std::string g_program;
std::string g_fixtures;
}  // namespace

int take_failures() {
  // Reading and resetting together gives each case a count that starts at zero.
  int count = g_failures;
  g_failures = 0;
  return count;
}

void set_environment(const std::string& program, const std::string& fixtures) {
  g_program = program;
  g_fixtures = fixtures;
}

bool check(bool ok, const char* what, const char* file, int line) {
  if (!ok) {
    ++g_failures;
    std::printf("  %s:%d: check failed: %s\n", file, line, what);
    std::fflush(stdout);
  }
  // Only a failure prints; ok is returned so a caller can branch on it.
  return ok;
}

namespace {
// A window of the two texts around their first difference, escaped.
std::string excerpt(const std::string& text, std::size_t at) {
  constexpr std::size_t kContext = 60;
  // Example: at 100 gives from 40 and bytes 40 to 159, with a leading "..." and a trailing one
  // when the text goes past 160; at 10 gives from 0 and no leading dots.
  std::size_t from = at > kContext ? at - kContext : 0;
  std::string part = text.substr(from, 2 * kContext);
  return (from > 0 ? "..." : "") + escape(part) + (from + 2 * kContext < text.size() ? "..." : "");
}
}  // namespace

bool check_eq(const std::string& actual, const std::string& expected, const char* what,
              const char* file, int line) {
  if (actual == expected) return true;
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  ++g_failures;
  std::printf("  %s:%d: check failed: %s\n    first difference at byte %zu (sizes %zu, %zu)\n"
              "    actual:   \"%s\"\n    expected: \"%s\"\n",
              file, line, what, at, actual.size(), expected.size(), excerpt(actual, at).c_str(),
              excerpt(expected, at).c_str());
  std::fflush(stdout);
  return false;
}

bool check_eq(long long actual, long long expected, const char* what, const char* file,
              int line) {
  if (actual == expected) return true;
  ++g_failures;
  std::printf("  %s:%d: check failed: %s\n    actual: %lld, expected: %lld\n", file, line, what,
              actual, expected);
  std::fflush(stdout);
  return false;
}

void note(const std::string& message) {
  std::printf("  note: %s\n", message.c_str());
  std::fflush(stdout);
}

void skip(const std::string& reason) {
  // The TestSkip is caught by the driver, which reports SKIP only when no failure was recorded
  // before it.
  note("skipped: " + reason);
  throw TestSkip{};
}

bool contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return true;
  // A miss is only noted, not counted; the caller must pass the result to a check for it to fail
  // the case.
  note("missing: \"" + escape(part) + "\"");
  return false;
}

const std::string& program_under_test() { return g_program; }
const std::string& fixture_dir() { return g_fixtures; }
// Joined with a backslash, since the fixture directory is a Windows path.
std::string fixture(const char* name) { return g_fixtures + "\\" + name; }

// ---- windows -------------------------------------------------------------

bool wait_until(const std::function<bool()>& cond, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (cond()) return true;
    // Unsigned subtraction stays correct when the tick count wraps, and the condition is tried
    // once before the time is checked, so a zero timeout still tests it once.
    if (GetTickCount() - start >= timeout_ms) return false;
    Sleep(kPollMs);
  }
}

namespace {
struct FindRequest {
  DWORD pid;
  const char* caption;
  HWND found;
};

BOOL CALLBACK find_top_level(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<FindRequest*>(param);
  DWORD owner_pid = 0;
  GetWindowThreadProcessId(window, &owner_pid);
  // Only top-level windows of the given process are considered; returning FALSE ends the
  // enumeration at the first match.
  if (owner_pid != request->pid) return TRUE;
  if (window_text(window) != request->caption) return TRUE;
  request->found = window;
  return FALSE;
}
}  // namespace

HWND find_window(DWORD pid, const char* caption) {
  FindRequest request{pid, caption, nullptr};
  EnumWindows(find_top_level, reinterpret_cast<LPARAM>(&request));
  return request.found;
}

HWND wait_for_window(DWORD pid, const char* caption, DWORD timeout_ms) {
  HWND found = nullptr;
  wait_until([&] {
    found = find_window(pid, caption);
    // The window must also be visible before it counts as found.
    return found != nullptr && IsWindowVisible(found);
  }, timeout_ms);
  // The window must then answer a message within the same timeout, so the whole wait can last up
  // to twice timeout_ms; a window that does not answer yields nullptr.
  if (found != nullptr && !wait_idle(found, timeout_ms)) return nullptr;
  return found;
}

namespace {
struct OtherRequest {
  DWORD pid;
  HWND except;
  HWND found;
};

BOOL CALLBACK find_other(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<OtherRequest*>(param);
  DWORD owner_pid = 0;
  GetWindowThreadProcessId(window, &owner_pid);
  // Any visible top-level window of the process other than except matches, whatever its caption.
  if (owner_pid != request->pid || window == request->except || !IsWindowVisible(window)) {
    return TRUE;
  }
  request->found = window;
  return FALSE;
}
}  // namespace

HWND wait_for_other_window(DWORD pid, HWND except, DWORD timeout_ms) {
  OtherRequest request{pid, except, nullptr};
  wait_until([&] {
    // Cleared on each poll because the callback sets found only on a match.
    request.found = nullptr;
    EnumWindows(find_other, reinterpret_cast<LPARAM>(&request));
    return request.found != nullptr;
  }, timeout_ms);
  if (request.found != nullptr && !wait_idle(request.found, timeout_ms)) return nullptr;
  return request.found;
}

namespace {
// Long enough for a busy program to answer, short against the waits.
constexpr DWORD kNudgeMs = 200;
}  // namespace

// The result is ignored: the point is to wait briefly for the window to handle a message.
void nudge(HWND window) { wait_idle(window, kNudgeMs); }

bool wait_window_gone(HWND window, DWORD timeout_ms) {
  return wait_until([&] {
    // IsWindow is checked again after the nudge, so a window destroyed during it counts as gone.
    if (IsWindow(window)) nudge(window);
    return !IsWindow(window);
  }, timeout_ms);
}

bool wait_idle(HWND window, DWORD timeout_ms) {
  DWORD_PTR result = 0;
  // WM_NULL does nothing, so success only means the window's thread handled a message within the
  // timeout; a timeout or an invalid window gives false.
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeout_ms, &result) != 0;
}

std::string window_text(HWND window) {
  // Wide across processes: every character arrives, whatever the code page.
  LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // The length is in characters; two extra cover the terminator, and got, which excludes it,
  // bounds the converted text.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 2, L'\0');
  LRESULT got = SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  return ordwell::to_utf8(std::wstring_view(buffer.data(), static_cast<std::size_t>(got)));
}

std::string item_text(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A placeholder text makes a comparison on a missing control fail with a readable value.
  return control != nullptr ? window_text(control) : std::string("<no control>");
}

void set_item_text(HWND dialog, int id, const std::string& text) {
  const std::wstring wide = ordwell::to_utf16(text);
  SendDlgItemMessageW(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void type_into(HWND field, const std::string& chars) {
  // One WM_CHAR per byte with a repeat count of 1; the unsigned char cast keeps bytes above 0x7F
  // from becoming negative values.
  for (char c : chars) SendMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 1);
}

int item_check(HWND dialog, int id) {
  return static_cast<int>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

void set_item_check(HWND dialog, int id, bool checked) {
  SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Sent, so it returns only once the dialog has handled the click; post_click_item posts instead
// and returns at once, which keeps the caller free when the handler runs a modal loop.
void click_item(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

void post_click_item(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

HWND focused_control(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  // Asks the GUI thread owning the window, since focus belongs to that other process's thread;
  // failure gives nullptr.
  if (!GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

void press_key_on(HWND target, WPARAM key) {
  PostMessageA(target, WM_KEYDOWN, key, 1);
  // For WM_KEYUP the lParam sets repeat count 1 with the previous-state and transition bits, as a
  // key release carries them.
  PostMessageA(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

std::vector<int> tab_walk(HWND dialog, std::size_t presses) {
  std::vector<int> ids;
  for (std::size_t i = 0; i < presses; ++i) {
    HWND before = focused_control(dialog);
    // Tab goes to the focused control, or to the dialog when nothing has focus.
    press_key_on(before != nullptr ? before : dialog, VK_TAB);
    HWND now = nullptr;
    const bool moved = wait_until([&] {
      nudge(dialog);
      now = focused_control(dialog);
      return now != nullptr && now != before;
    });
    // One entry per press: the id of the newly focused control, or 0 when focus did not move
    // before the default timeout; three presses might give {1001, 1002, 0}.
    ids.push_back(moved ? GetDlgCtrlID(now) : 0);
  }
  return ids;
}

// Posted with no control handle, so the caller does not wait for the command to be handled.
void post_command(HWND dialog, WPARAM command) { PostMessageA(dialog, WM_COMMAND, command, 0); }

bool send_command(HWND window, WPARAM command, DWORD timeout_ms) {
  DWORD_PTR result = 0;
  // Unlike post_command, this waits up to timeout_ms for the handler and reports whether it
  // finished.
  return SendMessageTimeoutA(window, WM_COMMAND, command, 0, SMTO_NORMAL, timeout_ms, &result) != 0;
}

void post_syscommand(HWND window, WPARAM code) { PostMessageA(window, WM_SYSCOMMAND, code, 0); }

bool grab_screen(const RECT& area, std::string* rgb) {
  // A Linux program started from a Windows one runs natively under Wine;
  // it sees Unix paths, so the result goes to a file under /tmp.
  char name[64];
  // The process id in the name keeps two drivers running at once from sharing a file.
  std::snprintf(name, sizeof name, "/tmp/ordwell-gui-grab-%lu.rgb",
                static_cast<unsigned long>(GetCurrentProcessId()));
  const long width = area.right - area.left;
  const long height = area.bottom - area.top;
  // The Windows view of the same file through the Z: drive, with slashes turned into backslashes.
  std::string windows_name = std::string("Z:") + name;
  for (char& c : windows_name) {
    if (c == '/') c = '\\';
  }
  // Removing a leftover first keeps an old picture of the right size from passing the check below.
  DeleteFileA(windows_name.c_str());
  char line[256];
  // The crop is saved as raw 8-bit RGB, three bytes per pixel.
  std::snprintf(line, sizeof line, "/usr/bin/import -window root -crop %ldx%ld+%ld+%ld -depth 8 rgb:%s",
                width, height, area.left, area.top, name);
  STARTUPINFOA startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info;
  ZeroMemory(&info, sizeof info);
  if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    note("could not start import: error " + std::to_string(GetLastError()));
    return false;
  }
  // Both handles are closed at once, since the wait below goes by the file and not the process.
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  // The handle of a Linux process does not tell when it has ended: wait for
  // the whole picture to be in the file instead.
  const std::size_t expected = static_cast<std::size_t>(width * height * 3);
  // A half-written file fails the size check and is read again; example: a 100 by 50 area needs
  // 15000 bytes.
  bool ok = wait_until([&] { return read_file(windows_name, rgb) && rgb->size() == expected; });
  DeleteFileA(windows_name.c_str());
  return ok;
}

// One line per direct child, in child order: id, class and escaped text.
std::string describe_children(HWND window) {
  std::string out;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char class_name[128] = "";
    GetClassNameA(child, class_name, sizeof class_name);
    out += std::to_string(GetDlgCtrlID(child)) + " " + class_name + " '" +
           escape(window_text(child)) + "'\n";
  }
  return out;
}

// ---- files -----------------------------------------------------------------

std::wstring wide(const std::string& text) { return ordwell::to_utf16(text); }

bool read_file(const std::string& path, std::string* bytes) {
  std::FILE* file = _wfopen(wide(path).c_str(), L"rb");
  if (file == nullptr) return false;
  // Cleared only after opening succeeds, so a missing file leaves the caller's bytes as they were;
  // a read error ends the loop like end of file.
  bytes->clear();
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, got);
  std::fclose(file);
  return true;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::FILE* file = _wfopen(wide(path).c_str(), L"wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Fails on a short write or when closing fails.
  return std::fclose(file) == 0 && ok;
}

bool file_exists(const std::string& path) {
  return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool make_directory(const std::string& path) {
  // Fails when the directory already exists, which Program relies on to find an unused name.
  return CreateDirectoryW(wide(path).c_str(), nullptr) != 0;
}

bool set_read_only(const std::string& path, bool read_only) {
  DWORD attributes = GetFileAttributesW(wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  attributes = read_only ? (attributes | FILE_ATTRIBUTE_READONLY)
                         : (attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  // Clearing the only attribute leaves none, and FILE_ATTRIBUTE_NORMAL is the value that stands
  // for that.
  if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesW(wide(path).c_str(), attributes) != 0;
}

// Example: a quote, a newline and byte 0xE9 come out as \", \n and \xE9; a multi-byte UTF-8 letter
// appears as one escape per byte.
std::string escape(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// ---- the program under test ----------------------------------------------------

namespace {
// Grows with each Program, so folder names within one driver process differ.
int g_program_count = 0;

void remove_directory(const std::string& dir) {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(wide(dir + "\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = ordwell::to_utf8(entry.cFileName);
      // The entries for the folder itself and its parent must be skipped, or the recursion would
      // climb out of dir.
      if (name == "." || name == "..") continue;
      std::string path = dir + "\\" + name;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        remove_directory(path);
      } else {
        // Read-only is cleared first so the delete is not refused; failures are ignored.
        set_read_only(path, false);
        DeleteFileW(wide(path).c_str());
      }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryW(wide(dir).c_str());
}
}  // namespace

Program::Program(const std::string& folder) {
  wchar_t temp[MAX_PATH];
  DWORD length = GetTempPathW(MAX_PATH, temp);
  std::string base = ordwell::to_utf8(std::wstring_view(temp, length));
  if (!base.empty() && base.back() == '\\') base.pop_back();
  // Up to 100 names are tried; if all fail, top_ keeps the last one and the later steps report
  // their own failures.
  for (int attempt = 0; attempt < 100; ++attempt) {
    top_ = base + "\\ordwell-gui-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(++g_program_count);
    if (make_directory(top_)) break;
  }
  // dir_ is where the copy lives and runs; cleanup always removes top_, which holds it.
  dir_ = top_;
  if (!folder.empty()) {
    dir_ += "\\" + folder;
    if (!make_directory(dir_)) note("could not make " + dir_);
  }
  exe_ = dir_ + "\\ordwell.exe";
  if (!CopyFileW(wide(program_under_test()).c_str(), wide(exe_).c_str(), FALSE)) {
    note("could not copy " + program_under_test() + " to " + exe_);
  }
}

Program::~Program() {
  // The process is stopped first, so its executable can be deleted with the folder.
  kill();
  remove_directory(top_);
}

std::string Program::path(const char* name) const { return dir_ + "\\" + name; }

bool Program::start(const std::string& arguments) {
  // Arguments are appended as given, so they must begin with a space: start(" a.txt") runs
  // "\"...\\ordwell.exe\" a.txt".
  return start_raw("\"" + exe_ + "\"" + arguments);
}

bool Program::start_raw(const std::string& command_line) {
  // Any earlier process is ended first, so one Program holds one process at a time.
  kill();
  STARTUPINFOW startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  std::wstring desktop_name = wide(desktop);
  // An empty desktop leaves the default; desktop_name outlives the CreateProcessW call that reads
  // it.
  if (!desktop.empty()) startup.lpDesktop = &desktop_name[0];
  PROCESS_INFORMATION info;
  ZeroMemory(&info, sizeof info);
  // Wide, so that the program gets the line exactly, whatever its letters.
  std::wstring line = wide(command_line);
  // Wine now and then refuses to start a program copied a moment before
  // (seen once in a fresh session); a second try after a pause starts it.
  bool started = false;
  for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
    if (attempt > 0) Sleep(kStartRetryMs);
    // The line is passed as a writable buffer, and the working directory is dir_, so relative
    // paths resolve beside the copy.
    started = CreateProcessW(wide(exe_).c_str(), &line[0], nullptr, nullptr, FALSE, 0,
                             nullptr, wide(dir_).c_str(), &startup, &info) != FALSE;
    if (!started) note("CreateProcess failed for " + exe_ + " (error " + std::to_string(GetLastError()) + ")");
  }
  if (!started) return false;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  pid_ = info.dwProcessId;
  // Success needs the main window visible and answering, not just a started process.
  main_ = wait_for_window(pid_, kMainCaption, kStartWaitMs);
  if (main_ == nullptr) note("the main window did not appear");
  return main_ != nullptr;
}

bool Program::generate(DWORD timeout_ms) {
  // The click returns once the run has started: Generate is disabled until
  // its end.
  click(IDC_MAIN_GENERATE);
  HWND button = GetDlgItem(main_, IDC_MAIN_GENERATE);
  // False when Generate is not enabled again within timeout_ms.
  return wait_until([&] { return IsWindowEnabled(button) != FALSE; }, timeout_ms);
}

bool Program::running() const {
  // A zero-length wait only asks whether the process has ended.
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

HWND Program::wait_window(const char* caption, DWORD timeout_ms) const {
  HWND found = nullptr;
  wait_until([&] {
    found = find_window(pid_, caption);
    if (found != nullptr && IsWindowVisible(found)) return true;
    // The main window is nudged between polls.
    nudge(main_);
    return false;
  }, timeout_ms);
  if (found != nullptr && !wait_idle(found, timeout_ms)) return nullptr;
  return found;
}

bool Program::wait_exit(DWORD timeout_ms) {
  if (process_ == nullptr) return true;
  wait_until([&] {
    if (!running()) return true;
    nudge(main_);
    return false;
  }, timeout_ms);
  // Decided by the process state itself, so an exit right at the timeout still counts.
  return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
}

DWORD Program::exit_code() const {
  // STILL_ACTIVE is reported both when no process exists and while it runs.
  DWORD code = STILL_ACTIVE;
  if (process_ != nullptr) GetExitCodeProcess(process_, &code);
  return code;
}

void Program::kill() {
  if (process_ == nullptr) return;
  if (running()) {
    // Ends with exit code 1 and waits up to kWaitMs for it to finish.
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kWaitMs);
  }
  CloseHandle(process_);
  process_ = nullptr;
  // main_ is cleared with the handle; pid_ keeps its old value.
  main_ = nullptr;
}

// ---- templates -------------------------------------------------------------

void check_template(HWND dialog, int width_units, int height_units,
                    const TemplateControl* controls, std::size_t count) {
  RECT client;
  GetClientRect(dialog, &client);
  GUI_CHECK(client.right > 0 && client.bottom > 0);
  // Pixels per dialog unit come from the client size: 300 pixels over 150 units gives 2, so a left
  // edge at 41 pixels rounds to 21 units, which close_to accepts for an expected 20 to 22.
  const double unit_x = client.right / static_cast<double>(width_units);
  const double unit_y = client.bottom / static_cast<double>(height_units);
  auto units = [](LONG pixels, double unit) {
    return static_cast<long long>(pixels / unit + 0.5);
  };
  auto close_to = [](long long actual, int expected) {
    return actual >= expected - 1 && actual <= expected + 1;
  };
  // Children are matched to the table in child order, and the counts must agree: too few aborts at
  // the require, too many fails the final check.
  HWND child = GetWindow(dialog, GW_CHILD);
  for (std::size_t i = 0; i < count; ++i) {
    const TemplateControl& want = controls[i];
    GUI_REQUIRE(child != nullptr);
    // Names the control so the failures that follow can be traced to it.
    note("control " + std::to_string(i + 1) + ", id " +
              std::to_string(want.id));
    // The short cast makes a 16-bit id of 0xFFFF read as -1.
    GUI_CHECK_EQ(static_cast<short>(GetDlgCtrlID(child)), want.id);
    char class_name[64] = "";
    GetClassNameA(child, class_name, sizeof class_name);
    GUI_CHECK_EQ(std::string(class_name), want.class_name);
    if (want.text != nullptr) GUI_CHECK_EQ(window_text(child), want.text);
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    // A control meant to be hidden names WS_VISIBLE among its not_style.
    const LONG must = WS_CHILD | (want.not_style & WS_VISIBLE ? 0 : WS_VISIBLE) | want.style;
    if (std::string(class_name) == "Edit") {
      GUI_CHECK_EQ(style & must, must);
      // A bordered edit may get a sunken edge in place of its border.
      GUI_CHECK((style & WS_BORDER) != 0 ||
                (GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0);
    } else {
      // Buttons and statics: the kind is a value in the low bits.
      GUI_CHECK_EQ(style & 0x0F, want.style & 0x0F);
      // The low four bits are compared above as a value, so only the bits above them are tested as
      // flags.
      GUI_CHECK_EQ(style & must & ~0x0FL, must & ~0x0FL);
    }
    GUI_CHECK_EQ(style & want.not_style, 0);
    RECT r;
    GetWindowRect(child, &r);
    // Converts the screen rectangle to the dialog's client coordinates, which the unit sizes are
    // based on.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    GUI_CHECK(close_to(units(r.left, unit_x), want.x));
    GUI_CHECK(close_to(units(r.top, unit_y), want.y));
    if (want.width != 0) {  // 0: sized by its content (an icon)
      GUI_CHECK(close_to(units(r.right - r.left, unit_x), want.width));
      GUI_CHECK(close_to(units(r.bottom - r.top, unit_y), want.height));
    }
    child = GetWindow(child, GW_HWNDNEXT);
  }
  GUI_CHECK(child == nullptr);
}

}  // namespace gui
