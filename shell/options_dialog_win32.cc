// The Options dialog: shows the Settings record in its controls and takes
// them back on OK and Apply. It keeps no copy of the settings; Cancel and the
// close box simply leave the record as it is.
#include <cstddef>

#include "common/limits.h"
#include "options/options_form.h"
#include "resources/resource.h"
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
  set_item_text(dialog, IDC_OPTIONS_INTRO, form.intro);
  set_item_text(dialog, IDC_OPTIONS_SETS, form.blanks_sets);
  set_item_text(dialog, IDC_OPTIONS_BINDS, form.blanks_binds);
  set_item_text(dialog, IDC_OPTIONS_ALIASES, form.blanks_aliases);
  show_flag(dialog, IDC_OPTIONS_SETA, form.seta);
  show_flag(dialog, IDC_OPTIONS_NO_SORT, form.no_sort);
  show_flag(dialog, IDC_OPTIONS_NO_UNBINDALL, form.no_unbindall);
  show_flag(dialog, IDC_OPTIONS_KEEP_COMMENTS, form.keep_comments);
  set_item_text(dialog, IDC_OPTIONS_PREFIXES, form.prefixes);
}

void apply_option_controls(HWND dialog, Settings& s) {
  OptionsForm form;
  form.intro = item_text(dialog, IDC_OPTIONS_INTRO, kFieldReadLimit);
  form.blanks_sets = item_text(dialog, IDC_OPTIONS_SETS, kFieldReadLimit);
  form.blanks_binds = item_text(dialog, IDC_OPTIONS_BINDS, kFieldReadLimit);
  form.blanks_aliases = item_text(dialog, IDC_OPTIONS_ALIASES, kFieldReadLimit);
  form.seta = take_flag(dialog, IDC_OPTIONS_SETA);
  form.no_sort = take_flag(dialog, IDC_OPTIONS_NO_SORT);
  form.no_unbindall = take_flag(dialog, IDC_OPTIONS_NO_UNBINDALL);
  form.keep_comments = take_flag(dialog, IDC_OPTIONS_KEEP_COMMENTS);
  form.prefixes = item_text(dialog, IDC_OPTIONS_PREFIXES, kFieldReadLimit);
  apply_form(s, form);
  // The number fields show the columns in use (a pasted "2000" is 1024).
  const OptionsForm in_use = form_of(s);
  set_item_text(dialog, IDC_OPTIONS_SETS, in_use.blanks_sets);
  set_item_text(dialog, IDC_OPTIONS_BINDS, in_use.blanks_binds);
  set_item_text(dialog, IDC_OPTIONS_ALIASES, in_use.blanks_aliases);
}

DialogTraits options_traits() {
  DialogTraits traits;
  traits.template_id = IDD_OPTIONS;
  // Cancel, Escape and the close box leave the record as it is.
  traits.close_button = IDC_OPTIONS_CANCEL;
  traits.escape_closes = true;
  // The focus goes to the first field, the intro.
  return traits;
}

class OptionsDialog : public ModalDialog {
 public:
  explicit OptionsDialog(Settings& settings) : ModalDialog(options_traits()), settings_(settings) {}

 private:
  void set_up(HWND dialog) override { fill_option_controls(dialog, settings_); }

  bool command(HWND dialog, WPARAM id) override {
    switch (id) {
      case IDC_OPTIONS_APPLY:
        apply_option_controls(dialog, settings_);
        return true;
      case IDC_OPTIONS_OK:
        apply_option_controls(dialog, settings_);
        EndDialog(dialog, kClosed);
        return true;
      default:
        return false;
    }
  }

  Settings& settings_;
};

}  // namespace

void run_options_dialog(AppState& app, HWND owner) {
  OptionsDialog(app.settings).run(app.instance, owner);
}

}  // namespace ordwell
