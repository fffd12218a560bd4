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
    if (text == nullptr) return;
    if (told_ != nullptr) {
      told_->append(text);
    } else {
      texts_.emplace_back(text);
    }
  }
  // Appends every held text to log, in the order it came, and from then on
  // passes each new text straight to it (a sort left for the run's turn
  // shows its progress as it goes). log must outlive the texts sent to it.
  void tell(ProgressLog& log) {
    for (const std::string& text : texts_) log.append(text.c_str());
    std::vector<std::string>().swap(texts_);
    told_ = &log;
  }

 private:
  std::vector<std::string> texts_;
  ProgressLog* told_ = nullptr;
};

}  // namespace ordwell
