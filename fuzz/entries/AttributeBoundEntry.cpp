#include <cstdio>
#include <cstdlib>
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
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "fuzz/entries/FuzzEntries.h"
#include "host/sim/TransferMarkup.h"
#include "util/platform/XmlLimits.h"

namespace vopa::fuzz {

namespace {

using namespace xercesc;

// Counts what the parser reports of each element: its attributes and the prefix mappings in
// force, as the readers do within their depth limit.
class BoundHandler final : public DefaultHandler {
 public:
  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }
  void startPrefixMapping(const XMLCh* const, const XMLCh* const) override { ++inForce_; }
  void endPrefixMapping(const XMLCh* const) override { --inForce_; }
  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                    const Attributes& attributes) override {
    depth_.enter();
    if (attributes.getLength() > static_cast<XMLSize_t>(xmllimits::kMaxAttributes) ||
        inForce_ > xmllimits::kMaxNamespaceDeclarations) {
      std::fprintf(stderr, "attribute bound broken: %zu attributes, %d declarations in force\n",
                   static_cast<std::size_t>(attributes.getLength()), inForce_);
      std::abort();
    }
  }
  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
    depth_.leave();
  }
  void fatalError(const SAXParseException& e) override { throw e; }

 private:
  xmllimits::DepthGuard depth_;
  int inForce_ = 0;
};

// Parses the text as the readers of outside text do, in the encoding they set.
void parse(std::string_view text, const std::u16string& encoding) {
  BoundHandler handler;
  SecurityManager securityManager;
  try {
    const std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    xmllimits::applyPlainReading(*parser, securityManager);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "input",
                             false);
    source.setCopyBufToStream(false);
    source.setEncoding(encoding.c_str());
    parser->parse(source);
  } catch (const SAXParseException&) {
  } catch (const XMLException&) {
  } catch (const OutOfMemoryException&) {
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

void fuzzAttributeBound(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!xmllimits::findAttributeExcess(text)) parse(text, u"UTF-8");
  const hostsim::TransferMarkup markup(text);
  if (markup.readable() && !xmllimits::findAttributeExcess(markup.text())) {
    parse(markup.source(), std::u16string(markup.encoding().begin(), markup.encoding().end()));
  }
}

}  // namespace vopa::fuzz
