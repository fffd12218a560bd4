// Tells the user, with a message box over the main window, that the options
// could not be saved.
#pragma once

#include "options/options_file.h"

namespace ordwell {

class SaveErrorBox : public SaveErrorReporter {
 public:
  void report(const char* text) override;
};

}  // namespace ordwell
