#include "shell/main_window_win32.h"

#include <windows.h>
#include <shellapi.h>

#include "common/limits.h"
#include "common/progress_log.h"
#include "engine/convert.h"
#include "options/options_file.h"
#include "options/settings.h"
#include "resources/main_window_ids.h"
#include "shell/app_win32.h"
#include "shell/command_line.h"
#include "shell/dialogs_win32.h"
#include "shell/file_chooser_win32.h"
#include "shell/options_location.h"

namespace ordwell {
namespace {

// The result with which Close and the close box end the dialog.
constexpr INT_PTR kCloseResult = DLGID_MAIN_CLOSE;

constexpr char kStartBanner[] =
    "\r\nOrdwell 2.1 by the Ordwell developers - https://ordwell.example.org/\r\n";
constexpr char kGenerating[] = "\r\n\r\nGenerating new config...\r\n";
constexpr char kSeparator[] =
    "----------------------------------------------------------------------\r\n";
static_assert(sizeof kSeparator - 1 == 70 + 2, "70 hyphens and a line end");

void set_program_icon(HWND window) {
  HICON icon = LoadIconA(app_instance(), MAKEINTRESOURCEA(IDI_ORDWELL));
  SetClassLongPtrA(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
  // The About and Options dialogs take the icon off the shared dialog
  // class; set on the window itself it stays for the whole run.
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  HICON small_icon = static_cast<HICON>(
      LoadImageA(app_instance(), MAKEINTRESOURCEA(IDI_ORDWELL), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  SendMessageA(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(small_icon != nullptr ? small_icon : icon));
}

void read_command_line(HWND window) {
  CommandLineArgs args = parse_command_line(GetCommandLineA());
  if (args.has_input) SetDlgItemTextA(window, DLGID_MAIN_READ_FROM, args.input.c_str());
  if (args.has_output) SetDlgItemTextA(window, DLGID_MAIN_WRITE_TO, args.output.c_str());
  settings().options_path = options_path_for(args.program_path);
}

void start_up(HWND window) {
  set_program_icon(window);
  log_append(kStartBanner);
  read_command_line(window);
  load_options();
  // Files dropped on the open window go into Read From.
  DragAcceptFiles(window, TRUE);
}

void generate(HWND window) {
  char input[kPathSize];
  char output[kOutputPathSize];
  GetDlgItemTextA(window, DLGID_MAIN_READ_FROM, input, kPathSize);
  GetDlgItemTextA(window, DLGID_MAIN_WRITE_TO, output, kPathSize);
  log_append(kGenerating);
  log_append(kSeparator);
  // A derived output name lands in `output` only; the field stays as it was.
  convert_config(input, output, kOutputPathSize);
  log_append(kSeparator);
}

void take_dropped_file(HWND window, HDROP drop) {
  char path[kPathSize];
  if (DragQueryFileA(drop, 0, path, kPathSize) > 0) {
    SetDlgItemTextA(window, DLGID_MAIN_READ_FROM, path);
  }
  DragFinish(drop);
}

// Only whole command words count, so only notifications with code 0.
bool on_command(HWND window, WPARAM command) {
  switch (command) {
    case DLGID_MAIN_BROWSE_IN:
      browse_for_file(window, false);
      SetDlgItemTextA(window, DLGID_MAIN_READ_FROM, chooser_file_name());
      return true;
    case DLGID_MAIN_BROWSE_OUT:
      browse_for_file(window, true);
      SetDlgItemTextA(window, DLGID_MAIN_WRITE_TO, chooser_file_name());
      return true;
    case DLGID_MAIN_GENERATE:
      generate(window);
      return true;
    case DLGID_MAIN_CLOSE:
      EndDialog(window, kCloseResult);
      return true;
    case DLGID_MAIN_ABOUT:
      run_about_dialog(window);
      return true;
    case DLGID_MAIN_OPTIONS:
      run_options_dialog(window);
      return true;
    default:
      // Escape's IDCANCEL and the log pane's notifications are ignored.
      return false;
  }
}

INT_PTR CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM) {
  set_app_main_window(window);
  switch (message) {
    case WM_INITDIALOG:
      start_up(window);
      return TRUE;
    case WM_COMMAND:
      return on_command(window, wparam) ? TRUE : FALSE;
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
      save_options();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void run_main_window() {
  DialogBoxParamA(app_instance(), MAKEINTRESOURCEA(DLGID_MAIN), nullptr, main_window_proc, 0);
}

}  // namespace ordwell
