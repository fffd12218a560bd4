// Program entry of ordwell.exe.
#include <windows.h>

#include "common/progress_log.h"
#include "options/options_file.h"
#include "shell/app_win32.h"
#include "shell/log_pane_win32.h"
#include "shell/main_window_win32.h"
#include "shell/save_error_box_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ordwell::set_app_instance(instance);
  // The log pane and the message box exist only with the main window; both
  // sinks look the window up when they are used.
  ordwell::LogPane log_pane;
  ordwell::SaveErrorBox save_error_box;
  ordwell::set_progress_log(&log_pane);
  ordwell::set_save_error_reporter(&save_error_box);
  ordwell::run_main_window();
  ordwell::set_save_error_reporter(nullptr);
  ordwell::set_progress_log(nullptr);
  return 0;
}
