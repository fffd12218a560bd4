// The page's Options form is the programs' one Options form: a value typed
// on the page means what it means in the Windows program's dialog.
#pragma once

#include "common/settings.h"
#include "options/options_form.h"

namespace ordwell {

using OptionsFields = OptionsForm;

// Takes the form into settings, as the dialog's OK does.
inline void apply_fields(Settings& settings, const OptionsFields& fields) {
  apply_form(settings, fields);
}

// The form for settings, as the dialog shows them when it opens.
inline OptionsFields fields_of(const Settings& settings) { return form_of(settings); }

}  // namespace ordwell
