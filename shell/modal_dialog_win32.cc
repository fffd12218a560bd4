#include "shell/modal_dialog_win32.h"

#include "shell/centre_rect.h"

namespace ordwell {
namespace {

// The dialogs share the system dialog class: an icon set on the class shows
// on every one of them, so the window that has one also sets it on itself.
void show_icon(HINSTANCE instance, HWND dialog, int icon_id) {
  if (icon_id == 0) {
    SetClassLongPtrW(dialog, GCLP_HICON, 0);
    return;
  }
  HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(icon_id));
  SetClassLongPtrW(dialog, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
  // Set on the window itself, the icon stays while other dialogs take it
  // off the class.
  SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  HICON small_icon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(icon_id), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  SendMessageW(dialog, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(small_icon != nullptr ? small_icon : icon));
}

void centre_over_owner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner == nullptr) return;
  RECT owner_rect, own;
  GetWindowRect(owner, &owner_rect);
  GetWindowRect(dialog, &own);
  MONITORINFO monitor;
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const ScreenPoint corner =
      centred_over({owner_rect.left, owner_rect.top, owner_rect.right, owner_rect.bottom},
                   own.right - own.left, own.bottom - own.top,
                   {work.left, work.top, work.right, work.bottom});
  SetWindowPos(dialog, nullptr, static_cast<int>(corner.x), static_cast<int>(corner.y), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

INT_PTR ModalDialog::run(HINSTANCE instance, HWND owner) {
  instance_ = instance;
  // The wide variant makes every dialog a Unicode window, so its controls
  // hold any text.
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(traits_.template_id), owner, procedure,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ModalDialog::procedure(HWND dialog, UINT message, WPARAM wparam,
                                        LPARAM lparam) {
  // The object comes with WM_INITDIALOG and stays in the dialog's user data
  // for the messages after it; the few before it are left to the system.
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (self == nullptr) return FALSE;
  return self->handle(dialog, message, wparam, lparam);
}

INT_PTR ModalDialog::handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      return initialise(dialog);
    case WM_COMMAND:
      // The whole command word counts, so only notifications with code 0
      // (button clicks, Enter, Escape) act.
      if ((traits_.close_button != 0 && wparam == static_cast<WPARAM>(traits_.close_button)) ||
          (traits_.escape_closes && wparam == IDCANCEL)) {
        close(dialog);
        return TRUE;
      }
      return command(dialog, wparam) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
      if (wparam == SC_CLOSE) {
        close_box(dialog);
        return TRUE;
      }
      return FALSE;
    default:
      return other_message(dialog, message, wparam, lparam);
  }
}

INT_PTR ModalDialog::initialise(HWND dialog) {
  show_icon(instance_, dialog, traits_.icon_id);
  set_up(dialog);
  if (traits_.centre_over_owner) centre_over_owner(dialog);
  if (traits_.first_focus == 0) return TRUE;  // the system focuses the first control
  SetFocus(GetDlgItem(dialog, traits_.first_focus));
  return FALSE;
}

}  // namespace ordwell
