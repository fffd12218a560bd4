// Writing the organised document of one conversion: the start block, the
// settings' sections, the commands that run after them and the end marker.
#include <string>

#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/own_lines.h"

namespace ordwell {
namespace {

// Section headers, group titles and the end marker, with room to spare.
constexpr std::size_t kDocumentFrame = 4096;

}  // namespace

std::size_t Conversion::output_estimate() const {
  return kDocumentFrame + sections_.output_estimate() + order_.output_estimate() + comments_.output_estimate();
}

std::string Conversion::write() {
  std::string bytes;
  // Reserved once, so a large output is neither copied as it grows nor
  // left with up to twice its size in spare room (comments on settings are
  // not counted: they are few).
  bytes.reserve(output_estimate());
  OutputText out(bytes);
  write_document(out);
  return bytes;
}

std::size_t Conversion::write(OutputSink& sink) {
  std::string piece;
  // A piece is passed on once it reaches kOutputPieceBytes, so it rarely
  // outgrows this.
  piece.reserve(2 * kOutputPieceBytes);
  OutputText out(piece, sink);
  write_document(out);
  out.flush();
  return out.size();
}

void Conversion::write_document(OutputText& out) {
  // The start block stands only when it has more than the intro to hold.
  if (!order_.start_empty() || !comments_.start_empty()) {
    write_section_header(kStartSection, out);
    write_group_title(settings_.intro_msg, out);
    out.put(kLineEnd);
    comments_.write_top(out);
    order_.write_start(out);
    comments_.write_orphans(out);
  }
  sections_.write(out, comments_.table(), seta_applies());
  order_.write_last(out);

  out.put(kLineEnd);
  out.put(kLineEnd);
  out.put(kEndMarker);
  out.put(kLineEnd);
  out.put(kLineEnd);
}

}  // namespace ordwell
