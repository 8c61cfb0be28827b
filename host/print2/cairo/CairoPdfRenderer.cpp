// The renderer module that renderPdf loads on the first print (see host/print2/PdfRenderer.cpp).
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/print2/CutText.h"
#include "host/print2/PdfRenderer.h"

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
constexpr double kValueX = kTextWidth * kLabelShare;  // where a field's value stands
// A part of at most this many fields is kept on one page when it takes little of it.
constexpr std::size_t kSmallPart = 12;
constexpr double kCellPadding = 2.5;  // above and below a cell's text
// Beside a cell's text: two of them keep the texts of neighbouring columns apart, a right-aligned
// number from the date in the next column among them.
constexpr double kCellSide = 4;
// What a part's content is set in from the part's heading; the outermost parts' content stands
// at the margin. A field after a sub-part thus stands where the fields before it stand.
constexpr double kIndent = 12;
// A word longer than this is no amount, count, date or column title; its column is not widened
// for it.
constexpr std::size_t kLongestWord = 40;

constexpr const char* kHeaderFont = "DejaVu Sans 8";
constexpr const char* kFooterFont = "DejaVu Sans 7.5";
constexpr const char* kTitleFont = "DejaVu Sans Bold 12";
constexpr const char* kSubtitleFont = "DejaVu Sans Bold 10";
constexpr const char* kTextFont = "DejaVu Sans 9.5";
constexpr const char* kTableFont = "DejaVu Sans 9";
constexpr const char* kTableHeadFont = "DejaVu Sans Bold 9";

// A header line takes at most this many lines on every page; what does not fit is ellipsized,
// so that one long value cannot fill the pages with header. The text is cut first, at far more
// than two lines hold, so that pango never lays out more of it than that.
constexpr int kHeaderLines = 2;
constexpr std::size_t kHeaderChars = 500;

// pango breaks a paragraph in time that grows with the square of its length (faster still in a
// run without break opportunities); a text longer than this is broken into lines here instead.
constexpr std::size_t kLongText = 2000;
// How much of a long text is shaped at once to find its line breaks.
constexpr std::size_t kShapeWindow = 4096;

constexpr const char* kContinued = " (Fortsetzung)";
// A heading repeated on a page it goes on to is cut after so many characters: a value the title
// holds must not fill every page with it.
constexpr std::size_t kContinuedChars = 200;

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

