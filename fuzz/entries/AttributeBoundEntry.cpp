#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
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

// The names of one table of the parser by its chains, at every moment: its size follows from
// its count as the parser grows it. At most `most` names may share a chain.
class Chains {
 public:
  Chains(XMLSize_t modulus, std::size_t most) : modulus_(modulus), most_(most) {}

  void add(const XMLCh* const name) {
    if (!names_.emplace(reinterpret_cast<const char16_t*>(name)).second) return;
    if (hashes_.size() >= modulus_ * 3 / 4) {
      modulus_ = modulus_ * 2 + 1;
      counts_.clear();
      for (const XMLSize_t hash : hashes_) check(++counts_[hash % modulus_]);
    }
    hashes_.push_back(XMLString::hash(name, ~XMLSize_t{0}));
    check(++counts_[hashes_.back() % modulus_]);
  }

 private:
  void check(std::size_t names) const {
    if (names <= most_) return;
    std::fprintf(stderr, "name bound broken: %zu names of one chain of a table of %zu places\n",
                 names, static_cast<std::size_t>(modulus_));
    std::abort();
  }

  XMLSize_t modulus_;
  std::size_t most_;
  std::set<std::u16string> names_;
  std::vector<XMLSize_t> hashes_;
  std::unordered_map<XMLSize_t, std::size_t> counts_;
};

// Counts what the parser reports of each element: its attributes and the prefix mappings in
// force, as the readers do within their depth limit; and, where `names`, the chains that the
// element names, prefixes and namespaces make in the parser's tables.
class BoundHandler final : public DefaultHandler {
 public:
  explicit BoundHandler(bool names) : names_(names) {}

  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }
  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    ++inForce_;
    if (!names_) return;
    prefixes_.add(prefix);
    namespaces_.add(uri);
  }
  void endPrefixMapping(const XMLCh* const) override { --inForce_; }
  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                    const Attributes& attributes) override {
    depth_.enter();
    if (names_) {
      generalElements_.add(qname);
      wellFormedElements_.add(qname);
    }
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
  static constexpr std::size_t kChain = xmllimits::kMaxNamesPerHash;

  bool names_;
  xmllimits::DepthGuard depth_;
  int inForce_ = 0;
  Chains generalElements_{29, kChain};
  Chains wellFormedElements_{109, kChain};
  Chains prefixes_{109, kChain};
  // The namespaces the scan cannot tell count against a bound of their own, as many again.
  Chains namespaces_{109, 2 * kChain};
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
  if (markup.readable() && !xmllimits::findAttributeExcess(
                               markup.text(), markup.singleByte() ? xmllimits::Units::kBytes
                                                                  : xmllimits::Units::kUtf8)) {
    parse(markup.source(), std::u16string(markup.encoding().begin(), markup.encoding().end()));
  }
}

}  // namespace vopa::fuzz
