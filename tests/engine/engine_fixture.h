// The engine tests' sandbox: the shared one (default settings with the
// built-in prefixes, a recording log, a private temporary directory) and the
// engine's pieces (scanner, bind and variable groups, a whole conversion)
// made fresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "engine/binds.h"
#include "engine/conversion.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/scanner.h"
#include "engine/variables.h"
#include "tests/support/sandbox.h"
#include "tests/support/test_support.h"

namespace ordwell_test {

class EngineTest : public SandboxTest {
 protected:
  // Converts text in memory with settings_ and returns the document.
  std::string convert_text(const std::string& input);

  // The pieces of one conversion, made on first use with settings_.
  ordwell::BindGroups& binds();
  ordwell::VariableGroups& variables();
  ordwell::Conversion& conversion();
  void add_bind(const char* rest) { binds().add(scanner_, rest, 0); }
  void add_variable(const char* text, ordwell::SetWord word = ordwell::SetWord::kSet) {
    variables().add(scanner_, text, 0, word);
  }
  std::string write_binds();
  std::string write_variables();
  // Drops the pieces: the next use starts a new conversion.
  void fresh();

  ordwell::Scanner scanner_;

 private:
  std::unique_ptr<ordwell::BindGroups> binds_;
  std::unique_ptr<ordwell::VariableGroups> variables_;
  std::unique_ptr<ordwell::Conversion> conversion_;
};

// Runs fn with an OutputText and returns the bytes that fn wrote.
template <typename Fn>
std::string capture_output(Fn fn) {
  std::string bytes;
  ordwell::OutputText out(bytes);
  fn(out);
  return bytes;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;
// The pairs of a list in chain order.
Pairs entries_of(const ordwell::EntryList& list);

// The fixed pieces of the output document, spelled out once.
std::string banner(const std::string& title);
std::string title_line(const std::string& title);
std::string blanks(std::size_t count);
extern const char kBlankLine[];  // " \r\n"
std::string end_block();        // the two blank lines, end marker, blank line

}  // namespace ordwell_test
