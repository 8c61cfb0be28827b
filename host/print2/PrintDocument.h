#pragma once

#include <string>
#include <vector>

#include "host/print2/PrintTemplate.h"

namespace vopa::print2 {

// What the driver lays out for one block and the renderer puts on pages: texts only, every
// variable and field already resolved.
struct PrintItem {
  enum class Kind {
    kHeading,    // a block's or repeat's title; depth 0 for the outermost
    kParagraph,  // a block text
    kField,      // label and printed value on one line
    kTable,      // columns and rows of texts
  };
  Kind kind = Kind::kParagraph;
  int depth = 0;
  std::string text;   // heading, paragraph, field label
  std::string value;  // field value
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::string group;  // a table's: the title of the innermost titled part around it
};

struct PrintDocument {
  std::string title;                // the template's name, the PDF's title
  std::vector<std::string> header;  // on top of every page
  std::vector<std::string> footer;  // at the foot of every page, above the page number
  std::vector<PrintItem> items;
};

}  // namespace vopa::print2
