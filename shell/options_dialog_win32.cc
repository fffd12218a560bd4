// The Options dialog: shows the Settings record in its controls and takes
// them back on OK and Apply. It keeps no copy of the settings; Cancel and the
// close box simply leave the record as it is.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/limits.h"
#include "resources/dialog_ids.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/prefix_text.h"
#include "shell/utf8_text.h"
#include "shell/utf8_win32.h"

namespace ordwell {

namespace {

// Every field is read like one input line piece: at most 4677 bytes of
// UTF-8 (whole characters), from at most as many UTF-16 units.
constexpr std::size_t kFieldReadLimit = kMaxLinePiece;
// Room for any signed 32-bit number in decimal, sign and terminator included.
constexpr std::size_t kNumberTextSize = 16;

std::string take_text(HWND dialog, int id) {
  std::string text = item_text(dialog, id, kFieldReadLimit);
  text.resize(utf8_prefix_length(text, kFieldReadLimit));
  return text;
}

void show_number(HWND dialog, int id, int32_t value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  set_item_text(dialog, id, text);
}

// Leading white space, an optional sign, then digits up to the first other
// byte; no digits gives 0. strtol rather than atoi so that a value beyond
// the 32-bit range saturates instead of being undefined; columns beyond the
// widest are read as the widest.
int32_t take_column(HWND dialog, int id) {
  const long value = std::strtol(take_text(dialog, id).c_str(), nullptr, 10);
  const long clamped = value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value;
  return limit_column(static_cast<int32_t>(clamped));
}

void show_flag(HWND dialog, int id, uint8_t flag) {
  SendDlgItemMessageW(dialog, id, BM_SETCHECK, flag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

uint8_t take_flag(HWND dialog, int id) {
  return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void fill_option_controls(HWND dialog, const Settings& s) {
  set_item_text(dialog, DLGID_OPT_INTRO, s.intro_msg);
  show_number(dialog, DLGID_OPT_SETS, s.blanks_sets);
  show_number(dialog, DLGID_OPT_BINDS, s.blanks_binds);
  show_number(dialog, DLGID_OPT_ALIASES, s.blanks_aliases);
  show_flag(dialog, DLGID_OPT_SETA, s.seta);
  show_flag(dialog, DLGID_OPT_NO_SORT, s.no_sort);
  show_flag(dialog, DLGID_OPT_NO_UNBINDALL, s.no_unbindall);
  set_item_text(dialog, DLGID_OPT_PREFIXES, join_prefixes(s.prefixes));
}

void apply_option_controls(HWND dialog, Settings& s) {
  static_assert(sizeof s.intro_msg > kFieldReadLimit, "the intro field fits intro_msg");
  const std::string intro = take_text(dialog, DLGID_OPT_INTRO);
  std::memcpy(s.intro_msg, intro.c_str(), intro.size() + 1);
  s.blanks_sets = take_column(dialog, DLGID_OPT_SETS);
  s.blanks_binds = take_column(dialog, DLGID_OPT_BINDS);
  s.blanks_aliases = take_column(dialog, DLGID_OPT_ALIASES);
  s.seta = take_flag(dialog, DLGID_OPT_SETA);
  s.no_sort = take_flag(dialog, DLGID_OPT_NO_SORT);
  s.no_unbindall = take_flag(dialog, DLGID_OPT_NO_UNBINDALL);
  replace_prefixes_from_text(s.prefixes, take_text(dialog, DLGID_OPT_PREFIXES).c_str());
}

INT_PTR CALLBACK options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  AppState* app = dialog_context<AppState>(dialog, message, lparam);
  if (app == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      fill_option_controls(dialog, app->settings);
      // The dialogs share the system dialog class with the main window;
      // without the class icon they show none (the main window keeps its
      // own through WM_SETICON).
      SetClassLongPtrW(dialog, GCLP_HICON, 0);
      // The intro field reads first, but the focus starts on OK as it
      // always did: a focused field would open with its text selected.
      SetFocus(GetDlgItem(dialog, DLGID_OPT_OK));
      return FALSE;
    case WM_COMMAND:
      // The whole command word counts, so only notifications with code 0
      // (button clicks, Enter) act. Escape's IDCANCEL is deliberately
      // left alone.
      switch (wparam) {
        case DLGID_OPT_APPLY:
          apply_option_controls(dialog, app->settings);
          return TRUE;
        case DLGID_OPT_OK:
          apply_option_controls(dialog, app->settings);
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

void run_options_dialog(AppState& app, HWND owner) {
  run_modal_dialog(app.instance, DLGID_OPTIONS, owner, options_proc, &app);
}

}  // namespace ordwell
