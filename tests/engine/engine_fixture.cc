/*
 * Builds the pieces of one conversion on first use from settings_ and log_, hands out writers that
 * capture the group text, and spells out the output document's fixed pieces. binds(), variables()
 * and conversion() each create their object once, and fresh() drops all three so that the next
 * call builds new ones.
 */
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {

const char kBlankLine[] = " \r\n";

std::string EngineTest::convert_text(const std::string& input) {
  return ordwell::convert_text(input, settings_, log_).output;
}

ordwell::BindGroups& EngineTest::binds() {
  if (!binds_) binds_ = std::make_unique<ordwell::BindGroups>();
  return *binds_;
}

ordwell::VariableGroups& EngineTest::variables() {
  if (!variables_) variables_ = std::make_unique<ordwell::VariableGroups>(settings_.prefixes, log_);
  return *variables_;
}

ordwell::Conversion& EngineTest::conversion() {
  if (!conversion_) conversion_ = std::make_unique<ordwell::Conversion>(settings_, log_);
  return *conversion_;
}

std::string EngineTest::write_binds() {
  return capture_output([this](ordwell::OutputText& out) {
    // no_sort is an integer setting, so any nonzero value becomes true.
    binds().write(out, settings_.blanks_binds, settings_.no_sort != 0);
  });
}

std::string EngineTest::write_variables() {
  return capture_output(
      [this](ordwell::OutputText& out) { variables().write(out, settings_); });
}

void EngineTest::fresh() {
  binds_.reset();
  variables_.reset();
  conversion_.reset();
}

Pairs entries_of(const ordwell::EntryList& list) {
  Pairs pairs;
  // Copies each key and value into strings, in the order the list iterates.
  for (const ordwell::EntryView entry : list) pairs.emplace_back(entry.key, entry.value);
  return pairs;
}

std::string banner(const std::string& title) {
  const std::string stars = "// ************************************* \r\n";
  // Every line ends in a space and CRLF; for "Binds" the title line reads "// ** Binds".
  return std::string(" \r\n") + stars + "// ** " + title + " \r\n" + stars + " \r\n";
}

std::string title_line(const std::string& title) { return "\t// " + title + " \r\n"; }

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string end_block() { return " \r\n \r\n// End Of File \r\n \r\n"; }

}  // namespace ordwell_test
