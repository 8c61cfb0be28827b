// The renderer module that renderPdf loads on the first print (see host/print2/PdfRenderer.cpp).
#include "host/print2/PdfRenderer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vopa::print2 {
namespace {

// A4 in points, with margins of 2 cm at the sides and 1.5 cm at top and bottom.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kSide = 56.7;
constexpr double kTopMargin = 42.5;
constexpr double kBottomMargin = 42.5;
constexpr double kTextWidth = kPageWidth - 2 * kSide;
constexpr double kLabelShare = 0.45;
constexpr double kCellPadding = 2.5;

constexpr const char* kHeaderFont = "DejaVu Sans 8";
constexpr const char* kFooterFont = "DejaVu Sans 7.5";
constexpr const char* kTitleFont = "DejaVu Sans Bold 12";
constexpr const char* kSubtitleFont = "DejaVu Sans Bold 10";
constexpr const char* kTextFont = "DejaVu Sans 9.5";
constexpr const char* kTableFont = "DejaVu Sans 9";
constexpr const char* kTableHeadFont = "DejaVu Sans Bold 9";

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// One pass over the document: with draw false it only measures and counts the pages, so that
// the drawing pass knows the total for "Seite n von m".
class Pass {
 public:
  Pass(const PrintDocument& document, cairo_t* cairo, bool draw, int totalPages)
      : document_(document), cairo_(cairo), draw_(draw), totalPages_(totalPages) {}

  int run() {
    footerHeight_ = measureFooter();
    startPage();
    for (const PrintItem& item : document_.items) {
      switch (item.kind) {
        case PrintItem::Kind::kHeading:
          heading(item);
          break;
        case PrintItem::Kind::kParagraph:
          paragraph(item.text);
          break;
        case PrintItem::Kind::kField:
          field(item);
          break;
        case PrintItem::Kind::kTable:
          table(item);
          break;
      }
    }
    finishPage();
    return page_;
  }

 private:
  Layout layout(const std::string& text, const char* font, double width,
                PangoAlignment alignment = PANGO_ALIGN_LEFT) const {
    Layout result(pango_cairo_create_layout(cairo_));
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(result.get(), description);
    pango_font_description_free(description);
    pango_layout_set_width(result.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(result.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(result.get(), alignment);
    pango_layout_set_text(result.get(), text.data(), static_cast<int>(text.size()));
    return result;
  }

  static double height(const Layout& layout) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
  }

  void show(const Layout& layout, double x, double y) const {
    if (!draw_) return;
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout.get());
  }

  void rule(double y, double width = 0.5) const {
    if (!draw_) return;
    cairo_set_line_width(cairo_, width);
    cairo_move_to(cairo_, kSide, y);
    cairo_line_to(cairo_, kSide + kTextWidth, y);
    cairo_stroke(cairo_);
  }

  double bottom() const { return kPageHeight - kBottomMargin - footerHeight_; }

  // A page break unless what follows fits; an empty page takes it however tall it is.
  void ensure(double needed) {
    if (y_ + needed > bottom() && y_ > bodyTop_) {
      finishPage();
      startPage();
    }
  }

  void startPage() {
    ++page_;
    y_ = kTopMargin;
    for (const std::string& line : document_.header) {
      if (blank(line)) continue;
      const Layout text = layout(line, kHeaderFont, kTextWidth);
      show(text, kSide, y_);
      y_ += height(text);
    }
    if (y_ > kTopMargin) {
      y_ += 3;
      rule(y_);
      y_ += 8;
    }
    bodyTop_ = y_;
  }

  double measureFooter() const {
    double total = 6;
    for (const std::string& line : document_.footer) {
      if (!blank(line)) total += height(layout(line, kFooterFont, kTextWidth));
    }
    return total + height(layout("Seite", kFooterFont, kTextWidth));
  }

  void finishPage() {
    double y = bottom() + 6;
    rule(y - 3);
    for (const std::string& line : document_.footer) {
      if (blank(line)) continue;
      const Layout text = layout(line, kFooterFont, kTextWidth);
      show(text, kSide, y);
      y += height(text);
    }
    const std::string number =
        "Seite " + std::to_string(page_) + " von " + std::to_string(totalPages_);
    show(layout(number, kFooterFont, kTextWidth, PANGO_ALIGN_RIGHT), kSide, y);
    if (draw_) cairo_show_page(cairo_);
  }

  void heading(const PrintItem& item) {
    const Layout text = layout(item.text, item.depth == 0 ? kTitleFont : kSubtitleFont, kTextWidth);
    const double before = y_ > bodyTop_ ? (item.depth == 0 ? 12 : 7) : 0;
    // Kept with at least two lines of what follows.
    ensure(before + height(text) + 30);
    y_ += y_ > bodyTop_ ? before : 0;
    show(text, kSide, y_);
    y_ += height(text) + 3;
  }