double points(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

// One line of a laid-out text: a line of a pango layout, or for a long text the byte range that
// is laid out on its own when drawn.
struct Line {
  PangoLayoutLine* line = nullptr;
  std::size_t begin = 0;
  std::size_t end = 0;
  double x = 0;  // from the left of the text's box (alignment)
  double height = 0;
  double baseline = 0;  // from the top of the line
};

// A text laid out to a width, line by line, so that it can be broken across pages.
struct Text {
  std::string content;
  const char* font = kTextFont;
  double width = 0;
  Layout layout;  // an ordinary text; null for a long one
  std::vector<Line> lines;

  double height() const {
    double total = 0;
    for (const Line& line : lines) total += line.height;
    return total;
  }
};

// One pass over the document: with draw false it only measures and counts the pages, so that
// the drawing pass knows the total for "Seite n von m".
class Pass {
 public:
  Pass(const PrintDocument& document, cairo_t* cairo, bool draw, int totalPages)
      : document_(document), cairo_(cairo), draw_(draw), totalPages_(totalPages) {}

  int run() {
    for (const std::string& line : document_.header) {
      if (!blank(line)) header_.push_back(headerText(line));
    }
    for (const std::string& line : document_.footer) {
      if (!blank(line)) footer_.push_back(text(line, kFooterFont, kTextWidth));
    }
    footerHeight_ = measureFooter();
    startPage();
    const std::vector<PrintItem>& items = document_.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const PrintItem& item = items[i];
      switch (item.kind) {
        case PrintItem::Kind::kHeading:
          heading(i);
          break;
        case PrintItem::Kind::kParagraph:
          paragraph(item);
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
  Layout layout(const std::string& content, const char* font, double width,
                PangoAlignment alignment = PANGO_ALIGN_LEFT) const {
    Layout result(pango_cairo_create_layout(cairo_));
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(result.get(), description);
    pango_font_description_free(description);
    if (width > 0) {
      pango_layout_set_width(result.get(), static_cast<int>(width * PANGO_SCALE));
      pango_layout_set_wrap(result.get(), PANGO_WRAP_WORD_CHAR);
      pango_layout_set_alignment(result.get(), alignment);
    }
    pango_layout_set_text(result.get(), content.data(), static_cast<int>(content.size()));
    return result;
  }

  // The text laid out to the width: by pango as a whole, or a long one in lines of its own.
  Text text(std::string content, const char* font, double width, bool alignRight = false) const {
    Text result;
    result.content = std::move(content);
    result.font = font;
    result.width = width;
    if (result.content.size() > kLongText) {
      breakLongText(result, alignRight);
      return result;
    }
    result.layout =
        layout(result.content, font, width, alignRight ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    collectLines(result);
    return result;
  }

  // A header line: at most kHeaderLines lines, ellipsized at the end. Its line breaks become
  // blanks: pango would start a paragraph at each, and count the lines per paragraph.
  Text headerText(const std::string& content) const {
    Text result;
    result.content = cutText(content, kHeaderChars);
    for (const std::string_view separator :
         {"\r", "\n", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
      for (std::size_t at = 0; (at = result.content.find(separator, at)) != std::string::npos;) {
        result.content.replace(at, separator.size(), " ");
      }
    }
    result.font = kHeaderFont;
    result.width = kTextWidth;
    result.layout = layout(result.content, kHeaderFont, kTextWidth);
    pango_layout_set_height(result.layout.get(), -kHeaderLines);
    pango_layout_set_ellipsize(result.layout.get(), PANGO_ELLIPSIZE_END);
    collectLines(result);
    return result;
  }

  // The width of the text on one line.
  double naturalWidth(const std::string& content, const char* font) const {
    int width = 0;
    pango_layout_get_size(layout(content, font, 0).get(), &width, nullptr);
    return points(width);
  }

  static void collectLines(Text& text) {
    PangoLayoutIter* iter = pango_layout_get_iter(text.layout.get());
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(iter, nullptr, &logical);
      Line line;
      line.line = pango_layout_iter_get_line_readonly(iter);
      line.x = points(logical.x);
      line.height = points(logical.height);
      line.baseline = points(pango_layout_iter_get_baseline(iter) - logical.y);
      text.lines.push_back(line);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
  }

  // Breaks a long text into lines the way pango would (at its line-break opportunities, else
  // between clusters), from its widths shaped a window at a time, in time linear in its length.
  // Hard line breaks end a line; every character stays in exactly one line.
  void breakLongText(Text& text, bool alignRight) const {
    const std::string& content = text.content;
    const double width = text.width;
    std::size_t start = 0;
    while (start < content.size()) {
      const std::size_t paragraphEnd =
          std::min(content.find_first_of("\r\n", start), content.size());
      std::size_t lineStart = start;
      while (lineStart < paragraphEnd) {
        std::size_t windowEnd = std::min(paragraphEnd, lineStart + kShapeWindow);
        while (windowEnd < paragraphEnd && isContinuationByte(content[windowEnd])) ++windowEnd;
        const bool lastWindow = windowEnd == paragraphEnd;
        lineStart = breakWindow(text, lineStart, windowEnd, lastWindow, width, alignRight);
      }
      if (start == paragraphEnd) {  // an empty line
        addLongLine(text, start, start, alignRight, 0, this->text(" ", text.font, 0).height());
      }
      start = paragraphEnd;
      if (start < content.size() && content[start] == '\r') ++start;
      if (start < content.size() && content[start] == '\n') ++start;
    }
  }

  // The lines that the window [begin, end) fills; a last line that may go on past the window is
  // left for the next one unless the window ends the paragraph. Answers where it stopped.
  std::size_t breakWindow(Text& text, std::size_t begin, std::size_t end, bool lastWindow,
                          double width, bool alignRight) const {
    const std::string window = text.content.substr(begin, end - begin);
    const Layout shaped = layout(window, text.font, 0);
    // The width of every cluster, at its first byte, in logical order.
    std::vector<double> advance(window.size() + 1, 0.0);
    std::vector<bool> clusterStart(window.size() + 1, false);
    clusterStart[window.size()] = true;
    PangoLayoutIter* iter = pango_layout_get_iter(shaped.get());
    do {
      PangoRectangle logical;
      pango_layout_iter_get_cluster_extents(iter, nullptr, &logical);
      const auto index = static_cast<std::size_t>(pango_layout_iter_get_index(iter));
      if (index < window.size()) {
        advance[index] += points(logical.width);
        clusterStart[index] = true;
      }
    } while (pango_layout_iter_next_cluster(iter));
    pango_layout_iter_free(iter);
    int shapedWidth = 0;
    int shapedHeight = 0;
    pango_layout_get_size(shaped.get(), &shapedWidth, &shapedHeight);
    const double lineHeight = points(shapedHeight);
    // The width of window[0, i), at i.
    std::vector<double> before(window.size() + 1, 0.0);
    for (std::size_t i = 0; i < window.size(); ++i) before[i + 1] = before[i] + advance[i];
    const auto add = [&](std::size_t from, std::size_t to) {
      addLongLine(text, begin + from, begin + to, alignRight, before[to] - before[from],
                  lineHeight);
    };
    // Per byte: a line may break before it (a cluster starts there and pango allows a break),
    // a line may break before it only between clusters, it is a blank.
    enum : unsigned char { kLineBreak = 1, kClusterBreak = 2, kWhite = 4 };
    std::vector<unsigned char> kind(window.size(), 0);
    int attributeCount = 0;
    const PangoLogAttr* attributes =
        pango_layout_get_log_attrs_readonly(shaped.get(), &attributeCount);
    for (std::size_t at = 0, character = 0; at < window.size(); ++at) {
      if (isContinuationByte(window[at])) continue;
      const PangoLogAttr& attribute =
          attributes[std::min<std::size_t>(character++, std::max(attributeCount - 1, 0))];
      if (clusterStart[at])
        kind[at] |= attribute.is_line_break ? kLineBreak | kClusterBreak : kClusterBreak;
      if (attribute.is_white) kind[at] |= kWhite;
    }

    std::size_t lineStart = 0;
    double used = 0;
    std::size_t lastBreak = 0;    // the last line-break opportunity after lineStart, 0 for none
    std::size_t lastCluster = 0;  // the last cluster boundary after lineStart, 0 for none
    for (std::size_t at = 0; at < window.size(); ++at) {
      if (isContinuationByte(window[at])) continue;
      if (at > lineStart) {
        if ((kind[at] & kClusterBreak) != 0) lastCluster = at;
        if ((kind[at] & kLineBreak) != 0) lastBreak = at;
      }
      used += advance[at];
      // Blanks may stand past the right edge, as pango lets them.
      if (used <= width || (kind[at] & kWhite) != 0 || at == lineStart) continue;
      const std::size_t cut = lastBreak > lineStart     ? lastBreak
                              : lastCluster > lineStart ? lastCluster
                                                        : at;
      add(lineStart, cut);
      lineStart = cut;
      lastBreak = 0;
      lastCluster = 0;
      used = 0;
      at = cut - 1;  // the new line's characters are counted again from its start
    }
    if (!lastWindow && lineStart > 0) return begin + lineStart;
    if (!lastWindow) {
      // Not one line break in the whole window: a line of the window's width at most.
      const std::size_t cut = lastCluster > 0 ? lastCluster : window.size();
      add(0, cut);
      return begin + cut;
    }
    if (lineStart < window.size()) add(lineStart, window.size());
    return end;
  }

  // A line of a long text, of the width and height it takes as measured (a line of its window
  // is no taller than the window's line); laid out again only when it is drawn.
  static void addLongLine(Text& text, std::size_t begin, std::size_t end, bool alignRight,
                          double lineWidth, double lineHeight) {
    Line line;
    line.begin = begin;
    line.end = end;
    line.height = lineHeight;
    line.x = alignRight ? std::max(0.0, text.width - lineWidth) : 0;
    text.lines.push_back(line);
  }

  // One line at (x, y), its top-left corner, clipped to its own box: a letter with a heap of
  // combining marks must not draw over the lines around it.
  void showLine(const Text& text, const Line& line, double x, double y) const {
    if (!draw_) return;
    cairo_save(cairo_);
    cairo_rectangle(cairo_, x, y, text.width, line.height);
    cairo_clip(cairo_);
    if (line.line != nullptr) {
      cairo_move_to(cairo_, x + line.x, y + line.baseline);
      pango_cairo_show_layout_line(cairo_, line.line);
    } else {
      const Layout single =
          layout(text.content.substr(line.begin, line.end - line.begin), text.font, 0);
      cairo_move_to(cairo_, x + line.x, y);
      pango_cairo_show_layout(cairo_, single.get());
    }
    cairo_restore(cairo_);
  }

  // The whole text at (x, y), on the page as it is.
  void show(const Text& text, double x, double y) const {
    for (const Line& line : text.lines) {
      showLine(text, line, x, y);
      y += line.height;
    }
  }

  void rule(double y, double width = 0.5, double left = kSide, double length = kTextWidth) const {
    if (!draw_) return;
    cairo_set_line_width(cairo_, width);
    cairo_move_to(cairo_, left, y);
    cairo_line_to(cairo_, left + length, y);
    cairo_stroke(cairo_);
  }

  static double indent(int depth) { return kIndent * std::max(0, depth - 1); }

  double bottom() const { return kPageHeight - kBottomMargin - footerHeight_; }
  double bodyHeight() const { return bottom() - bodyTop_; }

  // A page break unless what follows fits; an empty page takes it however tall it is. True
  // when it broke the page.
  bool ensure(double needed) {
    if (y_ + needed > bottom() && y_ > bodyTop_) {
      finishPage();
      startPage();
      return true;
    }
    return false;
  }

  // A page after the first goes on under the headings of the parts still open, each marked as
  // continued, so that what it starts with is read as part of them.
  void startPage() {
    ++page_;
    y_ = kTopMargin;
    for (const Text& line : header_) {
      show(line, kSide, y_);
      y_ += line.height();
    }
    if (y_ > kTopMargin) {
      y_ += 3;
      rule(y_);
      y_ += 8;
    }
    for (const std::size_t index : open_) {
      const PrintItem& heading = document_.items[index];
      const double x = indent(heading.depth);
      const Text title = text(cutText(heading.text, kContinuedChars) + kContinued,
                              headingFont(heading), kTextWidth - x);
      show(title, kSide + x, y_);
      y_ += title.height() + 3;
    }
    bodyTop_ = y_;
  }

  // Closes the parts that an item of this depth is no longer part of; answers whether one was
  // open, so that the item can stand apart from the closed part's content.
  bool closeParts(int depth) {
    bool closed = false;
    while (!open_.empty() && document_.items[open_.back()].depth >= depth) {
      open_.pop_back();
      closed = true;
    }
    return closed;
  }

  // Before an item of content: a part it follows is closed, with a little room after it.
  void beginContent(const PrintItem& item) {
    if (closeParts(item.depth) && y_ > bodyTop_) y_ += 4;
  }

  double measureFooter() const {
    double total = 6;
    for (const Text& line : footer_) total += line.height();
    return total + text("Seite", kFooterFont, kTextWidth).height();
  }

  void finishPage() {
    double y = bottom() + 6;
    rule(y - 3);
    for (const Text& line : footer_) {
      show(line, kSide, y);
      y += line.height();
    }
    const std::string number =
        "Seite " + std::to_string(page_) + " von " + std::to_string(totalPages_);
    show(text(number, kFooterFont, kTextWidth, true), kSide, y);
    if (draw_) cairo_show_page(cairo_);
  }

  const char* headingFont(const PrintItem& item) const {
    return item.depth == 0 ? kTitleFont : kSubtitleFont;
  }

  double headingSpace(const PrintItem& item) const { return item.depth == 0 ? 12 : 7; }

  // The height that what follows the item at `index` needs on the page of its heading: its
  // first line, field, or table head and row (each of which moves to a new page whole), or
  // for a heading that heading and what it is kept with in turn.
  double leadOf(std::size_t index, int headings = 0) const {
    const std::vector<PrintItem>& items = document_.items;
    if (index >= items.size()) return 0;
    const PrintItem& item = items[index];
    switch (item.kind) {
      case PrintItem::Kind::kHeading:
        if (headings > 3) return 0;
        return headingSpace(item) +
               text(item.text, headingFont(item), kTextWidth - indent(item.depth)).height() + 3 +
               leadOf(index + 1, headings + 1);
      case PrintItem::Kind::kParagraph:
        if (blank(item.text)) return leadOf(index + 1, headings);
        return 2 + firstLineHeight(item.text, kTextFont, kTextWidth - indent(item.depth));
      case PrintItem::Kind::kField:
        return std::max(firstLineHeight(item.text, kTextFont, labelWidth(item)),
                        firstLineHeight(item.value, kTextFont, kTextWidth - kValueX)) +
               1.5;
      case PrintItem::Kind::kTable: {
        if (item.columns.empty() || item.rows.empty()) return leadOf(index + 1, headings);
        const std::vector<double>& widths = columnWidths(item);
        std::vector<std::string> titles;
        for (const TableColumn& column : item.columns) titles.push_back(column.label);
        return 3 + rowHeight(titles, item.columns, widths, kTableHeadFont) +
               rowHeight(item.rows.front(), item.columns, widths, kTableFont);
      }
    }
    return 0;
  }

  // The height of the text's first line, or of the whole text when it is an ordinary one.
  double firstLineHeight(const std::string& content, const char* font, double width) const {
    if (content.size() <= kLongText) return text(content, font, width).height();
    return text(cutText(content, 100), font, width).lines.front().height;
  }

  // The height of the fields and texts of the part the heading at `index` opens, when that is
  // all it holds and they take a small share of a page; else 0.
  double smallPartHeight(std::size_t index) const {
    const std::vector<PrintItem>& items = document_.items;
    double total = 0;
    for (std::size_t i = index + 1; i < items.size() && items[i].depth > items[index].depth; ++i) {
      const PrintItem& item = items[i];
      if (i - index > kSmallPart || item.kind == PrintItem::Kind::kHeading ||
          item.kind == PrintItem::Kind::kTable || item.text.size() + item.value.size() > 500) {
        return 0;
      }
      if (item.kind == PrintItem::Kind::kField) {
        total += std::max(text(item.text, kTextFont, labelWidth(item)).height(),
                          text(item.value, kTextFont, kTextWidth - kValueX).height()) +
                 1.5;
      } else if (!blank(item.text)) {
        total += 4 + text(item.text, kTextFont, kTextWidth - indent(item.depth)).height();
      }
    }
    return total <= bodyHeight() / 3 ? total : 0;
  }

  void heading(std::size_t index) {
    const PrintItem& item = document_.items[index];
    closeParts(item.depth);
    const double x = indent(item.depth);
    const Text title = text(item.text, headingFont(item), kTextWidth - x);
    const double before = y_ > bodyTop_ ? headingSpace(item) : 0;
    // Kept with at least two lines of what follows, and with the whole of its first line,
    // field or table row; a small part of fields alone is kept together whole.
    const double lead = std::max({27.0, leadOf(index + 1), smallPartHeight(index)});
    const double kept = before + title.height() + 3 + lead;
    ensure(kept <= bodyHeight() ? kept : before + title.height() + 30);
    y_ += y_ > bodyTop_ ? before : 0;
    lines(title, kSide + x);
    y_ += 3;
    open_.push_back(index);
  }

  // The text's lines one after the other, each on the page where it still fits.
  void lines(const Text& text, double x) {
    for (const Line& line : text.lines) {
      ensure(line.height);
      showLine(text, line, x, y_);
      y_ += line.height;
    }
  }

  void paragraph(const PrintItem& item) {
    beginContent(item);
    if (blank(item.text)) return;
    const double x = indent(item.depth);
    y_ += 2;
    lines(text(item.text, kTextFont, kTextWidth - x), kSide + x);
    y_ += 2;
  }

  // A cell of a row: its text and the left edge of its box.
  struct Cell {
    const Text* text;
    double x;
  };

  // Texts side by side: all on one page when they fit there, else moved to a new page whole when
  // they fit on one, else in bands of one line of each across the pages. newPage runs after a
  // page break, before anything of the row is drawn on the new page.
  void row(const std::vector<Cell>& cells, double padding, double after,
           const std::function<void()>& newPage = {}) {
    double tallest = 0;
    std::size_t lineCount = 0;
    for (const Cell& cell : cells) {
      tallest = std::max(tallest, cell.text->height());
      lineCount = std::max(lineCount, cell.text->lines.size());
    }
    const double total = tallest + 2 * padding + after;
    if (total <= bodyHeight() && ensure(total) && newPage) newPage();
    y_ += padding;
    for (std::size_t band = 0; band < lineCount; ++band) {
      double bandHeight = 0;
      for (const Cell& cell : cells) {
        if (band < cell.text->lines.size()) {
          bandHeight = std::max(bandHeight, cell.text->lines[band].height);
        }
      }
      if (ensure(bandHeight + padding) && newPage) {
        newPage();
        y_ += padding;
      }
      for (const Cell& cell : cells) {
        if (band < cell.text->lines.size()) {
          showLine(*cell.text, cell.text->lines[band], cell.x, y_);
        }
      }
      y_ += bandHeight;
    }
    y_ += padding + after;
  }

  // A field's label is set in with its part; its value stands in the column of all values.
  static double labelWidth(const PrintItem& item) { return kValueX - indent(item.depth) - 6; }

  void field(const PrintItem& item) {
    beginContent(item);
    const Text label = text(item.text, kTextFont, labelWidth(item));
    const Text value = text(item.value, kTextFont, kTextWidth - kValueX);
    row({{&label, kSide + indent(item.depth)}, {&value, kSide + kValueX}}, 0, 1.5);
  }

  // The width of the widest of the text's blank-separated words, of its numbers only when asked;
  // 0 for none.
  double widestWord(const std::string& content, const char* font, bool numbersOnly) const {
    double widest = 0;
    std::size_t at = 0;
    while (at < content.size()) {
      const std::size_t end = std::min(content.find(' ', at), content.size());
      const std::string_view word(content.data() + at, end - at);
      const bool counts =
          !word.empty() && word.size() <= kLongestWord &&
          (!numbersOnly || (word.find_first_of("0123456789") != std::string_view::npos &&
                            word.find_first_not_of("0123456789.,:+-/%") == std::string_view::npos));
      if (counts) widest = std::max(widest, naturalWidth(std::string(word), font));
      at = end + 1;
    }
    return widest;
  }

  // The widths of a table's columns: the shares the template gives them, but never narrower than
  // the longest number a column holds, nor, where there is room, than the longest word of its
  // title and its cells, so that they do not break; what a column needs more is taken from the
  // room the others have beyond their own.
  const std::vector<double>& columnWidths(const PrintItem& item) const {
    const auto known = widths_.find(&item);
    if (known != widths_.end()) return known->second;
    const std::vector<TableColumn>& columns = item.columns;
    const double total = kTextWidth - indent(item.depth);
    double fixed = 0;
    std::size_t open = 0;
    for (const TableColumn& column : columns) {
      fixed += column.width;
      open += column.width == 0 ? 1 : 0;
    }
    const double share = open == 0 ? 0 : (1.0 - fixed) / static_cast<double>(open);
    std::vector<double> widths;
    // The least widths that keep whole, from the most to the fewest: every word of the cells
    // and titles; the numbers and the titles' words; the numbers.
    std::vector<std::vector<double>> tiers(3, std::vector<double>(columns.size(), 0.0));
    for (std::size_t i = 0; i < columns.size(); ++i) {
      widths.push_back(total * (columns[i].width == 0 ? share : columns[i].width));
      const double title = widestWord(columns[i].label, kTableHeadFont, false);
      double numbers = 0;
      double words = 0;
      for (const std::vector<std::string>& row : item.rows) {
        if (i >= row.size()) continue;
        numbers = std::max(numbers, widestWord(row[i], kTableFont, true));
        words = std::max(words, widestWord(row[i], kTableFont, false));
      }
      const double least[] = {std::max(title, words), std::max(title, numbers), numbers};
      for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        tiers[tier][i] = least[tier] > 0 ? least[tier] + sides(columns, i) + 1 : 0;
      }
    }
    // The first tier that fits; where not even the numbers do, the numbers and titles share the
    // room, each in proportion.
    std::size_t chosen = 1;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
      double sum = 0;
      for (const double width : tiers[tier]) sum += width;
      if (sum <= total) {
        chosen = tier;
        break;
      }
    }
    widen(widths, tiers[chosen], total);
    return widths_.emplace(&item, std::move(widths)).first->second;
  }

  // Widens each column to its least width, taking the room from the others' beyond their own;
  // where the least widths do not fit together, each column gets its share of them.
  static void widen(std::vector<double>& widths, const std::vector<double>& least, double total) {
    double missing = 0;
    double spare = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      missing += std::max(0.0, least[i] - widths[i]);
      spare += std::max(0.0, widths[i] - least[i]);
    }
    if (missing <= 0) return;
    const double taken = std::min(1.0, missing / spare);
    for (std::size_t i = 0; i < widths.size(); ++i) {
      widths[i] = widths[i] < least[i] ? least[i] : widths[i] - (widths[i] - least[i]) * taken;
    }
    if (missing > spare) {
      for (double& width : widths) width *= total / (total + missing - spare);
    }
  }

  // The room beside a cell's text in its column; a right-aligned text before a left-aligned one
  // keeps more, so that a count and the date beside it read as two.
  static double sides(const std::vector<TableColumn>& columns, std::size_t i) {
    const bool facing =
        columns[i].alignRight && i + 1 < columns.size() && !columns[i + 1].alignRight;
    return 2 * kCellSide + (facing ? kCellSide : 0);
  }

  std::vector<Text> cells(const std::vector<std::string>& texts,
                          const std::vector<TableColumn>& columns,
                          const std::vector<double>& widths, const char* font) const {
    std::vector<Text> result;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      result.push_back(text(i < texts.size() ? texts[i] : "", font, widths[i] - sides(columns, i),
                            columns[i].alignRight));
    }
    return result;
  }

  double rowHeight(const std::vector<std::string>& texts, const std::vector<TableColumn>& columns,
                   const std::vector<double>& widths, const char* font) const {
    double result = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const std::string& content = i < texts.size() ? texts[i] : "";
      const double width = widths[i] - sides(columns, i);
      result = std::max(
          result, content.size() <= kLongText ? text(content, font, width).height() : bodyHeight());
    }
    return result + 2 * kCellPadding;
  }

  // One row of cells at the current height, with a thin rule below it.
  void tableRow(const std::vector<Text>& texts, const std::vector<double>& widths, double left,
                const std::function<void()>& newPage) {
    std::vector<Cell> row;
    double x = left;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      row.push_back({&texts[i], x + kCellSide});
      x += widths[i];
    }
    this->row(row, kCellPadding, 0, newPage);
    rule(y_, 0.3, left, x - left);
  }

  void table(const PrintItem& item) {
    beginContent(item);
    if (item.columns.empty() || item.rows.empty()) return;
    const std::vector<double>& widths = columnWidths(item);
    const double left = kSide + indent(item.depth);
    double length = 0;
    for (const double width : widths) length += width;
    std::vector<std::string> titles;
    for (const TableColumn& column : item.columns) titles.push_back(column.label);
    const std::vector<Text> head = cells(titles, item.columns, widths, kTableHeadFont);
    double headHeight = 0;
    for (const Text& cell : head) headHeight = std::max(headHeight, cell.height());
    headHeight += 2 * kCellPadding;
    const auto drawHead = [&]() {
      rule(y_, 0.6, left, length);
      tableRow(head, widths, left, {});
    };
    y_ += 3;
    std::vector<Text> first = cells(item.rows.front(), item.columns, widths, kTableFont);
    double firstHeight = 0;
    for (const Text& cell : first) firstHeight = std::max(firstHeight, cell.height());
    firstHeight = std::min(firstHeight + 2 * kCellPadding, bodyHeight() - headHeight);
    ensure(headHeight + firstHeight);
    drawHead();
    for (std::size_t i = 0; i < item.rows.size(); ++i) {
      const std::vector<Text> texts =
          i == 0 ? std::move(first) : cells(item.rows[i], item.columns, widths, kTableFont);
      // On a new page, under the continued headings, the column titles again.
      tableRow(texts, widths, left, drawHead);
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
  std::vector<Text> header_;
  std::vector<Text> footer_;
  std::vector<std::size_t> open_;  // the headings of the parts open, outermost first
  mutable std::map<const PrintItem*, std::vector<double>> widths_;  // of the tables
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
