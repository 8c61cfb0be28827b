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

// The name in UTF-8, as the scan reads it.
std::string utf8Of(const XMLCh* const name) {
  std::string text;
  for (const XMLCh* at = name; *at != 0; ++at) {
    std::uint32_t code = *at;
    if (code >= 0xD800 && code < 0xDC00 && at[1] >= 0xDC00 && at[1] < 0xE000) {
      code = 0x10000 + ((code - 0xD800) << 10) + (*++at - 0xDC00);
    }
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
      text += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
               static_cast<char>(0x80 | (code & 0x3F))};
    } else {
      text +=
          {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
           static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
  }
  return text;
}

// The names of one table of the parser by its chains, at every moment: its size follows from
// its count as the parser grows it. Each name's walk of its chain, every other name compared as
// far as they agree and 4 characters more, costs at most `factor` times 8 characters per
// character of the name and of a tag's 64, as the scan bounds it.
class Chains {
 public:
  Chains(XMLSize_t modulus, std::size_t factor) : modulus_(modulus), factor_(factor) {}

  void add(const XMLCh* const name) {
    if (!seen_.emplace(reinterpret_cast<const char16_t*>(name)).second) return;
    if (names_.size() >= modulus_ * 3 / 4) {
      modulus_ = modulus_ * 2 + 1;
      for (Name& each : names_) each.cost = 0;
      for (std::size_t i = 0; i < names_.size(); ++i) link(i);
    }
    names_.push_back(Name{XMLString::hash(name, ~XMLSize_t{0}), utf8Of(name), 0});
    link(names_.size() - 1);
  }

 private:
  struct Name {
    XMLSize_t hash;
    std::string text;
    std::size_t cost;
  };

  // Compares the name with those before it of its chain.
  void link(std::size_t index) {
    Name& name = names_[index];
    for (std::size_t other = 0; other < index; ++other) {
      Name& walked = names_[other];
      if (walked.hash % modulus_ != name.hash % modulus_) continue;
      std::size_t agree = 0;
      while (agree < name.text.size() && agree < walked.text.size() &&
             name.text[agree] == walked.text[agree]) {
        ++agree;
      }
      name.cost += agree + 4;
      walked.cost += agree + 4;
      check(walked);
    }
    check(name);
  }

  void check(const Name& name) const {
    if (name.cost <= factor_ * xmllimits::kMaxComparisonsPerCharacter * (name.text.size() + 64)) {
      return;
    }
    std::fprintf(stderr, "name bound broken: a walk of %zu characters in a table of %zu places\n",
                 name.cost, static_cast<std::size_t>(modulus_));
    std::abort();
  }

  XMLSize_t modulus_;
  std::size_t factor_;
  std::set<std::u16string> seen_;
  std::vector<Name> names_;
};

// Counts what the parser reports of each element: its attributes and the prefix mappings in
// force, as the readers do within their depth limit; and, where `names`, the chains that the
// element names, prefixes and namespaces make in the parser's tables.
class BoundHandler final : public DefaultHandler {
 public:
  explicit BoundHandler(bool names) : names_(names) {
    // What the parser's tables hold from the start.
    for (const XMLCh* const prefix :
         {XMLUni::fgZeroLenString, XMLUni::fgXMLString, XMLUni::fgXMLNSString}) {
      stackPrefixes_.add(prefix);
    }
    for (const XMLCh* const uri :
         {XMLUni::fgZeroLenString, XMLUni::fgUnknownURIName, XMLUni::fgXMLURIName,
          XMLUni::fgXMLNSURIName, reinterpret_cast<const XMLCh*>(kSchemaInstance)}) {
      namespaces_.add(uri);
    }
  }

  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }
  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    ++inForce_;
    if (!names_) return;
    count(prefixesByHash_, prefix, 1);
    count(namespacesByHash_, uri, 2);
    prefixes_.add(prefix);
    stackPrefixes_.add(prefix);
    namespaces_.add(uri);
  }
  void endPrefixMapping(const XMLCh* const) override { --inForce_; }
  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                    const Attributes& attributes) override {
    depth_.enter();
    if (names_) {
      count(elementsByHash_, qname, 1);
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
  using ByHash = std::unordered_map<XMLSize_t, std::set<std::u16string>>;
  static constexpr char16_t kSchemaInstance[] = u"http://www.w3.org/2001/XMLSchema-instance";

  // The distinct names of one table by their hash value: at most `factor` times the bound.
  static void count(ByHash& byHash, const XMLCh* const name, std::size_t factor) {
    if (name == nullptr || *name == 0) return;
    std::set<std::u16string>& same = byHash[XMLString::hash(name, ~XMLSize_t{0})];
    same.emplace(reinterpret_cast<const char16_t*>(name));
    if (same.size() > factor * static_cast<std::size_t>(xmllimits::kMaxNamesPerHash)) {
      std::fprintf(stderr, "name bound broken: %zu names of one hash value\n", same.size());
      std::abort();
    }
  }

  bool names_;
  xmllimits::DepthGuard depth_;
  int inForce_ = 0;
  ByHash elementsByHash_;
  ByHash prefixesByHash_;
  // The namespaces the scan cannot tell, as many as names of one hash value, count twice over.
  ByHash namespacesByHash_;
  Chains generalElements_{29, 1};
  Chains wellFormedElements_{109, 1};
  Chains prefixes_{109, 1};
  Chains stackPrefixes_{109, 1};
  // The namespaces the scan cannot tell, as many as names of one hash value, walk as much again.
  Chains namespaces_{109, 2};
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
  if (markup.readable() && !xmllimits::findAttributeExcess(markup.text(), markup.decoding())) {
    parse(markup.source(), std::u16string(markup.encoding().begin(), markup.encoding().end()));
  }
}

}  // namespace vopa::fuzz
