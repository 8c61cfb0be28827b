#include "host/sim/TransferHeaderReader.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

namespace vopa::hostsim {
namespace {

using namespace xercesc;

std::string toUtf8(const XMLCh* text) {
  if (text == nullptr) return {};
  try {
    TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
  } catch (...) {
    return {};
  }
}

bool hasLocalName(const DOMNode* node, const char* name) {
  if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE) return false;
  const XMLCh* local = node->getLocalName();
  if (local == nullptr) local = node->getNodeName();
  return toUtf8(local) == name;
}

const DOMElement* childElement(const DOMNode* parent, const char* name) {
  if (parent == nullptr) return nullptr;
  for (DOMNode* child = parent->getFirstChild(); child != nullptr;
       child = child->getNextSibling()) {
    if (hasLocalName(child, name)) return static_cast<const DOMElement*>(child);
  }
  return nullptr;
}

std::string childText(const DOMNode* parent, const char* name) {
  const DOMElement* child = childElement(parent, name);
  return child == nullptr ? std::string() : toUtf8(child->getTextContent());
}

// Keeps the first fatal error instead of throwing through the parser.
class FirstErrorHandler final : public ErrorHandler {
 public:
  void warning(const SAXParseException&) override {}
  void error(const SAXParseException&) override {}
  void fatalError(const SAXParseException& e) override {
    if (message.empty()) {
      message = "line " + std::to_string(e.getLineNumber()) + ", column " +
                std::to_string(e.getColumnNumber()) + ": " + toUtf8(e.getMessage());
    }
  }
  void resetErrors() override {}

  std::string message;
};

}  // namespace

TransferHeaderReading readTransferHeader(std::string_view document) {
  TransferHeaderReading reading;
  XercesDOMParser parser;
  parser.setDoNamespaces(true);
  parser.setValidationScheme(XercesDOMParser::Val_Never);
  parser.setLoadExternalDTD(false);
  parser.setCreateEntityReferenceNodes(false);
  parser.setDisableDefaultEntityResolution(true);
  FirstErrorHandler errors;
  parser.setErrorHandler(&errors);
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                           "transfer");
  try {
    parser.parse(source);
  } catch (const XMLException& e) {
    if (errors.message.empty()) errors.message = toUtf8(e.getMessage());
  } catch (const DOMException& e) {
    if (errors.message.empty()) errors.message = toUtf8(e.getMessage());
  }
  const DOMDocument* dom = parser.getDocument();
  if (!errors.message.empty() || dom == nullptr || dom->getDocumentElement() == nullptr) {
    reading.fehler = errors.message.empty() ? "no document element" : errors.message;
    return reading;
  }
  reading.wellFormed = true;
  const DOMElement* root = dom->getDocumentElement();
  if (!hasLocalName(root, "Kalvor")) return reading;
  const DOMElement* th = childElement(root, "TransferHeader");
  if (th == nullptr) return reading;
  TransferHeaderData& header = reading.header;
  XMLCh* versionName = XMLString::transcode("version");
  header.version = toUtf8(th->getAttribute(versionName));
  XMLString::release(&versionName);
  header.datenart = childText(th, "DatenArt");
  header.herstellerId = childText(th, "HerstellerID");
  header.testmerker = childText(th, "Testmerker");
  header.sendezeitpunkt = childText(th, "Zeitstempel");
  header.hashCode = childText(th, "HashCode");
  header.versandart = childText(th, "Versandart");
  const std::string signiert = childText(th, "Signiert");
  header.signiert = signiert == "true" || signiert == "1";
  return reading;
}

}  // namespace vopa::hostsim
