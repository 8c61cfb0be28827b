#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vopa::util::xml {

// Misuse of the writer (attribute without open tag, end without open element, unknown namespace).
class XmlStreamWriterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends XML piece by piece to a string the caller owns. Start and empty-element tags stay
// open until the next write, so attributes can follow them. Bytes are written as given; the
// encoding is only named in the declaration. Failures throw and keep what was written so far.
class XmlStreamWriter final {
 public:
  // `output` must outlive the writer; it is only ever appended to.
  XmlStreamWriter(std::string& output, std::string encoding, bool autoFormatting);
  XmlStreamWriter(const XmlStreamWriter&) = delete;
  XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;
  // Leaves open elements open.
  ~XmlStreamWriter();

  void setDefaultNamespace(const std::string& uri);
  // True before the first element: no "xmlns" attribute is written at all.
  void setDefaultNamespaceDeclared(bool declared);
  void setNamespacePrefix(const std::string& prefix, const std::string& uri);
  // Empty for the default namespace; throws for a URI without a non-empty prefix.
  std::string namespacePrefix(const std::string& uri) const;

  void writeStartDocument();
  void writeStartDocument(std::string_view version);
  void writeStartElement(std::string_view name);
  void writeStartElement(const std::string& uri, std::string_view name);
  void writeEmptyElement(std::string_view name);
  void writeEmptyElement(const std::string& uri, std::string_view name);
  void writeEmptyElementWithPrefix(std::string_view prefix, std::string_view name);
  // The attribute forms need a pending start or empty-element tag.
  void writeAttribute(std::string_view name, std::string_view value);
  void writeAttribute(const std::string& uri, std::string_view name, std::string_view value);
  void writeAttributeWithPrefix(std::string_view prefix, std::string_view name,
                                std::string_view value);
  void writeDefaultNamespace(std::string_view uri);
  void writeNamespace(std::string_view prefix, std::string_view uri);
  void writeCharacters(std::string_view text);
  // Empty text gives an empty-element tag.
  void writeTextElement(std::string_view name, std::string_view text);
  void writeTextElement(const std::string& uri, std::string_view name, std::string_view text);
  // Writes nothing for empty text.
  void writeOptionalTextElement(std::string_view name, std::string_view text);
  void writeOptionalTextElement(const std::string& uri, std::string_view name,
                                std::string_view text);
  void writeEndElement();
  // The number of elements started and not yet ended.
  std::size_t openElementCount() const { return openElements_.size(); }
  // For an error path: ends the open elements beyond the first `depth`, innermost first. A close
  // that fails ends the attempt quietly, so the failure being handled stays the one reported.
  void closeElementsAbove(std::size_t depth) noexcept;
  void writeEndDocument();
  void writeRaw(std::string_view text);
  void writeRaw(const char* data, std::size_t length);
  void writeCDATA(std::string_view text);
  void writeComment(std::string_view text);
  void writeDTD(std::string_view text);
  void writeProcessingInstruction(std::string_view target, std::string_view data);
  void writeProcessingInstruction(std::string_view target);

 private:
  enum class PendingTag { kNone, kEmptyElement, kStartElement };

  void closePendingTag();
  void lineBreak();
  void append(std::string_view text);
  void appendEscaped(std::string_view text, bool attribute);
  void declareDefaultNamespace();
  void requirePendingTag() const;
  void startElement(std::string qualifiedName);
  void emptyElement(std::string_view prefix, std::string_view name);

  std::string encoding_;
  std::string& output_;
  std::deque<std::string> openElements_;
  std::map<std::string, std::string> namespacePrefixes_;
  std::string defaultNamespace_;
  bool defaultNamespaceDeclared_ = false;
  PendingTag pending_ = PendingTag::kNone;
  bool autoFormatting_;
  bool anythingWritten_ = false;
  bool afterElementEnd_ = false;
};

}  // namespace vopa::util::xml
