// The About dialog: the program's help text in a read-only pane.
#include "resources/resource.h"
#include "shell/about_text.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {

namespace {

DialogTraits about_traits() {
  DialogTraits traits;
  traits.template_id = IDD_ABOUT;
  traits.close_button = IDC_ABOUT_CLOSE;
  traits.escape_closes = true;
  // The pane comes first in the Tab order, but the focus starts on Close:
  // a focused pane would show its whole text selected.
  traits.first_focus = IDC_ABOUT_CLOSE;
  traits.centre_over_owner = true;
  return traits;
}

class AboutDialog : public ModalDialog {
 public:
  AboutDialog() : ModalDialog(about_traits()) {}

 private:
  void set_up(HWND dialog) override {
    char text[kAboutTextSize];
    build_about_text(text, sizeof text);
    set_item_text(dialog, IDC_ABOUT_TEXT, text);
  }
};

}  // namespace

void run_about_dialog(AppState& app, HWND owner) { AboutDialog().run(app.instance, owner); }

}  // namespace ordwell