  // Line by line, so that a long text breaks across pages.
  void paragraph(const std::string& content) {
    if (blank(content)) return;
    const Layout text = layout(content, kTextFont, kTextWidth);
    y_ += 2;
    PangoLayoutIter* line = pango_layout_get_iter(text.get());
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(line, nullptr, &logical);
      const double lineHeight = static_cast<double>(logical.height) / PANGO_SCALE;
      ensure(lineHeight);
      if (draw_) {
        const double baseline =
            static_cast<double>(pango_layout_iter_get_baseline(line) - logical.y) / PANGO_SCALE;
        cairo_move_to(cairo_, kSide, y_ + baseline);
        pango_cairo_show_layout_line(cairo_, pango_layout_iter_get_line_readonly(line));
      }
      y_ += lineHeight;
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    y_ += 2;
  }

  void field(const PrintItem& item) {
    const double labelWidth = kTextWidth * kLabelShare;
    const Layout label = layout(item.text, kTextFont, labelWidth - 6);
    const Layout value = layout(item.value, kTextFont, kTextWidth - labelWidth);
    const double rowHeight = std::max(height(label), height(value)) + 1.5;
    ensure(rowHeight);
    show(label, kSide, y_);
    show(value, kSide + labelWidth, y_);
    y_ += rowHeight;
  }

  std::vector<double> columnWidths(const std::vector<TableColumn>& columns) const {
    double fixed = 0;
    std::size_t open = 0;
    for (const TableColumn& column : columns) {
      fixed += column.width;
      open += column.width == 0 ? 1 : 0;
    }
    const double share = open == 0 ? 0 : (1.0 - fixed) / static_cast<double>(open);
    std::vector<double> widths;
    for (const TableColumn& column : columns) {
      widths.push_back(kTextWidth * (column.width == 0 ? share : column.width));
    }
    return widths;
  }

  // One row of cells at the current height, with a thin rule below it.
  void row(const std::vector<std::string>& texts, const std::vector<TableColumn>& columns,
           const std::vector<double>& widths, const char* font) {
    std::vector<Layout> cells;
    double rowHeight = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      cells.push_back(layout(i < texts.size() ? texts[i] : "", font, widths[i] - 2 * kCellPadding,
                             columns[i].alignRight ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT));
      rowHeight = std::max(rowHeight, height(cells.back()));
    }
    double x = kSide;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      show(cells[i], x + kCellPadding, y_ + kCellPadding);
      x += widths[i];
    }
    y_ += rowHeight + 2 * kCellPadding;
    rule(y_, 0.3);
  }

  double rowHeight(const std::vector<std::string>& texts, const std::vector<double>& widths,
                   const char* font) const {
    double result = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      result = std::max(result, height(layout(i < texts.size() ? texts[i] : "", font,
                                              widths[i] - 2 * kCellPadding)));
    }
    return result + 2 * kCellPadding;
  }

  void table(const PrintItem& item) {
    if (item.columns.empty() || item.rows.empty()) return;
    const std::vector<double> widths = columnWidths(item.columns);
    std::vector<std::string> titles;
    for (const TableColumn& column : item.columns) titles.push_back(column.label);
    const double headHeight = rowHeight(titles, widths, kTableHeadFont);
    auto head = [&]() {
      rule(y_, 0.6);
      row(titles, item.columns, widths, kTableHeadFont);
    };
    y_ += 3;
    ensure(headHeight + rowHeight(item.rows.front(), widths, kTableFont));
    head();
    for (const std::vector<std::string>& texts : item.rows) {
      const double needed = rowHeight(texts, widths, kTableFont);
      if (y_ + needed > bottom()) {
        ensure(headHeight + needed);
        head();
      }
      row(texts, item.columns, widths, kTableFont);
    }
    y_ += 4;
  }

  const PrintDocument& document_;
  cairo_t* cairo_;
  bool draw_;
  int totalPages_;
  int page_ = 0;
  double y_ = 0;
  double bodyTop_ = 0;
  double footerHeight_ = 0;
};

std::vector<unsigned char> render(const PrintDocument& document) {
  std::vector<unsigned char> bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(&appendBytes, &bytes, kPageWidth, kPageHeight);
  if (!document.title.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "lindmoor-host");
  cairo_t* cairo = cairo_create(surface);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  const int pages = Pass(document, cairo, false, 0).run();
  Pass(document, cairo, true, pages).run();
  cairo_status_t status = cairo_status(cairo);
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw RenderError(std::string("PDF-Erzeugung fehlgeschlagen: ") +
                      cairo_status_to_string(status));
  }
  return bytes;
}

}  // namespace
}  // namespace vopa::print2

extern "C" VOPA_PRINT2_API std::vector<unsigned char> lindmoor_render_pdf(
    const vopa::print2::PrintDocument& document) {
  return vopa::print2::render(document);
}
