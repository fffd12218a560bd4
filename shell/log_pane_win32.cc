#include "shell/log_pane_win32.h"

#include <string>

#include "resources/resource.h"
#include "shell/log_text.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {
// Far past any line count, so the pane stops at the end of its text.
constexpr int kScrollToEnd = 999999;
}  // namespace

void LogPane::append(const char* text) {
  if (window_ == nullptr || text == nullptr) return;
  // The pane is the log's only store; its UTF-8 form follows the byte rules.
  std::string pane = window_text(GetDlgItem(window_, IDC_MAIN_LOG));
  std::size_t length = pane.size() < kLogCapacity - 1 ? pane.size() : kLogCapacity - 1;
  pane.resize(kLogCapacity);
  length = append_to_log_text(&pane[0], length, text);
  pane.resize(length);
  set_item_text(window_, IDC_MAIN_LOG, pane);
  SendDlgItemMessageW(window_, IDC_MAIN_LOG, EM_LINESCROLL, 0, kScrollToEnd);
}

}  // namespace ordwell
