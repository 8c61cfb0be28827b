#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// A name and a text as the template gives them: a configuration parameter of a print class, a
// fixation variable or a layout variable.
struct TemplateVariable {
  std::string name;
  std::string value;
  bool global = false;  // layout variables only: set in the global store instead of the page's
};

// A print class the template names, with what the engine hands it before its first call.
struct ClassUse {
  std::string className;
  std::vector<TemplateVariable> parameters;  // attendant configuration, condition parameters
  std::vector<std::string> arguments;        // fixation: the template parameter list
  std::vector<TemplateVariable> variables;   // fixation: the fixation variables
};

struct TableColumn {
  std::string label;
  double width = 0;  // share of the text width; 0: an equal share of what the others leave
  bool alignRight = false;
};

// A table cell shows a field's printed value (field set) or a text with ${...} references.
struct TableCell {
  std::string field;
  std::string formatter;
  std::string text;
};

struct TableRow {
  std::vector<TableCell> cells;
};

enum class LayoutKind {
  kBlock,   // a titled group with its own context, block text and children
  kIf,      // children laid out only when the condition holds
  kRepeat,  // children laid out once per occurrence of a repeated container
  kField,   // one line: label and the field's printed value
  kTable,   // columns and rows of cells, in its own context like a block
};

// One element of the page's body.
struct LayoutNode {
  LayoutKind kind = LayoutKind::kBlock;
  std::string title;    // block, repeat, table
  std::string context;  // block, repeat, table: field path the relative ids below start from
  std::string text;     // block: the block text ("block.text" of its context)
  std::vector<TemplateVariable> variables;  // block: local variables of its context
  ClassUse condition;                       // if: the condition class and its parameters
  bool negate = false;                      // if: lay out when the condition does not hold
  std::string field;      // field line: the field id, relative to the context unless it starts "/"
  std::string label;      // field line
  std::string formatter;  // field line: format name used instead of the field's own
  bool always = false;    // field line: printed (with an empty value) also when absent
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
  std::vector<LayoutNode> children;
};

// A print template of the language documented in docs/PRINT.md (root element "vopaprint").
struct PrintTemplate {
  std::string name;
  std::string version;
  std::optional<ClassUse> fixation;
  std::vector<ClassUse> attendants;  // in template order: the order of their calls
  std::vector<TemplateVariable> layoutVariables;
  std::vector<std::string> header;  // lines on top of every page
  std::vector<std::string> footer;  // lines at the foot of every page
  std::vector<LayoutNode> body;
};

// A page description that is no template of this language; the message says where and why.
class VOPA_PRINT2_API TemplateError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a page description under the limits of every XML text from outside. Throws
// TemplateError for text that is not well formed or not of this language. Xerces must be
// initialised by the caller.
VOPA_PRINT2_API PrintTemplate parsePrintTemplate(const std::string& text);

}  // namespace vopa::print2
