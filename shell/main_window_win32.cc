#include "shell/main_window_win32.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "common/version.h"
#include "runs/config_run.h"
#include "options/options_file.h"
#include "options/options_place_win32.h"
#include "resources/resource.h"
#include "shell/command_line.h"
#include "shell/dialogs_win32.h"
#include "shell/file_chooser_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/notes_report.h"
#include "shell/notes_summary.h"
#include "shell/options_path_line.h"
#include "shell/options_store.h"
#include "shell/run_status.h"
#include "shell/save_error_box_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {

// The result with which Close and the close box end the dialog.
constexpr INT_PTR kCloseResult = IDC_MAIN_CLOSE;

constexpr char kStartBanner[] = "\r\nOrdwell " ORDWELL_VERSION
                                " by the Ordwell developers - https://ordwell.example.org/\r\n";
constexpr char kGenerating[] = "\r\n\r\nGenerating new config...\r\n";
constexpr char kSeparator[] =
    "----------------------------------------------------------------------\r\n";
static_assert(sizeof kSeparator - 1 == 70 + 2, "70 hyphens and a line end");

void read_command_line(HWND window) {
  const CommandLineArgs args = parse_command_line(command_line_utf8().c_str());
  if (args.has_input) set_item_text(window, IDC_MAIN_READ_FROM, args.input);
  if (args.has_output) set_item_text(window, IDC_MAIN_WRITE_TO, args.output);
}

// The buttons that a running Generate disables (Details goes with the
// status line, which a new run clears).
constexpr int kButtons[] = {IDC_MAIN_BROWSE_IN, IDC_MAIN_BROWSE_OUT, IDC_MAIN_GENERATE,
                            IDC_MAIN_OPTIONS,   IDC_MAIN_ABOUT,      IDC_MAIN_CLOSE};

// How each control follows the window's size: the fields and the log take
// the extra width, the log the extra height; the "..." buttons keep to the
// right edge, the status row and the buttons to the bottom, the four
// buttons spread evenly.
Anchor anchor_of(HWND control) {
  switch (GetDlgCtrlID(control)) {
    case IDC_MAIN_READ_FROM:
    case IDC_MAIN_WRITE_TO:
      return {0, 0, 1, 0};
    case IDC_MAIN_BROWSE_IN:
    case IDC_MAIN_BROWSE_OUT:
      return {1, 0, 0, 0};
    case IDC_MAIN_LOG:
      return {0, 0, 1, 1};
    case IDC_MAIN_STATUS_ICON:
    case IDC_MAIN_GENERATE:
      return {0, 1, 0, 0};
    case IDC_MAIN_STATUS:
      return {0, 1, 1, 0};
    case IDC_MAIN_DETAILS:
    case IDC_MAIN_OPEN_FOLDER:
    case IDC_MAIN_CLOSE:
      return {1, 1, 0, 0};
    case IDC_MAIN_OPTIONS:
      return {1.0 / 3, 1, 0, 0};
    case IDC_MAIN_ABOUT:
      return {2.0 / 3, 1, 0, 0};
    default: {
      // The group box around the paths grows with them; labels stay.
      wchar_t class_name[16] = L"";
      GetClassNameW(control, class_name, 16);
      const bool group_box = lstrcmpiW(class_name, L"Button") == 0 &&
                             (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
      return group_box ? Anchor{0, 0, 1, 0} : Anchor{};
    }
  }
}

void take_layout(AppState& app, HWND window) {
  RECT frame, client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  app.minimum_size = {frame.right - frame.left, frame.bottom - frame.top};
  app.initial_client = {client.right, client.bottom};
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    app.layout.push_back({child, {r.left, r.top, r.right - r.left, r.bottom - r.top},
                          anchor_of(child)});
  }
}

