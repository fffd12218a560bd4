#include "engine/document.h"

#include <cstring>

#include "common/settings.h"

namespace ordwell {
namespace {
constexpr const char kAsteriskLine[] = "// *************************************";
}  // namespace

void write_section_header(const char* title, OutputText& out) {
  out.put(kLineEnd);
  out.print("%s%s", kAsteriskLine, kLineEnd);
  out.print("// ** %s%s", title, kLineEnd);
  out.print("%s%s", kAsteriskLine, kLineEnd);
  out.put(kLineEnd);
}

void write_group_title(const char* title, OutputText& out) {
  out.put("\t// ");
  out.put(title);
  out.put(kLineEnd);
}

void write_padding(std::size_t length, int32_t column, OutputText& out) {
  // 64-bit difference: a column near INT32_MIN must not wrap into billions.
  long long blanks = static_cast<long long>(limit_column(column)) - static_cast<long long>(length);
  if (blanks == 0) return;
  out.blanks(blanks < 0 ? 1 : static_cast<std::size_t>(blanks));
}

void write_exec_line(const char* name, OutputText& out) {
  out.put("\texec\t\"");
  out.put(name);
  out.put("\"");
  out.put(kLineEnd);
}

void write_aligned_name(const char* command, const char* name, int32_t column, OutputText& out) {
  out.put("\t");
  out.put(command);
  out.put("\t\"");
  out.put(name);
  out.put("\"");
  write_padding(std::strlen(name), column, out);
}

void write_alias_line(const char* name, const char* text, int32_t column, OutputText& out) {
  write_aligned_name("alias", name, column, out);
  out.put("\"");
  out.put(text);
  out.put("\"");
  out.put(kLineEnd);
}

}  // namespace ordwell
