#include "cli/file_batch.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "cli/note_lines.h"
#include "cli/process_io.h"
#include "cli/runs_ahead.h"
#include "platform/file_kind.h"
#include "platform/file_writer.h"
#include "runs/config_run.h"
#include "runs/prepared_run.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

constexpr char kOutOfMemory[] = "Error: Not enough memory.\r\n";
constexpr char kOutputIsAnotherFile[] = "Error: The output is another FILE of this run.\r\n";
// A second thread pays once two files can be converted at the same time.
constexpr std::size_t kMinFilesAhead = 2;

// Where one FILE's conversion goes. The pipeline itself sends standard input to standard output, replaces the
// input for --in-place and derives the a_ name; only -o is ours to pass on.
std::string output_for(const CliArguments& cli) { return cli.has_output ? cli.output : std::string(); }

bool uses_derived_outputs(const CliArguments& cli) {
  return !cli.in_place && !cli.has_output && !cli.compare;
}

// How one FILE meets the derived outputs of the others.
struct ListedOutput {
  // The FILE whose derived output this FILE's name is (a second
  // `ordwell-cli *.cfg` lists the a_ files of the first), or -1. Such a
  // FILE is that file's output, never an input: converting it would
  // overwrite it before it is read, or read it and write a_a_ files.
  int output_of = -1;
  // The FILE, of another name, that this FILE's derived output is (a link,
  // symbolic or hard, under the a_ name), or -1. Writing the output would
  // write over that FILE, so this FILE is refused.
  int output_is = -1;
};

std::vector<ListedOutput> listed_outputs(const CliArguments& cli) {
  const std::size_t count = cli.files.size();
  std::vector<ListedOutput> listed(count);
  if (!uses_derived_outputs(cli) || count < 2) return listed;
  // One look at each FILE's name and file, and at each derived output's.
  std::vector<std::string> name_keys(count);
  std::unordered_map<std::string, std::size_t> names;
  std::unordered_map<std::string, std::vector<std::size_t>> files;
  for (std::size_t i = 0; i < count; ++i) {
    if (cli.files[i] == kStreamName) continue;
    name_keys[i] = name_key(cli.files[i].c_str());
    if (!name_keys[i].empty()) names.emplace(name_keys[i], i);
    const std::string file = existing_file_key(cli.files[i].c_str());
    if (!file.empty()) files[file].push_back(i);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (cli.files[i] == kStreamName) continue;
    const std::string output = default_output_path(cli.files[i]);
    const std::string output_name = name_key(output.c_str());
    const auto same_name = names.find(output_name);
    if (same_name != names.end() && same_name->second != i) {
      listed[same_name->second].output_of = static_cast<int>(i);
    }
    const auto same_file = files.find(existing_file_key(output.c_str()));
    if (same_file == files.end()) continue;
    for (const std::size_t k : same_file->second) {
      // FILE i itself is refused in its run (input and output are one file).
      if (k != i && name_keys[k] != output_name) {
        listed[i].output_is = static_cast<int>(k);
        break;
      }
    }
  }
  return listed;
}

RunRequest request_for(const CliArguments& cli, const std::string& input) {
  RunRequest request;
  request.input = input;
  request.output = output_for(cli);
  request.streams = true;
  request.in_place = cli.in_place;
  request.refuse_binary = true;
  return request;
}

// The files of the batch for the runs ahead: which may be read before their
// turn, and which must wait until an earlier file that writes their input
// is written (--in-place naming one file twice, or standard output
// redirected to a file that is also a FILE). -o takes a single FILE, and a
// FILE that is another's derived output is skipped (or refused).
std::vector<AheadItem> ahead_items(const CliArguments& cli,
                                   const std::vector<ListedOutput>& listed) {
  const std::size_t count = cli.files.size();
  std::vector<AheadItem> items(count);
  std::vector<std::string> input_keys(count);
  const bool stdout_read_back = standard_output_is_file();
  int last_stdout_writer = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& file = cli.files[i];
    AheadItem& item = items[i];
    item.request = request_for(cli, file);
    item.ahead = listed[i].output_of < 0 && listed[i].output_is < 0 &&
                 can_prepare_ahead(item.request);
    if (item.ahead && stdout_read_back) item.reads_output_of = last_stdout_writer;
    // Standard input is converted to standard output.
    if (file == kStreamName) last_stdout_writer = static_cast<int>(i);
    if (!item.ahead || !cli.in_place) continue;
    input_keys[i] = existing_file_key(file.c_str());
    if (input_keys[i].empty()) input_keys[i] = place_key(file.c_str());
    for (std::size_t k = i; k-- > 0;) {
      if (!input_keys[i].empty() && input_keys[k] == input_keys[i]) {
        item.reads_output_of = std::max(item.reads_output_of, static_cast<int>(k));
        break;
      }
    }
  }
  return items;
}

}  // namespace

