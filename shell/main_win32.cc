// Program entry of ordwell.exe.
#include <windows.h>
#include <commctrl.h>

#include "shell/app_state_win32.h"
#include "shell/main_window_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The manifest asks for the themed common controls; loading them here
  // makes sure their window classes are the ones the dialogs get.
  INITCOMMONCONTROLSEX controls;
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);

  // The program's whole state; the command line is read (wide) by the main
  // window, so WinMain's ANSI copy is not used.
  ordwell::AppState app;
  app.instance = instance;
  ordwell::run_main_window(app);
  return 0;
}
