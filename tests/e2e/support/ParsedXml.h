#pragma once

#include <string>
#include <vector>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

namespace vopa::e2e {

// The parser's text in the native encoding; "" for none.
std::string text(const XMLCh* xml);

// The child elements of that local name.
std::vector<xercesc::DOMElement*> children(const xercesc::DOMElement& parent,
                                           const std::string& name);

// The document element of the text as a namespace-aware XML parser reads it, null after the
// failure that says why it does not read; the parser keeps the document.
const xercesc::DOMElement* parseDocument(xercesc::XercesDOMParser& parser,
                                         const std::string& document);

}  // namespace vopa::e2e
