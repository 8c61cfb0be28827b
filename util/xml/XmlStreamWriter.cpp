/*
 * Appends XML to a string piece by piece, tracking the open elements so that end tags get the
 * right names. A start or empty tag is left without its closing bracket, noted in pending_, so
 * that attributes can still follow; the next write of anything else finishes it through
 * closePendingTag. Attributes therefore have to come directly after their element. With auto
 * formatting, lineBreak indents by the number of open elements, and afterElementEnd_ decides
 * whether an end tag gets a line of its own. Call writeEndDocument last, since the destructor
 * writes nothing.
 */
#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/StringUtil.h"

namespace vopa::util::xml {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string encoding, bool autoFormatting)
    : encoding_(std::move(encoding)), output_(output), autoFormatting_(autoFormatting) {}

XmlStreamWriter::~XmlStreamWriter() = default;

void XmlStreamWriter::setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }

// Passing true keeps the next element from getting an xmlns attribute, for output whose
// surroundings already declare the namespace.
void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) {
  defaultNamespaceDeclared_ = declared;
}

void XmlStreamWriter::setNamespacePrefix(const std::string& prefix, const std::string& uri) {
  // Keyed by URI, so a second prefix for the same URI replaces the first. This only serves the
  // lookup; writeNamespace writes the declaration.
  namespacePrefixes_[uri] = prefix;
}

std::string XmlStreamWriter::namespacePrefix(const std::string& uri) const {
  // The default namespace wins over a registered prefix, and the empty result means "write the
  // name unprefixed". An empty registered prefix counts as not found, as it would be mistaken for
  // that.
  if (uri == defaultNamespace_) return {};
  const auto found = namespacePrefixes_.find(uri);
  if (found == namespacePrefixes_.end() || found->second.empty()) {
    throw XmlStreamWriterException("Namensraum nicht gefunden");
  }
  return found->second;
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument("1.0"); }

void XmlStreamWriter::writeStartDocument(std::string_view version) {
  std::string data = "version=\"";
  data.append(version).append("\" encoding=\"").append(encoding_).append("\"");
  writeProcessingInstruction("xml", data);
}

void XmlStreamWriter::writeStartElement(std::string_view name) { startElement(std::string(name)); }

void XmlStreamWriter::writeStartElement(const std::string& uri, std::string_view name) {
  // Looked up before anything is written, so an unknown URI throws with the output unchanged.
  const std::string prefix = namespacePrefix(uri);
  if (prefix.empty()) {
    writeStartElement(name);
    return;
  }
  startElement(prefix + ":" + std::string(name));
}

void XmlStreamWriter::startElement(std::string qualifiedName) {
  closePendingTag();
  // Comes before the push, so the tag is indented by its ancestors only: a child of the root gets
  // one tab.
  lineBreak();
  append("<");
  append(qualifiedName);
  pending_ = PendingTag::kStartElement;
  openElements_.push_back(std::move(qualifiedName));
  declareDefaultNamespace();
  // Until a child element ends, the end tag follows the content directly, and no white space is
  // added to plain text.
  afterElementEnd_ = false;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) { emptyElement({}, name); }

void XmlStreamWriter::writeEmptyElement(const std::string& uri, std::string_view name) {
  closePendingTag();
  emptyElement(namespacePrefix(uri), name);
}

void XmlStreamWriter::writeEmptyElementWithPrefix(std::string_view prefix, std::string_view name) {
  closePendingTag();
  emptyElement(prefix, name);
}

void XmlStreamWriter::emptyElement(std::string_view prefix, std::string_view name) {
  closePendingTag();
  lineBreak();
  append("<");
  if (!prefix.empty()) {
    append(prefix);
    append(":");
  }
  append(name);
  declareDefaultNamespace();
  pending_ = PendingTag::kEmptyElement;
  afterElementEnd_ = true;
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
  requirePendingTag();
  append(" ");
  append(name);
  append("=\"");
  appendEscaped(value, true);
  append("\"");
}

void XmlStreamWriter::writeAttribute(const std::string& uri, std::string_view name,
                                     std::string_view value) {
  // Checked before the lookup, so a missing element is reported ahead of an unknown namespace.
  requirePendingTag();
  const std::string prefix = namespacePrefix(uri);
  if (prefix.empty()) {
    writeAttribute(name, value);
    return;
  }
  writeAttributeWithPrefix(prefix, name, value);
}

void XmlStreamWriter::writeAttributeWithPrefix(std::string_view prefix, std::string_view name,
                                               std::string_view value) {
  requirePendingTag();
  append(" ");
  append(prefix);
  append(":");
  append(name);
  append("=\"");
  appendEscaped(value, true);
  append("\"");
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) { writeAttribute("xmlns", uri); }

