#pragma once

#include <cstddef>

namespace vopa::xmllimits {

// What the scan's model of the parser's name tables holds at the end of a text, so that a parser
// that then reads parts cut from it, one after the other, can be brought to tables of the same
// sizes: a part's names are among the text's, and in tables of those sizes they make no longer
// chains than the scan allowed. The well-formedness scanner empties its element table for each
// text but keeps its size; the namespace stack's prefixes and the namespace pool it keeps
// filling from text to text, and the SAX2 reader's prefixes keep their size.
struct NameTablesAtEnd {
  std::size_t elementNames = 0;  // in the well-formedness scanner's table
  // Whether a table of prefixes or the namespace pool grew beyond its first size, or a namespace
  // could not be told: a parser reading the parts then starts fresh for each and has its names
  // looked at with it.
  bool poolsGrew = false;
};

}  // namespace vopa::xmllimits