void lay_out(const AppState& app, int width, int height) {
  if (app.layout.empty()) return;
  const int extra_x = width - app.initial_client.cx;
  const int extra_y = height - app.initial_client.cy;
  HDWP positions = BeginDeferWindowPos(static_cast<int>(app.layout.size()));
  for (const LaidOutControl& item : app.layout) {
    const LayoutRect r = anchored(item.initial, extra_x, extra_y, item.anchor);
    if (positions != nullptr) {
      positions = DeferWindowPos(positions, item.control, nullptr, r.left, r.top, r.width,
                                 r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (positions != nullptr) EndDeferWindowPos(positions);
  // A group box paints only its frame, so the frame's old place inside a
  // wider box would stay on screen: the window and every control are
  // painted anew.
  RedrawWindow(app.main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// written: the file the run wrote, "" for none (Open folder then hides).
void show_status(HWND window, const RunStatus& status, const std::string& written) {
  ShowWindow(GetDlgItem(window, IDC_MAIN_STATUS_ICON), status.failed ? SW_SHOW : SW_HIDE);
  set_item_text(window, IDC_MAIN_STATUS, status.text);
  EnableWindow(GetDlgItem(window, IDC_MAIN_DETAILS), status.has_details ? TRUE : FALSE);
  ShowWindow(GetDlgItem(window, IDC_MAIN_OPEN_FOLDER), written.empty() ? SW_HIDE : SW_SHOW);
}

// The file a successful run wrote, by its full path: Write To as typed, or
// the derived "a_" name beside the input.
std::string written_path(const GenerateRun& run) {
  if (!run.result.success) return std::string();
  return full_path_utf8(run.output.empty() ? default_output_path(run.input) : run.output);
}

// Explorer opens the folder with the written file selected.
void open_folder(const AppState& app, HWND window) {
  if (app.last_written.empty()) return;
  const std::wstring arguments = L"/select,\"" + to_utf16(app.last_written) + L"\"";
  ShellExecuteW(window, nullptr, L"explorer.exe", arguments.c_str(), nullptr, SW_SHOWNORMAL);
}

void set_error_icon(HWND window) {
  const int size = GetSystemMetrics(SM_CXSMICON);
  HICON icon = static_cast<HICON>(
      // IDI_ERROR is an integer resource id, whichever character width.
      LoadImageW(nullptr, reinterpret_cast<LPCWSTR>(IDI_ERROR), IMAGE_ICON, size, size, LR_SHARED));
  SendDlgItemMessageW(window, IDC_MAIN_STATUS_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  ShowWindow(GetDlgItem(window, IDC_MAIN_STATUS_ICON), SW_HIDE);
}

void start_up(AppState& app, HWND window) {
  app.main_window = window;
  app.log.attach(window);
  set_error_icon(window);
  take_layout(app, window);
  app.log.append(kStartBanner);
  read_command_line(window);
  app.settings.options_path = options_path(module_path_utf8(app.instance));
  app.options_status = load_options(app.settings, app.log);
  app.log.append(
      options_path_line(app.options_status, full_path_utf8(app.settings.options_path)).c_str());
  app.settings_at_start = app.settings;
  // Files dropped on the open window go into Read From.
  DragAcceptFiles(window, TRUE);
}

void set_buttons_enabled(HWND window, bool enabled) {
  for (int id : kButtons) {
    if (id != IDC_MAIN_GENERATE) EnableWindow(GetDlgItem(window, id), enabled ? TRUE : FALSE);
  }
  // Generate last: once it is enabled, every button is (what a watcher of
  // the window waits for to know the run is over).
  EnableWindow(GetDlgItem(window, IDC_MAIN_GENERATE), enabled ? TRUE : FALSE);
}

void generate(AppState& app, HWND window) {
  if (app.job.running()) return;
  // The whole fields, however long: a path cut short would name another file.
  const std::string input = whole_item_text(window, IDC_MAIN_READ_FROM);
  const std::string output = whole_item_text(window, IDC_MAIN_WRITE_TO);
  app.log.append(kGenerating);
  app.log.append(kSeparator);
  show_status(window, RunStatus(), std::string());
  // A disabled button loses the keyboard focus; the log keeps it meanwhile.
  const HWND focus = GetFocus();
  set_buttons_enabled(window, false);
  if (focus == nullptr || !IsWindowEnabled(focus)) {
    SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(window, IDC_MAIN_LOG)), TRUE);
  }
  // A fresh conversion each time; a derived output name is told in the
  // log, the field stays as it was.
  if (!app.job.start(window, input, output, app.settings)) {
    app.log.append("Error: Can't start the conversion.\r\n");
    app.log.append(kSeparator);
    set_buttons_enabled(window, true);
  }
}

// During a long sort the Close button cancels it, like the Cancel of any
// long operation; before and after it the button is Close again.
constexpr char kCloseCaption[] = "&Close";
constexpr char kCancelCaption[] = "&Cancel";

void long_sort_changed(AppState& app, HWND window, bool going) {
  app.long_sort = going;
  set_item_text(window, IDC_MAIN_CLOSE, going ? kCancelCaption : kCloseCaption);
  // A finished run has enabled its buttons already.
  if (app.job.running()) EnableWindow(GetDlgItem(window, IDC_MAIN_CLOSE), going ? TRUE : FALSE);
}

void generate_done(AppState& app, HWND window, LPARAM done) {
  std::unique_ptr<GenerateRun> run(app.job.finish(done));
  // An empty prefix list means the built-in one, which the Options dialog
  // then shows and the options file keeps.
  if (run->result.used_default_prefixes && app.settings.prefixes.count == 0) {
    reset_default_prefixes(app.settings.prefixes);
  }
  const std::vector<Note>& notes = run->result.notes;
  app.log.append(notes_summary_line(notes, run->result.unlisted_note_lines,
                                    run->result.comment_lines_left_out)
                     .c_str());
  app.log.append(kSeparator);
  app.last_input = run->input;
  app.last_notes = notes;
  app.last_written = written_path(*run);
  // Close is Close again, also when the sort's last message was lost.
  if (app.long_sort) long_sort_changed(app, window, false);
  // The status first: enabled buttons tell that the run is over.
  show_status(window, run_status(run->result.success, run->log_text, notes), app.last_written);
  set_buttons_enabled(window, true);
  const HWND focus = GetFocus();
  if (focus == nullptr || focus == GetDlgItem(window, IDC_MAIN_LOG)) {
    SendMessageW(window, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetDlgItem(window, IDC_MAIN_GENERATE)), TRUE);
  }
  if (app.close_when_done) EndDialog(window, kCloseResult);
}

void take_log_text(AppState& app, LPARAM text) {
  std::unique_ptr<std::string> owned(reinterpret_cast<std::string*>(text));
  app.log.append(owned->c_str());
}

void show_details(AppState& app, HWND window) {
  if (app.last_notes.empty()) return;
  run_details_dialog(app, window, notes_report_text(app.last_input, app.last_notes));
}

void take_dropped_file(HWND window, HDROP drop) {
  const std::string path = dropped_file(drop, 0);
  if (!path.empty()) set_item_text(window, IDC_MAIN_READ_FROM, path);
  DragFinish(drop);
}

// A chooser starts from the field's path; Cancel leaves the field alone.
// An empty Write To starts where Generate would write: beside the input,
// with its "a_" name.
void browse_into(HWND window, int field, bool for_save) {
  std::string path = whole_item_text(window, field);
  if (field == IDC_MAIN_WRITE_TO && path.empty()) {
    const std::string input = whole_item_text(window, IDC_MAIN_READ_FROM);
    if (!input.empty()) path = default_output_path(input);
  }
  if (choose_file(window, for_save, path)) set_item_text(window, field, path);
}

void close_window(AppState& app, HWND window) {
  if (app.job.running()) {
    // The button reads Cancel during a long sort: the run stops and writes
    // nothing, the window stays.
    if (app.long_sort) {
      app.job.stop_sort();
      return;
    }
    // A run in progress finishes first; its file is written whole.
    app.close_when_done = true;
    return;
  }
  EndDialog(window, kCloseResult);
}

// The close box, Alt+F4 and the system menu's Close: a long sort is not
// waited for, the run stops without writing and the window then closes.
void close_window_from_frame(AppState& app, HWND window) {
  if (app.job.running()) {
    if (app.long_sort) app.job.stop_sort();
    app.close_when_done = true;
    return;
  }
  EndDialog(window, kCloseResult);
}

void shut_down(AppState& app, HWND window) {
  app.job.wait();
  // Nothing changed, nothing written: no needless write, and no box in a
  // folder the player cannot write to.
  if (options_changed(app.settings_at_start, app.settings)) {
    make_options_folder(app.settings.options_path);
    // The box says why when the file is left alone.
    SaveErrorBox save_error_box(window);
    save_options(app.settings, app.options_status, save_error_box);
  }
  app.log.attach(nullptr);
  app.main_window = nullptr;
}

// Only whole command words count, so only notifications with code 0.
bool on_command(AppState& app, HWND window, WPARAM command) {
  switch (command) {
    case IDC_MAIN_BROWSE_IN:
      browse_into(window, IDC_MAIN_READ_FROM, false);
      return true;
    case IDC_MAIN_BROWSE_OUT:
      browse_into(window, IDC_MAIN_WRITE_TO, true);
      return true;
    case IDC_MAIN_GENERATE:
      generate(app, window);
      return true;
    case IDC_MAIN_ABOUT:
      run_about_dialog(app, window);
      return true;
    case IDC_MAIN_OPTIONS:
      run_options_dialog(app, window);
      return true;
    case IDC_MAIN_DETAILS:
      show_details(app, window);
      return true;
    case IDC_MAIN_OPEN_FOLDER:
      open_folder(app, window);
      return true;
    case IDCANCEL:
      // Escape stops a run that can be stopped, as Cancel does; otherwise
      // it does nothing (the main window does not close on it).
      if (app.job.running() && app.long_sort) app.job.stop_sort();
      return true;
    default:
      // The log pane's notifications are ignored.
      return false;
  }
}

DialogTraits main_window_traits() {
  DialogTraits traits;
  traits.template_id = IDD_MAIN;
  traits.icon_id = IDI_ORDWELL;
  // Escape does not close the main window; the focus starts in Read From.
  traits.close_button = IDC_MAIN_CLOSE;
  return traits;
}

class MainWindow : public ModalDialog {
 public:
  explicit MainWindow(AppState& app) : ModalDialog(main_window_traits()), app_(app) {}

 private:
  void set_up(HWND window) override { start_up(app_, window); }
  bool command(HWND window, WPARAM id) override { return on_command(app_, window, id); }
  void close(HWND window) override { close_window(app_, window); }
  void close_box(HWND window) override { close_window_from_frame(app_, window); }

  INT_PTR other_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_GETMINMAXINFO: {
        // The template's size is the smallest the window gets.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
        if (app_.minimum_size.cx > 0) {
          limits->ptMinTrackSize.x = app_.minimum_size.cx;
          limits->ptMinTrackSize.y = app_.minimum_size.cy;
        }
        return TRUE;
      }
      case WM_SIZE:
        if (wparam != SIZE_MINIMIZED) lay_out(app_, LOWORD(lparam), HIWORD(lparam));
        return FALSE;
      case kLogTextMessage:
        take_log_text(app_, lparam);
        return TRUE;
      case kRunDoneMessage:
        generate_done(app_, window, lparam);
        return TRUE;
      case kLongSortMessage:
        long_sort_changed(app_, window, wparam != 0);
        return TRUE;
      case WM_DROPFILES:
        take_dropped_file(window, reinterpret_cast<HDROP>(wparam));
        return TRUE;
      case WM_DESTROY:
        shut_down(app_, window);
        return FALSE;
      default:
        return FALSE;
    }
  }

  AppState& app_;
};

}  // namespace

void run_main_window(AppState& app) { MainWindow(app).run(app.instance, nullptr); }

}  // namespace ordwell
