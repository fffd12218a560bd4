#include "shell/options_store.h"

#include "options/options_file.h"

namespace ordwell {

bool options_changed(const Settings& at_start, const Settings& now) {
  // options_file_text fills an empty list in; copies keep the records as
  // they are.
  Settings before = at_start;
  Settings after = now;
  return options_file_text(before) != options_file_text(after);
}

}  // namespace ordwell
