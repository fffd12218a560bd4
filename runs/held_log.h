// A log whose texts are kept, one by one, to be told to another log later:
// a run prepared ahead of its turn reports in its turn.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/progress_log.h"

namespace ordwell {

class HeldLog : public ProgressLog {
 public:
  void append(const char* text) override {
    if (text != nullptr) texts_.emplace_back(text);
  }
  // Appends every held text to log, in the order it came, and forgets them.
  void tell(ProgressLog& log) {
    for (const std::string& text : texts_) log.append(text.c_str());
    std::vector<std::string>().swap(texts_);
  }

 private:
  std::vector<std::string> texts_;
};

}  // namespace ordwell
