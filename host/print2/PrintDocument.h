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
  // The number of titled parts around the item: a heading opens a part that holds every item
  // after it of a greater depth, so an item of its depth or less closes it.
  int depth = 0;
  std::string text;   // heading, paragraph, field label
  std::string value;  // field value
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;
};

struct PrintDocument {
  std::string title;                // the PDF's title: the form's title and the block's ticket
  std::vector<std::string> header;  // on top of every page
  std::vector<std::string> footer;  // at the foot of every page, above the page number
  std::vector<PrintItem> items;
};

}  // namespace vopa::print2
