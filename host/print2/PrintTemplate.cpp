/*
 * Turns the text of a page description into a PrintTemplate in two stages. The text is first
 * checked for its encoding and its attributes, then Xerces feeds TreeHandler, which builds a plain
 * tree of Element. After that readTemplate walks the finished tree and the read functions give
 * each element its meaning, readNode and readBody calling each other for nested layout. What
 * breaks the language's rules ends in a TemplateError, raised through fail with the element's
 * line.
 */
#include "host/print2/PrintTemplate.h"

#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/platform/XmlLimits.h"
#include "util/xml/XmlTextEncoding.h"

namespace vopa::print2 {
namespace {

using namespace xercesc;

// The transcoder owns its buffer, so the bytes are copied into the result before it goes out of
// scope. Null and empty input give an empty string.
std::string toUtf8(const XMLCh* text, XMLSize_t length) {
  if (text == nullptr || length == 0) return {};
  TranscodeToStr utf8(text, length, "UTF-8");
  return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

std::string toUtf8(const XMLCh* text) {
  return toUtf8(text, text == nullptr ? 0 : XMLString::stringLen(text));
}

// One element as read, before it is given its meaning.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  std::vector<Element> children;
  XMLFileLoc line = 0;

  // Missing and empty attributes look the same here; has() tells them apart. The shared empty
  // string is static because callers keep the returned reference.
  const std::string& attribute(const std::string& key) const {
    static const std::string none;
    const auto it = attributes.find(key);
    return it == attributes.end() ? none : it->second;
  }
  bool has(const std::string& key) const { return attributes.count(key) != 0; }
};

// open_ is the path from the root to the element being read. In a page holding one field, the
// field is on top until its end tag, then moves into the page's children; when the page ends, it
// moves into its own parent.
class TreeHandler final : public DefaultHandler {
 public:
  void setDocumentLocator(const Locator* locator) override {
    locator_ = locator;
    depth_.setLocator(locator);
  }
  void startElement(const XMLCh*, const XMLCh* localname, const XMLCh*,
                    const Attributes& attributes) override {
    // Each enter() is paired with the leave() in endElement, so the guard's count follows the
    // nesting.
    depth_.enter();
    Element element;
    element.name = toUtf8(localname);
    element.line = locator_ != nullptr ? locator_->getLineNumber() : 0;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      element.attributes[toUtf8(attributes.getLocalName(i))] = toUtf8(attributes.getValue(i));
    }
    open_.push_back(std::move(element));
  }
  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
    depth_.leave();
    // Moved out before pop_back destroys it. If the stack is empty afterwards, this was the root
    // element.
    Element element = std::move(open_.back());
    open_.pop_back();
    if (open_.empty()) {
      root_ = std::move(element);
    } else {
      open_.back().children.push_back(std::move(element));
    }
  }
  void characters(const XMLCh* chars, const XMLSize_t length) override {
    // SAX may deliver one text in several pieces, so each is appended. Text on both sides of a
    // child element ends up joined in the parent.
    if (!open_.empty()) open_.back().text += toUtf8(chars, length);
  }
  // Both throws leave parse() and are turned into a TemplateError in parsePrintTemplate. Without
  // the second override the reader would carry on after an error, as DefaultHandler ignores it.
  void fatalError(const SAXParseException& e) override { throw e; }
  void error(const SAXParseException& e) override { throw e; }

  Element& root() { return root_; }

 private:
  const Locator* locator_ = nullptr;
  vopa::xmllimits::DepthGuard depth_;
  std::vector<Element> open_;
  Element root_;
};

[[noreturn]] void fail(const Element& element, const std::string& what) {
  throw TemplateError("Druckvorlage, Zeile " + std::to_string(element.line) + ", Element <" +
                      element.name + ">: " + what);
}

// An empty value counts as missing, so callers can rely on at least one character. The reference
// lives as long as the element.
const std::string& required(const Element& element, const std::string& key) {
  if (!element.has(key) || element.attribute(key).empty()) {
    fail(element, "das Attribut '" + key + "' fehlt");
  }
  return element.attribute(key);
}

