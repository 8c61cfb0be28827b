#include "host/sim/TransferHeaderReader.h"

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "host/sim/TransferMarkup.h"
#include "util/platform/XmlLimits.h"
#include "util/xml/XmlTextEncoding.h"

namespace vopa::hostsim {
namespace {

using namespace xercesc;

std::string toUtf8(const XMLCh* text, XMLSize_t length) {
  if (text == nullptr || length == 0) return {};
  try {
    TranscodeToStr utf8(text, length, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
  } catch (const XMLException&) {
    return {};
  }
}

std::string toUtf8(const XMLCh* text) {
  return toUtf8(text, text == nullptr ? 0 : XMLString::stringLen(text));
}

// The header's child elements the host reads, each by its first occurrence.
enum Field : std::size_t {
  kDatenArt,
  kHerstellerId,
  kTestmerker,
  kZeitstempel,
  kHashCode,
  kVersandart,
  kSigniert,
  kFieldCount
};
constexpr std::array<std::u16string_view, kFieldCount> kFieldNames = {
    u"DatenArt", u"HerstellerID", u"Testmerker", u"Zeitstempel",
    u"HashCode", u"Versandart",   u"Signiert"};

bool isNamed(const XMLCh* name, std::u16string_view expected) {
  return name != nullptr && std::u16string_view(name) == expected;
}

// Follows the document only as far as the header: Kalvor at level 1, its first TransferHeader
// at level 2, the fields at level 3 with all the text below them.
class HeaderHandler final : public DefaultHandler {
 public:
  explicit HeaderHandler(TransferHeaderData& header) : header_(header) {}

  bool isDone() const { return done_; }

  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }

  void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                    const Attributes& attributes) override {
    depth_.enter();
    const std::int32_t level = depth_.depth();
    if (level == 1) {
      // Another root holds no header to read.
      done_ = !isNamed(localname, u"Kalvor");
    } else if (level == 2 && !inHeader_ && isNamed(localname, u"TransferHeader")) {
      inHeader_ = true;
      header_.version = toUtf8(attributes.getValue(u"version"));
    } else if (level == 3 && inHeader_) {
      for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (isNamed(localname, kFieldNames[i]) && !seen_[i]) {
          seen_[i] = true;
          field_ = &fieldText(static_cast<Field>(i));
        }
      }
    }
  }

  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
    const std::int32_t level = depth_.depth();
    depth_.leave();
    if (level == 3) field_ = nullptr;
    if (level == 2 && inHeader_) {
      header_.signiert = signiert_ == "true" || signiert_ == "1";
      done_ = true;
    }
  }

  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    if (field_ != nullptr) *field_ += toUtf8(chars, length);
  }

  void fatalError(const SAXParseException& e) override { throw e; }

 private:
  std::string& fieldText(Field field) {
    switch (field) {
      case kDatenArt:
        return header_.datenart;
      case kHerstellerId:
        return header_.herstellerId;
      case kTestmerker:
        return header_.testmerker;
      case kZeitstempel:
        return header_.sendezeitpunkt;
      case kHashCode:
        return header_.hashCode;
      case kVersandart:
        return header_.versandart;
      default:
        return signiert_;
    }
  }

  TransferHeaderData& header_;
  vopa::xmllimits::DepthGuard depth_;
  std::array<bool, kFieldCount> seen_{};
  std::string* field_ = nullptr;
  std::string signiert_;
  bool inHeader_ = false;
  bool done_ = false;
};

std::string position(XMLFileLoc line, XMLFileLoc column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

}  // namespace

TransferHeaderReading readTransferHeader(std::string_view document) {
  TransferHeaderReading reading;
  // Scanned before the parse, whatever the encoding; one the scan cannot read is refused.
  const TransferMarkup markup(document);
  if (!markup.readable()) {
    reading.fehler = position(1, 1) + markup.refusal();
    return reading;
  }
  // The parser decodes ahead of where it reads and would place a bad UTF-8 byte wherever it
  // happened to stand; the check names the byte's own line and column.
  const std::string announced = vopa::util::xml::announcedEncoding(document);
  if (announced.empty() || vopa::util::xml::isUtf8Encoding(announced)) {
    if (const auto fault = vopa::util::xml::findUtf8Fault(document)) {
      reading.fehler = position(fault->line, fault->column) +
                       "invalid UTF-8 byte sequence at byte " + std::to_string(fault->offset + 1);
      return reading;
    }
  }
  TransferHeaderData header;
  HeaderHandler handler(header);
  // The same bounds as the plug-in's: nothing is ever loaded, entity expansion and nesting
  // are limited. Declared before the parser, which uses it until it is deleted.
  SecurityManager securityManager;
  try {
    const std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    vopa::xmllimits::applyPlainReading(*parser, securityManager);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(markup.source().data()),
                             markup.source().size(), "transfer");
    // Read in place: a copy would double what a large transfer costs before any parse.
    source.setCopyBufToStream(false);
    // In the encoding the scan reads, which no declaration changes.
    source.setEncoding(std::u16string(markup.encoding().begin(), markup.encoding().end()).c_str());
    // An element beyond the attribute bounds would cost the parser time growing with the square
    // of its attributes; it is refused where the reading would come to it, before its start tag
    // is read (or, in an entity's declaration, once it is read), and only then: what follows the
    // header is the plug-in's to judge.
    const std::optional<vopa::xmllimits::AttributeExcess> excess =
        vopa::xmllimits::findAttributeExcess(markup.text(), markup.decoding());
    // The parser's first step reads the whole prolog, a document type with all that its
    // entities bring: an excess there is refused before it.
    if (excess && excess->inDocumentType) {
      reading.fehler = position(excess->line, excess->column) + excess->message;
      return reading;
    }
    if (excess) parser->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    // Read step by step and only until the header has ended.
    XMLPScanToken token;
    bool more = parser->parseFirst(source, token);
    while (more && !handler.isDone()) {
      if (excess && markup.text().find('<', markup.at(parser->getSrcOffset())) >= excess->offset) {
        parser->parseReset(token);
        reading.fehler = position(excess->line, excess->column) + excess->message;
        return reading;
      }
      more = parser->parseNext(token);
    }
    if (more) parser->parseReset(token);
  } catch (const SAXParseException& e) {
    reading.fehler = position(e.getLineNumber(), e.getColumnNumber()) + toUtf8(e.getMessage());
    return reading;
  } catch (const XMLException& e) {
    reading.fehler = toUtf8(e.getMessage());
    return reading;
  } catch (const OutOfMemoryException&) {
    reading.fehler = "out of memory while reading the transfer header";
    return reading;
  } catch (const std::bad_alloc&) {
    reading.fehler = "out of memory while reading the transfer header";
    return reading;
  }
  reading.wellFormed = true;
  reading.header = std::move(header);
  return reading;
}

}  // namespace vopa::hostsim
