#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/platform/xmllimits/Decoding.h"

namespace vopa::xmllimits {

// A document type declaration as the scan admits it: a root name, the identifier of an external
// subset that the parser never loads, and an internal subset of general entities with literal
// values, comments, processing instructions and white space. The
// reading of a transfer needs no more; attribute lists, element and notation declarations,
// parameter entities, conditional sections and external entities each reach routes of the
// parser that cost beyond the length of the text, and are refused.
struct DocumentType {
  struct Entity {
    std::string_view name;
    std::string text;  // the literal, character references replaced
  };

  std::size_t open = 0;  // its "<"
  // Just past the declaration; the text's end where the parser stops in it, or where it is
  // refused.
  std::size_t end = 0;
  // Where it holds what the scan does not admit, and the message that names it; empty where it
  // holds none.
  std::size_t refusedAt = 0;
  std::string refusal;
  // Whether it declares more entities than the bound, of which only those within it were read.
  bool beyondDeclarations = false;
  std::string_view root;
  std::vector<Entity> entities;
  // What the literals may bring an element of the text: the most attributes of one ("=" of one
  // literal) and where, the namespace declarations and elements of all of them.
  std::size_t literalAttributes = 0;
  std::size_t literalAttributesAt = 0;
  std::size_t literalDeclarations = 0;
  std::size_t literalElements = 0;

  bool refused() const { return !refusal.empty(); }

  // The namespace declarations that elements in entities can add below an element, at most.
  std::size_t entityDeclarations() const { return literalElements == 0 ? 0 : literalDeclarations; }
};

// Where a document type declaration may take effect: after the text's XML declaration,
// processing instructions and comments; npos where none stands there (anywhere else the parser
// stops at one before its entities take effect).
std::size_t documentTypeAt(std::string_view text);

// Reads the document type declaration at `open` once, up to its end or the first part the scan
// does not admit, or where the parser stops in it.
DocumentType readDocumentType(std::string_view text, std::size_t open, const Decoding& decoding);

}  // namespace vopa::xmllimits
