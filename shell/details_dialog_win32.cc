// The Details window: the lines that the last Generate did not keep as
// written, in a read-only pane whose text can be selected and copied.
#include <string>

#include "resources/resource.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {

DialogTraits details_traits() {
  DialogTraits traits;
  traits.template_id = IDD_DETAILS;
  traits.close_button = IDC_DETAILS_CLOSE;
  traits.escape_closes = true;
  // Not the pane: it would show its whole text selected.
  traits.first_focus = IDC_DETAILS_CLOSE;
  return traits;
}

class DetailsDialog : public ModalDialog {
 public:
  explicit DetailsDialog(const std::string& text) : ModalDialog(details_traits()), text_(text) {}

 private:
  void set_up(HWND dialog) override {
    // The list may be longer than an edit control takes by default.
    SendDlgItemMessageW(dialog, IDC_DETAILS_TEXT, EM_SETLIMITTEXT, 0, 0);
    set_item_text(dialog, IDC_DETAILS_TEXT, text_);
  }

  const std::string& text_;
};

}  // namespace

void run_details_dialog(AppState& app, HWND owner, const std::string& text) {
  DetailsDialog(text).run(app.instance, owner);
}

}  // namespace ordwell
