#include "cli/options_loading.h"

#include "platform/file_kind.h"

namespace ordwell {
namespace {

// load_options ends an unreadable file's message with the detail line
// "  PATH: reason"; the reason alone, for the command line's own message.
std::string unreadable_reason(const std::string& logged, const std::string& path) {
  const std::string lead = "\r\n  " + path + ": ";
  const std::size_t at = logged.find(lead);
  if (at == std::string::npos) return std::string();
  std::string reason = logged.substr(at + lead.size());
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

}  // namespace

OptionsLoad load_cli_options(Settings& settings, OptionsPlace place, bool will_save,
                             ProgressLog& log) {
  StringLog said;
  OptionsLoad load;
  OptionsRead found;
  load.status = load_options(settings, said, &found);
  const std::string& path = settings.options_path;
  const std::string quoted = "'" + path + "'";
  const bool named = place == OptionsPlace::kNamed;
  switch (load.status) {
    case OptionsFileStatus::kLoaded:
      // A blank file named on purpose is as good as a typo; --save-options
      // fills it, as it creates a missing one. /dev/null (a device) is the
      // usual way to say "the defaults".
      if (named && !found.found_section && !will_save &&
          output_kind(path.c_str()) != OutputKind::kSpecial) {
        load.usage_error = quoted + " is not an options file: it is empty";
        break;
      }
      log.append(("Options file " + quoted + " successfully loaded.\r\n").c_str());
      // Hand-edited files: a misspelt key would otherwise pass unseen.
      for (const OptionsProblem& problem : found.problems) {
        log.append((path + ":" + std::to_string(problem.line) + ": " + problem.text + "\r\n").c_str());
        load.warn = true;
      }
      break;
    case OptionsFileStatus::kMissing:
      if (named && !will_save) {
        load.usage_error = "options file " + quoted + " not found (--save-options creates it)";
      } else {
        // The first run on a machine: nothing is wrong.
        log.append(("Using the default options (" + quoted +
                    " does not exist yet; --save-options creates it).\r\n")
                       .c_str());
      }
      break;
    case OptionsFileStatus::kUnreadable: {
      const std::string reason = unreadable_reason(said.take(), path);
      if (named) {
        load.usage_error = "can't read options file " + quoted + ": " + reason;
      } else {
        log.append(("Couldn't read file " + quoted + ", using default options.\r\n  " + path +
                    ": " + reason + "\r\n")
                       .c_str());
        load.warn = true;
      }
      break;
    }
    case OptionsFileStatus::kNotUnderstood:
      if (named) {
        load.usage_error = quoted + " is not an options file: no [options] or [prefixes] line";
      } else {
        log.append(("No [options] or [prefixes] line in " + quoted + ", using default options.\r\n")
                       .c_str());
        load.warn = true;
      }
      break;
  }
  return load;
}

}  // namespace ordwell
