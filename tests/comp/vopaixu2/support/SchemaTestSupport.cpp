/*
 * Checks XML schemas held as texts in memory, and documents against them, using Xerces.
 * loadSchema() and validateWithSchema() share run(), which loads the root schema, lets
 * TextResolver supply what it includes or imports, and returns the collected messages; an empty
 * result means success. Xerces must be initialised before either is called. Apart from that,
 * inflateExactly() unpacks zlib data of known size, and hostHeaderStandIn() builds a permissive
 * schema for the header types.
 */
#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"

#include <zlib.h>

#include <memory>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"

namespace vopa::ixu2::testing {
namespace {

using namespace xercesc;

// Converts to the local code page and gives an empty string for null. The transcoded buffer
// belongs to the caller, so it is copied and then released.
std::string narrow(const XMLCh* text) {
  if (text == nullptr) return {};
  char* bytes = XMLString::transcode(text);
  std::string result(bytes);
  XMLString::release(&bytes);
  return result;
}

// Owns a transcoded string for its lifetime. Copying is disabled because two owners would release
// the same buffer twice.
class XmlText {
 public:
  explicit XmlText(const std::string& text) : text_(XMLString::transcode(text.c_str())) {}
  ~XmlText() { XMLString::release(&text_); }
  XmlText(const XmlText&) = delete;
  XmlText& operator=(const XmlText&) = delete;
  const XMLCh* get() const { return text_; }

 private:
  XMLCh* text_;
};

// Records problems instead of throwing. Warnings count too: any message makes the result of run()
// non-empty.
class CollectingErrorHandler final : public ErrorHandler {
 public:
  void warning(const SAXParseException& e) override { add("warning", e); }
  void error(const SAXParseException& e) override { add("error", e); }
  void fatalError(const SAXParseException& e) override { add("fatal", e); }
  // Keeps the messages when the parser resets its handler. Nothing needs clearing, as each run()
  // has a fresh handler.
  void resetErrors() override {}
  std::vector<std::string> messages;

 private:
  void add(const char* kind, const SAXParseException& e) {
    messages.push_back(std::string(kind) + " in " + narrow(e.getSystemId()) + " line " +
                       std::to_string(e.getLineNumber()) + ": " + narrow(e.getMessage()));
  }
};

// Answers every include and import from the texts; an unknown URI is left to the parser, which
// reports it.
class TextResolver final : public XMLEntityResolver {
 public:
  explicit TextResolver(const SchemaTexts& schemas) : schemas_(schemas) {}
  // The system id must equal a key of the map exactly. The parser takes over the returned source,
  // while false leaves the text itself owned by the map, which therefore has to outlive the parse.
  InputSource* resolveEntity(XMLResourceIdentifier* id) override {
    const std::string uri = narrow(id->getSystemId());
    const auto it = schemas_.find(uri);
    if (it == schemas_.end()) return nullptr;
    return new MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()),
                                 it->second.size(), id->getSystemId(), false);
  }

 private:
  const SchemaTexts& schemas_;
};

// With a null document, just the schema is loaded.
std::vector<std::string> run(const SchemaTexts& schemas, const std::string& uri,
                             const std::string* document) {
  const auto root = schemas.find(uri);
  if (root == schemas.end()) return {"no schema " + uri};
  // The handler and the resolver are declared before the parser, which keeps plain pointers to
  // them, so they are destroyed after it.
  CollectingErrorHandler errors;
  TextResolver resolver(schemas);
  XercesDOMParser parser;
  parser.setDoNamespaces(true);
  parser.setDoSchema(true);
  parser.setValidationScheme(XercesDOMParser::Val_Always);
  parser.setValidationSchemaFullChecking(true);
  // Without this, a second import of a namespace already imported would be skipped even if it
  // names another schema text.
  parser.setHandleMultipleImports(true);
  parser.setXMLEntityResolver(&resolver);
  parser.setErrorHandler(&errors);
  const XmlText rootId(uri);
  MemBufInputSource rootSource(reinterpret_cast<const XMLByte*>(root->second.data()),
                               root->second.size(), rootId.get(), false);
  // The last argument caches the grammar for the parse below. A null result gets its own message,
  // so a failed load cannot look like success.
  if (parser.loadGrammar(rootSource, Grammar::SchemaGrammarType, true) == nullptr) {
    errors.messages.push_back("no grammar from " + uri);
  }
  // A document is checked only against a schema that loaded without a single message, so schema
  // and document problems never mix in one result.
  if (document != nullptr && errors.messages.empty()) {
    // Validates against the cached grammar and ignores schema locations named in the document
    // itself.
    parser.useCachedGrammarInParse(true);
    parser.setLoadSchema(false);
    const XmlText documentId("document.xml");
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(document->data()), document->size(),
                             documentId.get(), false);
    parser.parse(source);
  }
  return errors.messages;
}

}  // namespace

// Succeeds only if the stream uses up exactly compressedSize bytes and yields exactly
// inflatedSize. For a claimed size of 10 the buffer has 11 bytes: a stream of 11 fits but fails
// the length comparison, and one of 12 makes zlib report an error.
std::optional<std::string> inflateExactly(const unsigned char* data, std::uint32_t compressedSize,
                                          std::uint32_t inflatedSize) {
  // One spare byte shows a stream that inflates to more than it claims.
  std::string out(std::size_t{inflatedSize} + 1, '\0');
  uLongf outLength = static_cast<uLongf>(out.size());
  // uncompress2 replaces this with the number of bytes consumed, which reveals trailing data after
  // the stream.
  uLong inLength = compressedSize;
  if (uncompress2(reinterpret_cast<Bytef*>(out.data()), &outLength, data, &inLength) != Z_OK ||
      inLength != compressedSize || outLength != inflatedSize) {
    return std::nullopt;
  }
  // Cuts off the spare byte.
  out.resize(outLength);
  return out;
}

std::vector<std::string> loadSchema(const SchemaTexts& schemas, const std::string& uri) {
  return run(schemas, uri, nullptr);
}

std::vector<std::string> validateWithSchema(const SchemaTexts& schemas, const std::string& uri,
                                            const std::string& document) {
  return run(schemas, uri, &document);
}

// Both header types accept any elements and attributes; lax processing checks them only where a
// declaration is found. The target namespace comes from kTransferNamespace, so it follows that
// constant.
std::string hostHeaderStandIn() {
  const std::string ns(kTransferNamespace);
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace=")" +
         ns + R"(" elementFormDefault="qualified">
  <xs:complexType name="TransferHeaderCType">
    <xs:sequence><xs:any processContents="lax" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
    <xs:anyAttribute processContents="lax"/>
  </xs:complexType>
  <xs:complexType name="NutzdatenHeaderCType">
    <xs:sequence><xs:any processContents="lax" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
    <xs:anyAttribute processContents="lax"/>
  </xs:complexType>
</xs:schema>
)";
}

}  // namespace vopa::ixu2::testing