std::vector<std::string> touched_paths(const CliArguments& cli) {
  std::vector<std::string> paths;
  for (const std::string& file : cli.files) {
    if (file == kStreamName) continue;
    paths.push_back(file);
    if (uses_derived_outputs(cli)) paths.push_back(default_output_path(file));
  }
  if (cli.has_output && cli.output != kStreamName) paths.push_back(cli.output);
  return paths;
}

bool tidy_file_batch(const CliArguments& cli, const Settings& settings, TerminalLog& log) {
  bool all_succeeded = true;
  const bool several = cli.files.size() > 1;
  const std::vector<ListedOutput> listed = listed_outputs(cli);
  std::vector<AheadItem> items;
  std::unique_ptr<RunsAhead> ahead;
  if (cli.files.size() >= kMinFilesAhead) {
    items = ahead_items(cli, listed);
    const auto count = std::count_if(items.begin(), items.end(),
                                     [](const AheadItem& item) { return item.ahead; });
    if (static_cast<std::size_t>(count) >= kMinFilesAhead) {
      ahead = std::make_unique<RunsAhead>(items, settings);
    }
  }
  // Every output is complete on disk before its name moves; the folders'
  // new names are flushed once, when the batch ends.
  BatchFileWriter writer;
  BatchTotal total;
  for (std::size_t i = 0; i < cli.files.size(); ++i) {
    const std::string& input = cli.files[i];
    // head and tail name each file this way when given several; quiet keeps
    // it with the run's log, shown only when the run fails.
    if (several) log.append(("==> " + shown_input_name(cli, input) + " <==\r\n").c_str());
    if (listed[i].output_of >= 0) {
      const std::string& owner = cli.files[static_cast<std::size_t>(listed[i].output_of)];
      log.append(("Skipped: the output of " + owner + "\r\n").c_str());
      log.release(false);
      if (ahead) ahead->written(i);
      total.skip();
      continue;
    }
    if (listed[i].output_is >= 0) {
      const std::string& other = cli.files[static_cast<std::size_t>(listed[i].output_is)];
      log.append(kOutputIsAnotherFile);
      log.append(("  " + default_output_path(input) + ": Same file as " + other + "\r\n").c_str());
      log.release(true);
      all_succeeded = false;
      if (ahead) ahead->written(i);
      continue;
    }
    RunOutcome outcome;
    try {
      if (ahead && items[i].ahead) {
        PreparedRun prepared = ahead->take(i);
        outcome = tidy_prepared_config(items[i].request, prepared, settings, log, writer);
      } else {
        outcome = tidy_config(request_for(cli, input), settings, log, writer);
      }
    } catch (const std::bad_alloc&) {
      // The run's temporary file went with the unwinding; the target is as
      // it was. Memory is short for the whole process, so the batch ends,
      // naming the files it leaves as they were.
      log.append(kOutOfMemory);
      for (std::size_t k = i + 1; k < cli.files.size(); ++k) {
        log.append(("  Not tried: " + input_display_name(cli.files[k]) + "\r\n").c_str());
      }
      log.release(true);
      return false;
    }
    if (ahead) ahead->written(i);
    log.release(!outcome.success);
    if (!outcome.success) all_succeeded = false;
    total.count(outcome.success, noted_line_count(outcome.notes) + outcome.unlisted_note_lines);
    const std::string summary =
        notes_summary(outcome.notes, outcome.unlisted_note_lines, outcome.comment_lines_left_out);
    if (!summary.empty()) log.progress_line(summary);
    if (cli.report) {
      for (const std::string& line : report_lines(shown_input_name(cli, input), outcome.notes)) {
        log.always_line(line);
      }
    }
  }
  if (several) log.progress_line(total.text());
  return all_succeeded;
}

}  // namespace ordwell
