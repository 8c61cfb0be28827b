#include "util/platform/XmlLimits.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/platform/xmllimits/AttributeWalk.h"
#include "util/platform/xmllimits/DocumentType.h"
#include "util/platform/xmllimits/Markup.h"
#include "util/platform/xmllimits/NameWalk.h"
#include "util/platform/xmllimits/ParserTables.h"

namespace vopa::xmllimits {
namespace {

std::optional<AttributeExcess> findExcess(std::string_view text, bool names,
                                          const Decoding& decoding, std::size_t& mostAttributes,
                                          NameTablesAtEnd* tablesAtEnd = nullptr,
                                          ParserTables* tables = nullptr) {
  std::optional<DocumentType> documentType;
  if (const std::size_t open = documentTypeAt(text); open != npos) {
    documentType = readDocumentType(text, open, decoding);
    if (documentType->refused()) {
      return excessAt(text, documentType->refusedAt, documentType->refusal, decoding, true);
    }
  }
  DocumentType* const type = documentType ? &*documentType : nullptr;
  // The attribute walk reads only the counts of the document type, which the name walk leaves.
  std::optional<AttributeExcess> namesExcess;
  if (names || type != nullptr) {
    NameWalk walk(text, decoding, tables);
    namesExcess = walk.run(type);
    mostAttributes = walk.mostAttributes();
    if (tablesAtEnd != nullptr) *tablesAtEnd = walk.tablesAtEnd();
    if (namesExcess && namesExcess->inDocumentType) return namesExcess;
  }
  // The first place beyond any bound, as a reading that stops there sees it.
  std::optional<AttributeExcess> attributes =
      findAttributeBoundExcess(text, type, decoding, mostAttributes);
  if (!namesExcess) return attributes;
  if (attributes && attributes->offset <= namesExcess->offset) return attributes;
  return namesExcess;
}

}  // namespace

std::optional<AttributeExcess> findAttributeExcess(std::string_view text, const Decoding& decoding,
                                                   NameTablesAtEnd* tablesAtEnd) {
  std::size_t mostAttributes = 0;
  return findExcess(text, true, decoding, mostAttributes, tablesAtEnd);
}

TextScan scanText(std::string_view text, bool partOfScannedText, ParserTables* partTables) {
  TextScan scan;
  std::size_t mostAttributes = 0;
  // The model holds the duplicate check's table too: the parser of the parts before reads it.
  if (partOfScannedText && partTables != nullptr) {
    scan.excess = findExcess(text, true, Decoding::utf8(), mostAttributes, nullptr, partTables);
    return scan;
  }
  scan.excess = findExcess(text, !partOfScannedText, Decoding::utf8(), mostAttributes);
  scan.ownParser = mostAttributes > kAttributesSizingTheDuplicateCheck;
  // The whole text's look at the names modelled another table than this text's parser has.
  if (scan.ownParser && partOfScannedText && !scan.excess) {
    scan.excess = findExcess(text, true, Decoding::utf8(), mostAttributes);
  }
  return scan;
}

namespace {

// Nothing loaded from outside, no schema, no validation, namespaces on.
void applyLoadingNothing(xercesc::SAX2XMLReader& reader) {
  using xercesc::XMLUni;
  reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader.setFeature(XMLUni::fgXercesSchema, false);
  reader.setFeature(XMLUni::fgXercesLoadSchema, false);
  reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
}

}  // namespace

void applyPlainReading(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager) {
  applyLoadingNothing(reader);
  securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
  reader.setProperty(xercesc::XMLUni::fgXercesSecurityManager, &securityManager);
}

void applyWellFormedReading(xercesc::SAX2XMLReader& reader) {
  // Chosen first, so that the settings below are made on the scanner in use.
  reader.setProperty(xercesc::XMLUni::fgXercesScannerName,
                     const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
  applyLoadingNothing(reader);
}

namespace {

// Ends a parse with a parse error at the locator's position, or at none.
[[noreturn]] void refuseAt(const xercesc::Locator* locator, const std::string& text) {
  XMLCh* message = xercesc::XMLString::transcode(text.c_str());
  const XMLCh empty[] = {0};
  const xercesc::SAXParseException exception(message,
                                             locator != nullptr ? locator->getPublicId() : empty,
                                             locator != nullptr ? locator->getSystemId() : empty,
                                             locator != nullptr ? locator->getLineNumber() : 0,
                                             locator != nullptr ? locator->getColumnNumber() : 0);
  xercesc::XMLString::release(&message);
  throw exception;
}

}  // namespace

void DepthGuard::refuse() const { refuseAt(locator_, depthMessage()); }

void PathGuard::refuse() const { refuseAt(locator_, pathsMessage()); }

}  // namespace vopa::xmllimits
