/*
 * Keeps the module instance and main window handles in file-scoped variables behind plain getters
 * and setters. Both start as nullptr.
 */
#include "shell/app_win32.h"

namespace ordwell {
namespace {
// nullptr until set_app_instance runs.
HINSTANCE g_instance = nullptr;
// nullptr until set_app_main_window runs.
HWND g_main_window = nullptr;
}  // namespace

HINSTANCE app_instance() { return g_instance; }
HWND app_main_window() { return g_main_window; }
void set_app_instance(HINSTANCE instance) { g_instance = instance; }
void set_app_main_window(HWND window) { g_main_window = window; }

}  // namespace ordwell
