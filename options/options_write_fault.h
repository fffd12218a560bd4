// Test seam for saving cfg_options.txt: tests run as root, so a failing write
// cannot be provoked through permissions.
#pragma once

namespace ordwell {

// Makes every write of save_options fail once this many more bytes have been
// written; a negative limit switches the fault off (the start state).
void inject_options_write_fault_after(long long bytes);

}  // namespace ordwell
