// Each window built from the program's own templates (the main window,
// About, Options, Details) is a modal dialog run through ModalDialog, so
// that what they share is written once: the icon on the shared dialog class,
// the close box, the close button and Escape, the first focus, centring over
// the owner, and whole command words only. A dialog supplies its traits and
// its own parts (filling its controls, its other buttons).
#pragma once

#include <windows.h>

namespace ordwell {

// What ModalDialog does for a dialog besides the dialog's own parts.
struct DialogTraits {
  int template_id = 0;
  // The program icon (an IDI_ id) that the dialog sets on the shared dialog
  // class and on its own window; 0: it takes the icon off the class, so it
  // shows none while the main window keeps its own through WM_SETICON.
  int icon_id = 0;
  // The button that closes the dialog as its close box does; 0: none.
  int close_button = 0;
  // Whether Escape (IDCANCEL) closes it as well.
  bool escape_closes = false;
  // The control that has the focus at start; 0: the first in Tab order.
  int first_focus = 0;
  // Centred over its owner within the owner's screen (else the template's
  // own placement: DS_CENTER or none).
  bool centre_over_owner = false;
};

class ModalDialog {
 public:
  // The result of a dialog ended by close().
  static constexpr INT_PTR kClosed = 1;

  explicit ModalDialog(const DialogTraits& traits) : traits_(traits) {}
  virtual ~ModalDialog() = default;
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Runs the dialog modally over owner (nullptr for none) and returns its
  // result once it has ended.
  INT_PTR run(HINSTANCE instance, HWND owner);

 protected:
  // The dialog's own set-up at WM_INITDIALOG, before the traits' focus and
  // placement are applied.
  virtual void set_up(HWND /*dialog*/) {}
  // A whole command word (code 0: a click, Enter) other than the closing
  // ones; true when the dialog acted on it.
  virtual bool command(HWND /*dialog*/, WPARAM /*command*/) { return false; }
  // The close box, the close button and Escape (as the traits say): ends
  // the dialog unless the dialog has its own way.
  virtual void close(HWND dialog) { EndDialog(dialog, kClosed); }
  // The close box, Alt+F4 and the system menu's Close: as close, unless a
  // dialog tells them apart.
  virtual void close_box(HWND dialog) { close(dialog); }
  // Messages beyond WM_INITDIALOG, WM_COMMAND and WM_SYSCOMMAND, with the
  // dialog procedure's answer; FALSE leaves them to the system.
  virtual INT_PTR other_message(HWND /*dialog*/, UINT /*message*/, WPARAM /*wparam*/,
                                LPARAM /*lparam*/) {
    return FALSE;
  }

 private:
  static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR initialise(HWND dialog);

  const DialogTraits traits_;
  HINSTANCE instance_ = nullptr;
};

}  // namespace ordwell
