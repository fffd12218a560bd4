#include "shell/main_window_win32.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "common/limits.h"
#include "common/version.h"
#include "engine/convert_file.h"
#include "options/options_file.h"
#include "resources/main_window_ids.h"
#include "shell/command_line.h"
#include "shell/dialogs_win32.h"
#include "shell/file_chooser_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/notes_summary.h"
#include "shell/options_location.h"
#include "shell/save_error_box_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {

// The result with which Close and the close box end the dialog.
constexpr INT_PTR kCloseResult = DLGID_MAIN_CLOSE;
// The path fields are read as Windows paths: 259 UTF-16 units at most.
constexpr std::size_t kPathFieldUnits = kPathSize - 1;

constexpr char kStartBanner[] = "\r\nOrdwell " ORDWELL_VERSION
                                " by the Ordwell developers - https://ordwell.example.org/\r\n";
constexpr char kGenerating[] = "\r\n\r\nGenerating new config...\r\n";
constexpr char kSeparator[] =
    "----------------------------------------------------------------------\r\n";
static_assert(sizeof kSeparator - 1 == 70 + 2, "70 hyphens and a line end");

void set_program_icon(HINSTANCE instance, HWND window) {
  HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ORDWELL));
  SetClassLongPtrW(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
  // The About and Options dialogs take the icon off the shared dialog
  // class; set on the window itself it stays for the whole run.
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  HICON small_icon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_ORDWELL), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  SendMessageW(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(small_icon != nullptr ? small_icon : icon));
}

void read_command_line(HWND window) {
  const CommandLineArgs args = parse_command_line(command_line_utf8().c_str());
  if (args.has_input) set_item_text(window, DLGID_MAIN_READ_FROM, args.input);
  if (args.has_output) set_item_text(window, DLGID_MAIN_WRITE_TO, args.output);
}

void start_up(AppState& app, HWND window) {
  app.main_window = window;
  app.log.attach(window);
  set_program_icon(app.instance, window);
  app.log.append(kStartBanner);
  read_command_line(window);
  // Beside the program itself, wherever it was started from.
  app.settings.options_path = options_path_for(module_path_utf8(app.instance));
  app.options_status = load_options(app.settings, app.log);
  // Files dropped on the open window go into Read From.
  DragAcceptFiles(window, TRUE);
}

void generate(AppState& app, HWND window) {
  const std::string input = item_text(window, DLGID_MAIN_READ_FROM, kPathFieldUnits);
  const std::string output = item_text(window, DLGID_MAIN_WRITE_TO, kPathFieldUnits);
  // Room for the output as typed, or for the input with the "a_" prefix.
  std::vector<char> output_path(output.size() + input.size() + 3, '\0');
  output.copy(output_path.data(), output.size());
  app.log.append(kGenerating);
  app.log.append(kSeparator);
  // A fresh conversion each time; a derived output name lands in
  // output_path only, the field stays as it was.
  const FileConversion run =
      convert_config(input.c_str(), output_path.data(), output_path.size(), app.settings, app.log);
  // An empty prefix list means the built-in one, which the Options dialog
  // then shows and the options file keeps.
  if (run.used_default_prefixes && app.settings.prefixes.count == 0) {
    reset_default_prefixes(app.settings.prefixes);
  }
  if (!run.notes.empty()) app.log.append(notes_summary_line(run.notes).c_str());
  app.log.append(kSeparator);
}

void take_dropped_file(HWND window, HDROP drop) {
  const std::string path = dropped_file(drop, 0);
  if (!path.empty()) set_item_text(window, DLGID_MAIN_READ_FROM, path);
  DragFinish(drop);
}

// A chooser starts from the field's path; Cancel leaves the field alone.
void browse_into(HWND window, int field, bool for_save) {
  std::string path = item_text(window, field, kPathFieldUnits);
  if (choose_file(window, for_save, path)) set_item_text(window, field, path);
}

void shut_down(AppState& app, HWND window) {
  // The box says why when the file is left alone.
  SaveErrorBox save_error_box(window);
  save_options(app.settings, app.options_status, save_error_box);
  app.log.attach(nullptr);
  app.main_window = nullptr;
}

// Only whole command words count, so only notifications with code 0.
bool on_command(AppState& app, HWND window, WPARAM command) {
  switch (command) {
    case DLGID_MAIN_BROWSE_IN:
      browse_into(window, DLGID_MAIN_READ_FROM, false);
      return true;
    case DLGID_MAIN_BROWSE_OUT:
      browse_into(window, DLGID_MAIN_WRITE_TO, true);
      return true;
    case DLGID_MAIN_GENERATE:
      generate(app, window);
      return true;
    case DLGID_MAIN_CLOSE:
      EndDialog(window, kCloseResult);
      return true;
    case DLGID_MAIN_ABOUT:
      run_about_dialog(app, window);
      return true;
    case DLGID_MAIN_OPTIONS:
      run_options_dialog(app, window);
      return true;
    default:
      // Escape's IDCANCEL and the log pane's notifications are ignored.
      return false;
  }
}

INT_PTR CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  AppState* app = dialog_context<AppState>(window, message, lparam);
  if (app == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      start_up(*app, window);
      return TRUE;
    case WM_COMMAND:
      return on_command(*app, window, wparam) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
      if (wparam == SC_CLOSE) {
        EndDialog(window, kCloseResult);
        return TRUE;
      }
      return FALSE;
    case WM_DROPFILES:
      take_dropped_file(window, reinterpret_cast<HDROP>(wparam));
      return TRUE;
    case WM_DESTROY:
      shut_down(*app, window);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void run_main_window(AppState& app) {
  run_modal_dialog(app.instance, DLGID_MAIN, nullptr, main_window_proc, &app);
}

}  // namespace ordwell
