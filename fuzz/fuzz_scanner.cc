// The line scanner and its byte helpers over arbitrary bytes, each compared
// with the plain model of its rules:
//   - a chain of read_token calls over the line (token, whether it was
//     quoted, and where scanning goes on), and read_command_value from every
//     position the chain reaches;
//   - first_number and lowercase_until over the line;
//   - wildcard_match with the line split at its first NUL into pattern and
//     text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/limits.h"
#include "engine/binds.h"
#include "engine/scanner.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reference.h"

namespace {

using fuzz::printable;

constexpr std::size_t kValueChecks = 32;

std::string at_offset(std::size_t offset, const std::string& line) {
  return " at " + std::to_string(offset) + " of " + printable(line);
}

void check_command_value(ordwell::Scanner& scanner, const std::string& line, const char* position,
                         std::size_t offset) {
  const ordwell::CommandValue value = ordwell::read_command_value(scanner, position);
  bool model_present = false;
  const std::string model_value = fuzz::model_command_value(line, offset, &model_present);
  FUZZ_CHECK(value.text == model_value, "read_command_value" + at_offset(offset, line) + " gave " +
                                            printable(value.text) + ", expected " + printable(model_value));
  FUZZ_CHECK(value.present == model_present, "read_command_value present" + at_offset(offset, line));
}

// read_token / read_command_value chain. The real routines see the text only up to
// its first NUL, exactly like the model.
void check_scanner_chain(ordwell::Scanner& scanner, const std::string& line) {
  const char* text = line.c_str();
  const std::size_t length = std::strlen(text);

  std::size_t model_position = 0;
  const char* position = text;
  for (std::size_t round = 0;; ++round) {
    FUZZ_CHECK(round <= length + 1, "read_token chain does not end: " + printable(line));

    // read_command_value reads to the end of the text each time; a few
    // positions cover its rules without making long lines quadratic.
    if (round < kValueChecks) check_command_value(scanner, line, position, model_position);

    std::string model_token;
    bool model_quoted = false;
    std::size_t model_next = fuzz::model_read_token(line, model_position, model_token, &model_quoted);
    const char* next = scanner.read_token(position);
    std::string token = scanner.token();
    FUZZ_CHECK(token == model_token, "read_token" + at_offset(model_position, line) + " gave " +
                                         printable(token) + ", expected " + printable(model_token));
    FUZZ_CHECK(scanner.token_was_quoted() == model_quoted, "read_token quoted flag" + at_offset(model_position, line));
    if (model_next == fuzz::kNoToken) {
      FUZZ_CHECK(next == nullptr, "read_token found a token the rules do not: " + printable(line));
      break;
    }
    FUZZ_CHECK(next != nullptr, "read_token missed a token: " + printable(line));
    FUZZ_CHECK(next >= text && next <= text + length, "read_token left the text");
    std::size_t offset = static_cast<std::size_t>(next - text);
    FUZZ_CHECK(offset == model_next, "read_token position " + std::to_string(offset) +
                                         ", expected " + std::to_string(model_next) + " in " +
                                         printable(line));
    FUZZ_CHECK(offset > model_position, "read_token made no progress");
    model_position = offset;
    position = next;
  }
  // From the end and from no text there is no token.
  FUZZ_CHECK(scanner.read_token(nullptr) == nullptr && scanner.token()[0] == '\0' &&
                 !scanner.token_was_quoted(),
             "read_token(nullptr)");
}

void check_byte_helpers(const std::string& line) {
  const char* text = line.c_str();
  FUZZ_CHECK(ordwell::first_number(text) == fuzz::model_first_number(text),
             "first_number of " + printable(line));

  // The stop byte is the line's last byte (often a letter or NUL).
  char stop = line.empty() ? '\0' : line.back();
  std::string lowered = line;
  ordwell::lowercase_until(&lowered[0], stop);
  FUZZ_CHECK(lowered == fuzz::model_lowercase_until(line, stop),
             "lowercase_until(" + printable(line) + ", " + printable(std::string(1, stop)) +
                 ") gave " + printable(lowered));
}

void check_wildcard(const std::string& line) {
  std::size_t split = line.find('\0');
  if (split == std::string::npos) return;
  std::string pattern = line.substr(0, split);
  std::string rest = line.substr(split + 1);
  std::string text = rest.substr(0, rest.find('\0'));
  // The model is quadratic; long texts add nothing.
  if (pattern.size() > 64 || text.size() > 256) return;
  int got = ordwell::wildcard_match(text.c_str(), pattern.c_str());
  int want = fuzz::model_wildcard_match(text, pattern);
  FUZZ_CHECK(got == want, "wildcard_match(" + printable(text) + ", " + printable(pattern) +
                              ") gave " + std::to_string(got));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The scanner is only ever given one line piece; longer texts would not
  // fit the token buffer by design.
  if (size > ordwell::kMaxLinePiece) size = ordwell::kMaxLinePiece;
  std::string line(reinterpret_cast<const char*>(data), size);
  ordwell::Scanner scanner;
  check_scanner_chain(scanner, line);
  check_byte_helpers(line);
  check_wildcard(line);
  return 0;
}
