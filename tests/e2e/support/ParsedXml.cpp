/*
 * Reads XML text into a Xerces DOM and offers lookups on the result for tests. The element
 * returned belongs to the caller's parser, so that parser must outlive each pointer taken from it.
 * Matching by local name relies on the namespace-aware parse set up here.
 */
#include "tests/e2e/support/ParsedXml.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XMLString.hpp>

namespace vopa::e2e {

std::string text(const XMLCh* xml) {
  if (xml == nullptr) return "";
  char* narrow = xercesc::XMLString::transcode(xml);
  std::string result = narrow;
  // Xerces allocated the buffer, so it is released once the string holds a copy.
  xercesc::XMLString::release(&narrow);
  return result;
}

std::vector<xercesc::DOMElement*> children(const xercesc::DOMElement& parent,
                                           const std::string& name) {
  std::vector<xercesc::DOMElement*> found;
  for (xercesc::DOMElement* child = parent.getFirstElementChild(); child != nullptr;
       child = child->getNextElementSibling()) {
    // Only the local name counts: a prefix or a different namespace makes no difference.
    if (text(child->getLocalName()) == name) found.push_back(child);
  }
  return found;
}

const xercesc::DOMElement* parseDocument(xercesc::XercesDOMParser& parser,
                                         const std::string& document) {
  parser.setDoNamespaces(true);
  parser.setLoadExternalDTD(false);
  xercesc::HandlerBase errors;  // throws at the first error
  parser.setErrorHandler(&errors);
  const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()),
                                          document.size(), "document");
  bool read = true;
  try {
    parser.parse(source);
  } catch (const xercesc::SAXParseException& e) {
    ADD_FAILURE() << "line " << e.getLineNumber() << ": " << text(e.getMessage()) << "\n"
                  << document.substr(0, 400);
    read = false;
  }
  // The handler is a local of this call while the parser lives on, so the pointer is cleared
  // before returning.
  parser.setErrorHandler(nullptr);
  if (!read || parser.getErrorCount() != 0) return nullptr;
  return parser.getDocument()->getDocumentElement();
}

}  // namespace vopa::e2e
