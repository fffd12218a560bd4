// The program keeps text as UTF-8; these wrappers are the edge where it
// meets the wide (UTF-16) Windows calls. Every text that comes from or goes
// to a window, the command line, a drop or a message box passes here.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <string>

#include "platform/utf16_win32.h"

namespace ordwell {

// GetCommandLineW: the whole raw command line, program path included.
std::string command_line_utf8();

// GetModuleFileNameW: the full path of the running program.
std::string module_path_utf8(HINSTANCE instance);

// GetFullPathNameW: path made absolute against the current directory;
// path itself when that fails.
std::string full_path_utf8(const std::string& path);

// A control's text, at most max_units UTF-16 units of it (the way
// GetDlgItemText cuts to its capacity).
std::string item_text(HWND dialog, int id, std::size_t max_units);

// A control's whole text, however long.
std::string whole_item_text(HWND dialog, int id);

// A window's whole text.
std::string window_text(HWND window);

void set_item_text(HWND dialog, int id, const std::string& text);

// DragQueryFileW: the index-th dropped path, "" when there is none.
std::string dropped_file(HDROP drop, UINT index);

// MessageBoxW with UTF-8 texts.
int message_box(HWND owner, const std::string& text, const std::string& caption, UINT type);

}  // namespace ordwell
