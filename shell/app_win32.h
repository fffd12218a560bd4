// Program-wide handles of the Windows program: the module instance that
// WinMain keeps, and the main window, which the main window's dialog
// procedure records at the start of every message it receives.
#pragma once

#include <windows.h>

namespace ordwell {

// The module instance passed to WinMain (used to load templates and icons).
HINSTANCE app_instance();

// The main window; nullptr before its first message.
HWND app_main_window();

// Set by WinMain and by the main window's dialog procedure only.
void set_app_instance(HINSTANCE instance);
void set_app_main_window(HWND window);

}  // namespace ordwell
