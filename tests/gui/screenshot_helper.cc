// The Windows half of scripts/screenshot-dialogs.sh: starts ordwell.exe on
// the bundled sample inside the Wine virtual desktop, brings up each window
// to be photographed and tells the script where it is.
//
// For window N it writes C:\Ordwell\shot-N.txt with the window's rectangle
// ("left top right bottom"), then waits until the script, having cut the
// picture from the screen, creates C:\Ordwell\taken-N.txt. The windows, in
// order: the main window after a Generate, Options, About, and the main
// window made larger. The exit status tells which step failed (0: none).
#include <windows.h>

#include <cstdio>

#include "common/version.h"
#include "resources/resource.h"

namespace {

constexpr char kProgram[] = "C:\\Ordwell\\ordwell.exe";
constexpr char kCommandLine[] =
    "\"C:\\Ordwell\\ordwell.exe\" C:\\Games\\Quake3\\baseq3\\q3config.cfg";
constexpr char kGameFolder[] = "C:\\Games\\Quake3\\baseq3";
constexpr char kMainCaption[] = "Ordwell " ORDWELL_VERSION;

constexpr DWORD kPollMs = 100;
constexpr int kWindowPolls = 300;   // 30 s for a window to come up or a run to end
constexpr int kGonePolls = 100;     // 10 s for a dialog to go
constexpr int kTakenPolls = 600;    // 60 s for the script to take a picture
constexpr DWORD kSettleMs = 1500;   // for a redrawn window to reach the screen
// The larger main window, in per cent of its template size.
constexpr int kLargerWidthPercent = 160;
constexpr int kLargerHeightPercent = 150;

enum Failure {
  kNotStarted = 1,
  kNoMainWindow,
  kMainShot,
  kOptionsShot,
  kAboutShot,
  kLargerShot,
};

HWND wait_for(DWORD pid, const char* caption) {
  for (int i = 0; i < kWindowPolls; ++i) {
    HWND window = FindWindowA(nullptr, caption);
    DWORD owner = 0;
    if (window != nullptr) GetWindowThreadProcessId(window, &owner);
    if (window != nullptr && owner == pid && IsWindowVisible(window)) return window;
    Sleep(kPollMs);
  }
  return nullptr;
}

void wait_gone(HWND window) {
  for (int i = 0; i < kGonePolls && IsWindow(window); ++i) Sleep(kPollMs);
}

bool shoot(HWND window, int step) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageA(window, WM_NULL, 0, 0);
  Sleep(kSettleMs);
  RECT r;
  GetWindowRect(window, &r);
  char name[64];
  std::snprintf(name, sizeof name, "C:\\Ordwell\\shot-%d.txt", step);
  std::FILE* f = std::fopen(name, "w");
  if (f == nullptr) return false;
  std::fprintf(f, "%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
  std::fclose(f);
  std::snprintf(name, sizeof name, "C:\\Ordwell\\taken-%d.txt", step);
  for (int i = 0; i < kTakenPolls; ++i) {
    if (GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(kPollMs);
  }
  return false;
}

}  // namespace

int main() {
  char line[sizeof kCommandLine];
  std::snprintf(line, sizeof line, "%s", kCommandLine);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(kProgram, line, nullptr, nullptr, FALSE, 0, nullptr, kGameFolder, &startup,
                      &process)) {
    return kNotStarted;
  }
  const DWORD pid = process.dwProcessId;
  HWND main_window = wait_for(pid, kMainCaption);
  if (main_window == nullptr) return kNoMainWindow;
  // The run goes on a worker thread; Generate is enabled again at its end.
  HWND generate = GetDlgItem(main_window, IDC_MAIN_GENERATE);
  SendMessageA(generate, BM_CLICK, 0, 0);
  for (int i = 0; i < kWindowPolls && !IsWindowEnabled(generate); ++i) Sleep(kPollMs);
  if (!shoot(main_window, 1)) return kMainShot;

  // Clicks that open a modal dialog are posted.
  PostMessageA(main_window, WM_COMMAND, IDC_MAIN_OPTIONS, 0);
  HWND options = wait_for(pid, "Options");
  if (options == nullptr || !shoot(options, 2)) return kOptionsShot;
  PostMessageA(options, WM_COMMAND, IDC_OPTIONS_CANCEL, 0);
  wait_gone(options);

  PostMessageA(main_window, WM_COMMAND, IDC_MAIN_ABOUT, 0);
  HWND about = wait_for(pid, "About");
  if (about == nullptr || !shoot(about, 3)) return kAboutShot;
  PostMessageA(about, WM_COMMAND, IDC_ABOUT_CLOSE, 0);
  wait_gone(about);

  RECT r;
  GetWindowRect(main_window, &r);
  SetWindowPos(main_window, nullptr, 0, 0, (r.right - r.left) * kLargerWidthPercent / 100,
               (r.bottom - r.top) * kLargerHeightPercent / 100, SWP_NOMOVE | SWP_NOZORDER);
  if (!shoot(main_window, 4)) return kLargerShot;
  return 0;
}
