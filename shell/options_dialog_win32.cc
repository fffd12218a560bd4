// The Options dialog: shows the Settings record in its controls and takes
// them back on OK and Apply. It keeps no copy of the settings; Cancel and the
// close box simply leave the record as it is.
#include <cstddef>

#include "common/limits.h"
#include "options/options_form.h"
#include "resources/dialog_ids.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {

namespace {

// A control is read as far as the form can take it: no field keeps more
// UTF-8 bytes than kMaxLinePiece, and no character takes less than one
// UTF-16 unit.
constexpr std::size_t kFieldReadLimit = kMaxLinePiece;

void show_flag(HWND dialog, int id, bool flag) {
  SendDlgItemMessageW(dialog, id, BM_SETCHECK, flag ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool take_flag(HWND dialog, int id) {
  return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void fill_option_controls(HWND dialog, const Settings& s) {
  const OptionsForm form = form_of(s);
  set_item_text(dialog, DLGID_OPT_INTRO, form.intro);
  set_item_text(dialog, DLGID_OPT_SETS, form.blanks_sets);
  set_item_text(dialog, DLGID_OPT_BINDS, form.blanks_binds);
  set_item_text(dialog, DLGID_OPT_ALIASES, form.blanks_aliases);
  show_flag(dialog, DLGID_OPT_SETA, form.seta);
  show_flag(dialog, DLGID_OPT_NO_SORT, form.no_sort);
  show_flag(dialog, DLGID_OPT_NO_UNBINDALL, form.no_unbindall);
  show_flag(dialog, DLGID_OPT_KEEP_COMMENTS, form.keep_comments);
  set_item_text(dialog, DLGID_OPT_PREFIXES, form.prefixes);
}

void apply_option_controls(HWND dialog, Settings& s) {
  OptionsForm form;
  form.intro = item_text(dialog, DLGID_OPT_INTRO, kFieldReadLimit);
  form.blanks_sets = item_text(dialog, DLGID_OPT_SETS, kFieldReadLimit);
  form.blanks_binds = item_text(dialog, DLGID_OPT_BINDS, kFieldReadLimit);
  form.blanks_aliases = item_text(dialog, DLGID_OPT_ALIASES, kFieldReadLimit);
  form.seta = take_flag(dialog, DLGID_OPT_SETA);
  form.no_sort = take_flag(dialog, DLGID_OPT_NO_SORT);
  form.no_unbindall = take_flag(dialog, DLGID_OPT_NO_UNBINDALL);
  form.keep_comments = take_flag(dialog, DLGID_OPT_KEEP_COMMENTS);
  form.prefixes = item_text(dialog, DLGID_OPT_PREFIXES, kFieldReadLimit);
  apply_form(s, form);
  // The number fields show the columns in use (a pasted "2000" is 1024).
  const OptionsForm in_use = form_of(s);
  set_item_text(dialog, DLGID_OPT_SETS, in_use.blanks_sets);
  set_item_text(dialog, DLGID_OPT_BINDS, in_use.blanks_binds);
  set_item_text(dialog, DLGID_OPT_ALIASES, in_use.blanks_aliases);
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
      // The focus goes to the first field, the intro.
      return TRUE;
    case WM_COMMAND:
      // The whole command word counts, so only notifications with code 0
      // (button clicks, Enter, Escape) act.
      switch (wparam) {
        case DLGID_OPT_APPLY:
          apply_option_controls(dialog, app->settings);
          return TRUE;
        case DLGID_OPT_OK:
          apply_option_controls(dialog, app->settings);
          EndDialog(dialog, 1);
          return TRUE;
        case DLGID_OPT_CANCEL:
        case IDCANCEL:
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
