#pragma once

#include <stdexcept>
#include <vector>

#include "host/print2/Print2Api.h"
#include "host/print2/PrintDocument.h"

namespace vopa::print2 {

// The renderer could not make the PDF (cairo reported an error).
class VOPA_PRINT2_API RenderError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sets the document on A4 pages with cairo and pango (DejaVu Sans): the header lines on top of
// every page, the footer lines and "Seite n von m" at its foot, the items in order with a page
// break wherever the next line, field or table row no longer fits (a heading is kept with what
// follows it, a table's column titles are repeated). Answers the PDF's bytes; throws RenderError.
VOPA_PRINT2_API std::vector<unsigned char> renderPdf(const PrintDocument& document);

}  // namespace vopa::print2
