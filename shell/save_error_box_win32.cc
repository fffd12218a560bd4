#include "shell/save_error_box_win32.h"

#include <windows.h>

#include "shell/app_win32.h"

namespace ordwell {

void SaveErrorBox::report(const char* text) {
  MessageBoxA(app_main_window(), text, "Error", MB_OK | MB_ICONWARNING);
}

}  // namespace ordwell
