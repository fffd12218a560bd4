// Tells the user, with a message box over the main window, that the options
// could not be saved.
#pragma once

#include <windows.h>

#include "options/options_file.h"

namespace ordwell {

class SaveErrorBox : public SaveErrorReporter {
 public:
  explicit SaveErrorBox(HWND owner) : owner_(owner) {}
  void report(const char* text) override;

 private:
  HWND owner_;
};

}  // namespace ordwell