// Does not register the prefix; lookups by URI also need setNamespacePrefix.
void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
  writeAttribute("xmlns:" + std::string(prefix), uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
  closePendingTag();
  appendEscaped(text, false);
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
  // Empty text gives the short empty tag, while writeStartElement followed by writeEndElement
  // writes both tags.
  if (text.empty()) {
    writeEmptyElement(name);
    return;
  }
  writeStartElement(name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& uri, std::string_view name,
                                       std::string_view text) {
  if (text.empty()) {
    writeEmptyElement(uri, name);
    return;
  }
  writeStartElement(uri, name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view name, std::string_view text) {
  if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& uri, std::string_view name,
                                               std::string_view text) {
  if (!text.empty()) writeTextElement(uri, name, text);
}

void XmlStreamWriter::writeEndElement() {
  closePendingTag();
  if (openElements_.empty()) {
    throw XmlStreamWriterException(
        "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  }
  const std::string name = std::move(openElements_.back());
  openElements_.pop_back();
  // The name is already popped, so the end tag is indented like its start tag.
  if (afterElementEnd_) lineBreak();
  append("</");
  append(name);
  append(">");
  afterElementEnd_ = true;
}

// `depth` is the number of elements left open: with three open and a depth of 1, two end tags are
// written.
void XmlStreamWriter::closeElementsAbove(std::size_t depth) noexcept {
  try {
    while (openElements_.size() > depth) writeEndElement();
  } catch (...) {
    // Only memory exhaustion can fail here; the caller is already handling a failure.
  }
}

void XmlStreamWriter::writeEndDocument() {
  // Needed even with no element open, as an empty element written last still lacks its "/>".
  closePendingTag();
  while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeRaw(std::string_view text) {
  closePendingTag();
  append(text);
}

void XmlStreamWriter::writeRaw(const char* data, std::size_t length) {
  writeRaw(std::string_view(data, length));
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
  closePendingTag();
  append("<![CDATA[");
  // A "]]>" inside the text would end the section: close it after the brackets and reopen it
  // before the ">".
  std::size_t start = 0;
  for (std::size_t at = text.find("]]>"); at != std::string_view::npos;
       at = text.find("]]>", start)) {
    // For "a]]>b" the match is at 1: the three characters "a]]" go out, `start` becomes 3, and the
    // new section begins with ">b".
    append(text.substr(start, at + 2 - start));
    append("]]><![CDATA[");
    start = at + 2;
  }
  append(text.substr(start));
  append("]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
  closePendingTag();
  append("<!--");
  append(replaceAll(std::string(text), "-->", "--&gt;"));
  append("-->");
}

void XmlStreamWriter::writeDTD(std::string_view text) {
  closePendingTag();
  append("<!DOCTYPE ");
  append(text);
  append(">");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
  closePendingTag();
  lineBreak();
  append("<?");
  append(target);
  append(" ");
  // A "?>" in the data would end the instruction early. Entities are not resolved there, so a
  // reader sees the replacement literally.
  append(replaceAll(std::string(data), "?>", "?&gt;"));
  append("?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
  closePendingTag();
  lineBreak();
  append("<?");
  append(target);
  append("?>");
}

void XmlStreamWriter::closePendingTag() {
  if (pending_ == PendingTag::kStartElement) {
    append(">");
  } else if (pending_ == PendingTag::kEmptyElement) {
    append("/>");
  }
  pending_ = PendingTag::kNone;
}

void XmlStreamWriter::lineBreak() {
  // Nothing precedes the first write, so the output does not begin with an empty line.
  if (!autoFormatting_ || !anythingWritten_) return;
  append(kLineBreak);
  output_.append(openElements_.size(), '\t');
}

void XmlStreamWriter::append(std::string_view text) {
  output_.append(text);
  anythingWritten_ = true;
}

void XmlStreamWriter::appendEscaped(std::string_view text, bool attribute) {
  // Attribute values are written between double quotes here, so only there must that character be
  // escaped; apostrophes can stay.
  const std::string_view special = attribute ? std::string_view("&<>\"") : "&<>";
  // Most values need no escaping; they go out without a copy.
  if (text.find_first_of(special) == std::string_view::npos) {
    append(text);
    return;
  }
  std::string escaped;
  escaped.reserve(text.size() + 16);
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        if (attribute) {
          escaped += "&quot;";
          break;
        }
        // In element content a double quote is copied like an ordinary character.
        [[fallthrough]];
      default:
        escaped += c;
    }
  }
  append(escaped);
}

void XmlStreamWriter::declareDefaultNamespace() {
  if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) {
    append(" xmlns=\"");
    appendEscaped(defaultNamespace_, true);
    append("\"");
  }
  // Set even when no default namespace is known. One set after the first element is thus not
  // declared unless setDefaultNamespaceDeclared(false) is called.
  defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::requirePendingTag() const {
  // A pending empty element accepts attributes just as a start tag does.
  if (pending_ == PendingTag::kNone) {
    throw XmlStreamWriterException(
        "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
  }
}

}  // namespace vopa::util::xml
