// The Options dialog: shows the Settings record in its controls and takes
// them back on OK and Apply. It keeps no copy of the settings; Cancel and the
// close box simply leave the record as it is.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/limits.h"
#include "options/settings.h"
#include "resources/dialog_ids.h"
#include "shell/app_win32.h"
#include "shell/dialogs_win32.h"
#include "shell/prefix_text.h"

namespace ordwell {

namespace {

// Every field is read like one input line piece: 4677 bytes and the
// terminator.
constexpr int kFieldReadLimit = static_cast<int>(kMaxLinePiece) + 1;
// Room for any signed 32-bit number in decimal, sign and terminator included.
constexpr std::size_t kNumberTextSize = 16;

void show_number(HWND dialog, int id, int32_t value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  SetDlgItemTextA(dialog, id, text);
}

// Leading white space, an optional sign, then digits up to the first other
// byte; no digits gives 0. strtol rather than atoi so that a value beyond
// the 32-bit range saturates instead of being undefined.
int32_t take_number(HWND dialog, int id, char* work) {
  GetDlgItemTextA(dialog, id, work, kFieldReadLimit);
  return static_cast<int32_t>(std::strtol(work, nullptr, 10));
}

void show_flag(HWND dialog, int id, uint8_t flag) {
  SendDlgItemMessageA(dialog, id, BM_SETCHECK,
                      flag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

uint8_t take_flag(HWND dialog, int id) {
  return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED
             ? 1
             : 0;
}

void fill_option_controls(HWND dialog) {
  const Settings& s = settings();
  SetDlgItemTextA(dialog, DLGID_OPT_INTRO, s.intro_msg);
  show_number(dialog, DLGID_OPT_SETS, s.blanks_sets);
  show_number(dialog, DLGID_OPT_BINDS, s.blanks_binds);
  show_number(dialog, DLGID_OPT_ALIASES, s.blanks_aliases);
  show_flag(dialog, DLGID_OPT_SETA, s.seta);
  show_flag(dialog, DLGID_OPT_NO_SORT, s.no_sort);
  show_flag(dialog, DLGID_OPT_NO_UNBINDALL, s.no_unbindall);
  SetDlgItemTextA(dialog, DLGID_OPT_PREFIXES,
                  join_prefixes(s.prefixes).c_str());
}

void apply_option_controls(HWND dialog) {
  Settings& s = settings();
  static_assert(sizeof s.intro_msg >= static_cast<std::size_t>(kFieldReadLimit),
                "the intro field is read straight into intro_msg");
  GetDlgItemTextA(dialog, DLGID_OPT_INTRO, s.intro_msg, kFieldReadLimit);
  char work[kLineBufferSize];
  s.blanks_sets = take_number(dialog, DLGID_OPT_SETS, work);
  s.blanks_binds = take_number(dialog, DLGID_OPT_BINDS, work);
  s.blanks_aliases = take_number(dialog, DLGID_OPT_ALIASES, work);
  s.seta = take_flag(dialog, DLGID_OPT_SETA);
  s.no_sort = take_flag(dialog, DLGID_OPT_NO_SORT);
  s.no_unbindall = take_flag(dialog, DLGID_OPT_NO_UNBINDALL);
  GetDlgItemTextA(dialog, DLGID_OPT_PREFIXES, work, kFieldReadLimit);
  replace_prefixes_from_text(work);
}

INT_PTR CALLBACK options_proc(HWND dialog, UINT message, WPARAM wparam,
                              LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      fill_option_controls(dialog);
      // The dialogs share the system dialog class with the main window;
      // without the class icon they show none (the main window keeps its
      // own through WM_SETICON).
      SetClassLongPtrA(app_main_window(), GCLP_HICON, 0);
      return TRUE;
    case WM_COMMAND:
      // The whole command word counts, so only notifications with code 0
      // (button clicks, Enter) act. Escape's IDCANCEL is deliberately
      // left alone.
      switch (wparam) {
        case DLGID_OPT_APPLY:
          apply_option_controls(dialog);
          return TRUE;
        case DLGID_OPT_OK:
          apply_option_controls(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        case DLGID_OPT_CANCEL:
          EndDialog(dialog, 1);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_SYSCOMMAND:
      if (wparam == SC_CLOSE) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void run_options_dialog(HWND owner) {
  DialogBoxParamA(app_instance(), MAKEINTRESOURCEA(DLGID_OPTIONS), owner,
                  options_proc, 0);
}

}  // namespace ordwell