// Absent or empty means false. Other spellings, such as "1" or "True", are refused.
bool flag(const Element& element, const std::string& key) {
  const std::string& value = element.attribute(key);
  if (value.empty() || value == "false") return false;
  if (value == "true") return true;
  fail(element, "das Attribut '" + key + "' ist weder true noch false");
}

// Leading and trailing white space of a text element, and every inner run of it, become one
// blank: templates are indented freely.
std::string collapse(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // The blank is only remembered here and written when another visible character follows,
      // which drops trailing white space; the test on out drops the leading. "  a \n b " becomes
      // "a b".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// Only layout variables have their scope read; for the others the attribute is ignored. No scope
// means page. A missing value gives an empty text.
TemplateVariable readVariable(const Element& element, bool layout) {
  TemplateVariable variable{required(element, "name"), element.attribute("value")};
  if (layout) {
    const std::string& scope = element.attribute("scope");
    if (scope == "global") {
      variable.global = true;
    } else if (!scope.empty() && scope != "page") {
      fail(element, "scope ist weder global noch page");
    }
  }
  return variable;
}

ClassUse readClassUse(const Element& element) {
  ClassUse use;
  use.className = required(element, "class");
  for (const Element& child : element.children) {
    if (child.name == "parameter") {
      // The presence of the attribute decides: a named parameter is configuration, an unnamed one
      // joins the argument list in document order. An empty name still counts as named and is then
      // refused by required().
      if (child.has("name")) {
        use.parameters.push_back(readVariable(child, false));
      } else {
        use.arguments.push_back(child.attribute("value"));
      }
    } else if (child.name == "variable") {
      use.variables.push_back(readVariable(child, false));
    } else {
      fail(child, "ist hier nicht erlaubt");
    }
  }
  return use;
}

std::vector<std::string> readLines(const Element& element) {
  std::vector<std::string> lines;
  for (const Element& child : element.children) {
    if (child.name != "line") fail(child, "ist hier nicht erlaubt, nur <line>");
    lines.push_back(collapse(child.text));
  }
  return lines;
}

// Declared ahead because readNode and readBody call each other.
std::vector<LayoutNode> readBody(const Element& element);

TableColumn readColumn(const Element& element) {
  TableColumn column;
  column.label = element.attribute("label");
  const std::string& width = element.attribute("width");
  if (!width.empty()) {
    std::size_t used = 0;
    try {
      // For "40%" stod reads 40 and sets used to 2, the rest is "%" and the width becomes 0.4.
      // "40" and "40 %" fail on the rest.
      column.width = std::stod(width, &used) / 100.0;
    } catch (const std::exception&) {
      // stod throws for text without a number or out of range; zero sends both to the common error
      // below.
      used = 0;
    }
    // "0%" is refused too, since a width of 0 stands for a column that gives none.
    if (used == 0 || width.substr(used) != "%" || column.width <= 0 || column.width > 1) {
      fail(element, "width ist kein Anteil wie 40%");
    }
  }
  const std::string& align = element.attribute("align");
  if (align == "right") {
    column.alignRight = true;
  } else if (!align.empty() && align != "left") {
    fail(element, "align ist weder left noch right");
  }
  return column;
}

TableRow readRow(const Element& element, std::size_t columns) {
  TableRow row;
  for (const Element& child : element.children) {
    if (child.name != "cell") fail(child, "ist hier nicht erlaubt, nur <cell>");
    // Equal answers mean both attributes are there or neither is. Presence counts, not content, so
    // an empty text makes an empty cell.
    if (child.has("field") == child.has("text")) {
      fail(child, "braucht genau eines der Attribute field und text");
    }
    row.cells.push_back(
        {child.attribute("field"), child.attribute("formatter"), child.attribute("text")});
  }
  if (row.cells.size() != columns) fail(element, "hat nicht so viele Zellen wie Spalten");
  return row;
}

// The element name picks the kind, and only the members belonging to that kind are filled; the
// rest keep their defaults.
LayoutNode readNode(const Element& element) {
  LayoutNode node;
  if (element.name == "block") {
    node.kind = LayoutKind::kBlock;
    node.title = element.attribute("title");
    node.context = element.attribute("context");
    // Variables and the block text are taken out first, because readNode would refuse them as
    // unknown elements. What remains keeps its document order.
    std::vector<Element> rest;
    bool hasText = false;
    for (const Element& child : element.children) {
      if (child.name == "variable") {
        node.variables.push_back(readVariable(child, false));
        continue;
      }
      if (child.name != "text") {
        rest.push_back(child);
        continue;
      }
      if (hasText) fail(child, "ein Block hat hoechstens einen Blocktext");
      hasText = true;
      node.text = collapse(child.text);
    }
    // The copy only serves to hand readBody a filtered child list.
    Element inner = element;
    inner.children = std::move(rest);
    node.children = readBody(inner);
  } else if (element.name == "if") {
    node.kind = LayoutKind::kIf;
    node.condition.className = required(element, "condition");
    node.negate = flag(element, "negate");
    Element inner = element;
    inner.children.clear();
    for (const Element& child : element.children) {
      if (child.name == "parameter") {
        // Unlike the parameters of a class use, those of a condition must have a name.
        node.condition.parameters.push_back(readVariable(child, false));
      } else {
        inner.children.push_back(child);
      }
    }
    node.children = readBody(inner);
  } else if (element.name == "repeat") {
    node.kind = LayoutKind::kRepeat;
    node.context = required(element, "context");
    // front() is valid here because required() has already refused an empty context.
    if (node.context.front() != '/') fail(element, "context ist kein Feldpfad");
    node.title = element.attribute("title");
    node.children = readBody(element);
  } else if (element.name == "field") {
    node.kind = LayoutKind::kField;
    node.field = required(element, "id");
    node.label = element.attribute("label");
    node.formatter = element.attribute("formatter");
    node.always = flag(element, "always");
  } else if (element.name == "table") {
    node.kind = LayoutKind::kTable;
    node.title = element.attribute("title");
    node.context = element.attribute("context");
    for (const Element& child : element.children) {
      if (child.name == "column") {
        // readRow checks a row against the columns known so far, so a column after a row would
        // leave that row one cell short.
        if (!node.rows.empty()) fail(child, "Spalten stehen vor den Zeilen");
        node.columns.push_back(readColumn(child));
      } else if (child.name == "row") {
        node.rows.push_back(readRow(child, node.columns.size()));
      } else {
        fail(child, "ist hier nicht erlaubt");
      }
    }
    if (node.columns.empty()) fail(element, "eine Tabelle braucht Spalten");
    double total = 0;
    for (const TableColumn& column : node.columns) total += column.width;
    // Columns without a width add 0. The small margin absorbs rounding: three columns of 33.33%
    // pass, three of 33.34% add up to 1.0002 and are refused.
    if (total > 1.0001) fail(element, "die Spaltenbreiten ergeben mehr als 100%");
  } else {
    fail(element, "ist hier nicht erlaubt");
  }
  return node;
}

std::vector<LayoutNode> readBody(const Element& element) {
  std::vector<LayoutNode> nodes;
  for (const Element& child : element.children) nodes.push_back(readNode(child));
  return nodes;
}

// Sections may come in any order, and only the page is required. Attendants and layout variables
// add up in document order, while a second header or footer replaces the first.
PrintTemplate readTemplate(const Element& root) {
  if (root.name != "vopaprint") fail(root, "das Wurzelelement heisst nicht vopaprint");
  PrintTemplate result;
  result.name = root.attribute("name");
  result.version = root.attribute("version");
  bool hasBody = false;
  for (const Element& child : root.children) {
    if (child.name == "fixation") {
      if (result.fixation) fail(child, "eine Druckvorlage hat hoechstens eine Fixierung");
      result.fixation = readClassUse(child);
    } else if (child.name == "attendant") {
      result.attendants.push_back(readClassUse(child));
    } else if (child.name == "layout") {
      for (const Element& variable : child.children) {
        if (variable.name != "variable") fail(variable, "ist hier nicht erlaubt");
        result.layoutVariables.push_back(readVariable(variable, true));
      }
    } else if (child.name == "header") {
      result.header = readLines(child);
    } else if (child.name == "footer") {
      result.footer = readLines(child);
    } else if (child.name == "page") {
      if (hasBody) fail(child, "eine Druckvorlage hat genau eine Seite");
      // Kept apart from result.body because a page without children is valid and leaves the body
      // empty.
      hasBody = true;
      result.body = readBody(child);
    } else {
      fail(child, "ist hier nicht erlaubt");
    }
  }
  if (!hasBody) fail(root, "die Druckvorlage hat keine <page>");
  return result;
}

std::string position(XMLFileLoc line, XMLFileLoc column) {
  return "Druckvorlage, Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) +
         ": ";
}

// A template is read in UTF-8 only, as the plug-in reads a transfer: the scan of its markup
// reads the bytes as ASCII, which a parser reading another encoding would not. A text that shows
// another encoding, by its first bytes or its declaration, is refused with the encoding's name.
void checkEncoding(std::string_view text) {
  using util::xml::FirstBytes;
  const FirstBytes first = util::xml::firstBytes(text);
  if (first == FirstBytes::kUntold) {
    throw TemplateError(
        "Druckvorlage: kein XML in einem erkennbaren Encoding (ein Null-Byte unter den ersten "
        "vier Bytes). Erwartetes Encoding ist \"UTF-8\"");
  }
  std::string found;
  if (first == FirstBytes::kAsciiBased) {
    // The declaration read whole, however long.
    found = util::xml::declaredEncoding(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
    if (found.empty() || util::xml::isUtf8Encoding(found)) return;
  } else {
    found = util::xml::announcedEncoding(text);
    // The bytes already rule out UTF-8 here. If the text names no encoding or claims UTF-8, the
    // family's name is reported, so the message does not call UTF-8 wrong and expected at once.
    if (found.empty() || util::xml::isUtf8Encoding(found)) found = util::xml::familyName(first);
  }
  throw TemplateError("Druckvorlage: Falsches Encoding \"" + found +
                      "\". Erwartetes Encoding ist \"UTF-8\"");
}

}  // namespace

PrintTemplate parsePrintTemplate(const std::string& text) {
  if (text.empty()) throw TemplateError("Druckvorlage ist leer");
  checkEncoding(text);
  // Before the parser, which would spend time growing with the square of the attributes on it.
  if (const auto excess = vopa::xmllimits::findAttributeExcess(text)) {
    throw TemplateError(position(excess->line, excess->column) + excess->message);
  }
  // Declared outside the try so that it outlives the parser, which keeps plain pointers to its
  // handlers, and so that the tree can be read after parsing.
  TreeHandler handler;
  SecurityManager securityManager;
  try {
    const std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    vopa::xmllimits::applyPlainReading(*parser, securityManager);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                             "Druckvorlage");
    // Whatever the declaration says.
    source.setEncoding(XMLUni::fgUTF8EncodingString);
    parser->parse(source);
  } catch (const SAXParseException& e) {
    throw TemplateError(position(e.getLineNumber(), e.getColumnNumber()) + toUtf8(e.getMessage()));
  } catch (const XMLException& e) {
    throw TemplateError("Druckvorlage: " + toUtf8(e.getMessage()));
  } catch (const OutOfMemoryException&) {
    throw std::bad_alloc();
  }
  // Meaning is given only once the whole text has parsed, so a syntax error anywhere is reported
  // before a misplaced element.
  return readTemplate(handler.root());
}

}  // namespace vopa::print2
