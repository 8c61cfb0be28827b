#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/StringUtil.h"
#include "util/Utf8.h"
#include "util/xml/XmlTranscode.h"

namespace vopa::util::xml {

namespace {

std::string normalisedEncoding(const std::string& name) { return trim(toLower(name), " \t\r\n"); }

}  // namespace

bool isSameEncoding(const std::string& found, const std::string& expected) {
  return normalisedEncoding(found) == normalisedEncoding(expected);
}

std::string wrongEncodingMessage(const std::string& found, const std::string& expected) {
  return "Falsches Encoding der XML-Daten: \"" + found + "\". Erwartetes Encoding ist \"" +
         expected + "\"";
}

void AbstractXmlDocumentHandler::docCharacters(const XMLCh* const, const XMLSize_t, const bool) {}
void AbstractXmlDocumentHandler::docComment(const XMLCh* const) {}
void AbstractXmlDocumentHandler::docPI(const XMLCh* const, const XMLCh* const) {}
void AbstractXmlDocumentHandler::endDocument() {}
void AbstractXmlDocumentHandler::endElement(const xercesc::XMLElementDecl&, const unsigned int,
                                            const bool, const XMLCh* const) {}
void AbstractXmlDocumentHandler::endEntityReference(const xercesc::XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::ignorableWhitespace(const XMLCh* const, const XMLSize_t,
                                                     const bool) {}
void AbstractXmlDocumentHandler::resetDocument() {}
void AbstractXmlDocumentHandler::startDocument() {}
void AbstractXmlDocumentHandler::startElement(const xercesc::XMLElementDecl&, const unsigned int,
                                              const XMLCh* const,
                                              const xercesc::RefVectorOf<xercesc::XMLAttr>&,
                                              const XMLSize_t, const bool, const bool) {}
void AbstractXmlDocumentHandler::startEntityReference(const xercesc::XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                         const XMLCh* const) {}

XmlEncodingHandler::XmlEncodingHandler(xercesc::XMLTranscoder& transcoder,
                                       std::string expectedEncoding)
    : transcoder_(transcoder), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr,
                                 const XMLCh* const, const XMLCh* const) {
  if (encodingStr == nullptr || *encodingStr == 0) return;
  encodingDeclared_ = true;
  if (expectedEncoding_.empty()) return;
  foundEncoding_ = transcodeToString(encodingStr, transcoder_, TranscodeMode::kAsciiFallback);
  if (!isSameEncoding(foundEncoding_, expectedEncoding_)) {
    throw WrongEncodingException(wrongEncodingMessage(foundEncoding_, expectedEncoding_));
  }
}

}  // namespace vopa::util::xml
