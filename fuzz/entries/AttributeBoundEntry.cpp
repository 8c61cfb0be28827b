#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "fuzz/entries/FuzzEntries.h"
#include "host/sim/TransferMarkup.h"
#include "util/platform/XmlLimits.h"

namespace vopa::fuzz {

namespace {

using namespace xercesc;

// Counts what the parser reports of each element: its attributes and the prefix mappings in
// force, as the readers do within their depth limit; and, where `names`, the distinct element
// names, prefixes and namespaces, of each hash value of the parser and all together.
class BoundHandler final : public DefaultHandler {
 public:
  explicit BoundHandler(bool names) : names_(names) {}

  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }
  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    ++inForce_;
    count(prefix);
    count(uri);
  }
  void endPrefixMapping(const XMLCh* const) override { --inForce_; }
  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                    const Attributes& attributes) override {
    depth_.enter();
    count(qname);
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
  void count(const XMLCh* const name) {
    if (!names_ || name == nullptr || *name == 0) return;
    std::set<std::u16string>& same = byHash_[XMLString::hash(name, ~XMLSize_t{0})];
    if (same.emplace(reinterpret_cast<const char16_t*>(name)).second) ++distinct_;
    if (same.size() > static_cast<std::size_t>(xmllimits::kMaxNamesPerHash)) {
      std::fprintf(stderr, "name bound broken: %zu names of one hash value\n", same.size());
      std::abort();
    }
    // The namespaces the scan cannot tell count against the bound of one hash value instead.
    if (distinct_ > static_cast<std::size_t>(xmllimits::kMaxDistinctNames +
                                             xmllimits::kMaxNamesPerHash)) {
      std::fprintf(stderr, "name bound broken: %zu distinct names\n", distinct_);
      std::abort();
    }
  }

  bool names_;
  xmllimits::DepthGuard depth_;
  int inForce_ = 0;
  std::unordered_map<XMLSize_t, std::set<std::u16string>> byHash_;
  std::size_t distinct_ = 0;
};

// Parses the text as the readers of outside text do, in the encoding they set; the names are
// counted where it is read as UTF-8, as the plug-in reads it.
void parse(std::string_view text, const std::u16string& encoding) {
  BoundHandler handler(encoding == u"UTF-8");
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
