#include "host/sim/TransferHeaderReader.h"

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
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
#include "util/platform/xmllimits/Markup.h"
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

// A reading that may end before the document does.
class ReadingHandler : public DefaultHandler {
 public:
  virtual bool isDone() const = 0;
};

// Follows the document only as far as the header: Kalvor at level 1, its first TransferHeader
// at level 2, the fields at level 3 with all the text below them.
class HeaderHandler final : public ReadingHandler {
 public:
  explicit HeaderHandler(TransferHeaderData& header) : header_(header) {}

  bool isDone() const override { return done_; }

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

// Kalvor/DatenTeil/Nutzdatenblock at levels 1 to 3, the text of each block's first
// NutzdatenHeader/NutzdatenTicket below it.
class TicketHandler final : public ReadingHandler {
 public:
  explicit TicketHandler(std::vector<std::string>& tickets) : tickets_(tickets) {}

  bool isDone() const override { return false; }

  void setDocumentLocator(const Locator* const locator) override { depth_.setLocator(locator); }

  void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                    const Attributes&) override {
    depth_.enter();
    static constexpr std::u16string_view kPath[] = {u"Kalvor", u"DatenTeil", u"Nutzdatenblock",
                                                    u"NutzdatenHeader", u"NutzdatenTicket"};
    const std::int32_t level = depth_.depth();
    if (level > 5 || level - 1 != onPath_ || !isNamed(localname, kPath[level - 1])) return;
    if (level == 3) {
      tickets_.emplace_back();
      headerSeen_ = false;
    } else if (level == 4 && headerSeen_) {
      return;
    } else if (level == 4) {
      headerSeen_ = true;
      ticketSeen_ = false;
    } else if (level == 5 && ticketSeen_) {
      return;
    } else if (level == 5) {
      ticketSeen_ = true;
    }
    onPath_ = level;
  }

  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
    if (depth_.depth() == onPath_) --onPath_;
    depth_.leave();
  }

  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    if (onPath_ == 5) tickets_.back() += toUtf8(chars, length);
  }

  void fatalError(const SAXParseException& e) override { throw e; }

 private:
  std::vector<std::string>& tickets_;
  vopa::xmllimits::DepthGuard depth_;
  std::int32_t onPath_ = 0;  // the depth down to which the open elements follow the path
  bool headerSeen_ = false;
  bool ticketSeen_ = false;
};

// Kalvor's DatenTeil elements at level 2, up to a second one, each with the default namespace
// in force in it.
class DatenTeilHandler final : public ReadingHandler {
 public:
  // Done once it has read `wanted` of them.
  DatenTeilHandler(std::vector<DatenTeilReading>& datenTeile, std::size_t wanted)
      : datenTeile_(datenTeile), wanted_(wanted) {}

  bool isDone() const override { return done_; }

  void setDocumentLocator(const Locator* const locator) override {
    locator_ = locator;
    depth_.setLocator(locator);
  }

  // Reported before the start of the element that declares them and after its end.
  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    if (prefix == nullptr || *prefix == 0) defaults_.emplace_back(uri != nullptr ? uri : u"");
  }

  void endPrefixMapping(const XMLCh* const prefix) override {
    if ((prefix == nullptr || *prefix == 0) && !defaults_.empty()) defaults_.pop_back();
  }

  void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                    const Attributes&) override {
    depth_.enter();
    const std::int32_t level = depth_.depth();
    if (level == 1) {
      done_ = !isNamed(localname, u"Kalvor");
    } else if (level == 2 && isNamed(localname, u"DatenTeil")) {
      DatenTeilReading& datenTeil = datenTeile_.emplace_back();
      datenTeil.name = toUtf8(qname);
      if (locator_ != nullptr) {
        datenTeil.line = static_cast<std::int64_t>(locator_->getLineNumber());
        datenTeil.column = static_cast<std::int64_t>(locator_->getColumnNumber());
      }
      const std::u16string_view own = uri != nullptr ? uri : u"";
      const std::u16string_view inForce =
          defaults_.empty() ? std::u16string_view() : std::u16string_view(defaults_.back());
      if (own != inForce) datenTeil.undeclaredNamespace = toUtf8(uri);
      done_ = datenTeile_.size() == wanted_;
    }
  }

  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
    depth_.leave();
  }

  void fatalError(const SAXParseException& e) override { throw e; }

 private:
  std::vector<DatenTeilReading>& datenTeile_;
  std::size_t wanted_;
  vopa::xmllimits::DepthGuard depth_;
  const Locator* locator_ = nullptr;
  std::vector<std::u16string> defaults_;  // the default namespace declarations in force
  bool done_ = false;
};

// The header and the data parts in one reading; the header's handler follows the document only
// until it is done, as it does alone.
class OutlineHandler final : public ReadingHandler {
 public:
  OutlineHandler(HeaderHandler& header, DatenTeilHandler& datenTeile)
      : header_(header), datenTeile_(datenTeile) {}

  bool isDone() const override { return header_.isDone() && datenTeile_.isDone(); }

  void setDocumentLocator(const Locator* const locator) override {
    header_.setDocumentLocator(locator);
    datenTeile_.setDocumentLocator(locator);
  }

  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
    datenTeile_.startPrefixMapping(prefix, uri);
  }

  void endPrefixMapping(const XMLCh* const prefix) override {
    datenTeile_.endPrefixMapping(prefix);
  }

  void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                    const Attributes& attributes) override {
    if (!header_.isDone()) header_.startElement(uri, localname, qname, attributes);
    if (!datenTeile_.isDone()) datenTeile_.startElement(uri, localname, qname, attributes);
  }

  void endElement(const XMLCh* const uri, const XMLCh* const localname,
                  const XMLCh* const qname) override {
    if (!header_.isDone()) header_.endElement(uri, localname, qname);
    if (!datenTeile_.isDone()) datenTeile_.endElement(uri, localname, qname);
  }

  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    if (!header_.isDone()) header_.characters(chars, length);
  }

  void fatalError(const SAXParseException& e) override { throw e; }

 private:
  HeaderHandler& header_;
  DatenTeilHandler& datenTeile_;
};

std::string position(XMLFileLoc line, XMLFileLoc column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

// What the markup alone shows of Kalvor's data parts after the first.
struct LaterDatenTeile {
  // Whether it shows them: it does for a text without a document type, whose references can
  // bring no markup, as far as the text is well-formed (the parser and the plug-in judge the
  // rest).
  bool told = false;
  std::optional<DatenTeilReading> second;  // named and placed as the parser does
};

// The parser would read the whole document, all its blocks, to come to a second data part; the
// markup of a text without a document type tells the same at a fraction of the cost.
LaterDatenTeile laterDatenTeile(const TransferMarkup& markup) {
  using vopa::xmllimits::npos;
  const std::string_view text = markup.text();
  LaterDatenTeile later;
  std::int32_t depth = 0;
  std::size_t datenTeile = 0;
  // From one piece of markup to the next, `end` just past each.
  for (std::size_t at = vopa::xmllimits::findOpen(text, 0); at != npos && at + 1 < text.size();) {
    const char next = text[at + 1];
    std::size_t end = npos;
    if (next == '!' || next == '?') {
      if (depth == 0 && text.substr(at, 9) == "<!DOCTYPE") return {};
      end = vopa::xmllimits::skipMarkup(text, at);
    } else if (next == '/') {
      if (--depth == 0) break;
      end = vopa::xmllimits::pastMarker(text, at, ">");
    } else {
      end = vopa::xmllimits::tagEnd(text, at);
      if (end == npos) break;
      ++end;
      const std::string_view name =
          text.substr(at + 1, vopa::xmllimits::nameEnd(text, at + 1, markup.decoding()) - at - 1);
      const std::string_view localName = name.substr(name.find(':') + 1);
      const std::int32_t level = depth + 1;
      if (level == 1 && localName != "Kalvor") break;
      if (level == 2 && localName == "DatenTeil" && ++datenTeile == 2) {
        const vopa::xmllimits::Position place =
            vopa::xmllimits::positionOf(text, end, markup.decoding());
        later.second = DatenTeilReading{std::string(name), static_cast<std::int64_t>(place.line),
                                        static_cast<std::int64_t>(place.column), ""};
        break;
      }
      if (text[end - 2] != '/') ++depth;
    }
    if (end == npos) break;
    at = vopa::xmllimits::findOpen(text, end);
  }
  later.told = true;
  return later;
}

// Reads the document, of that markup, with the handler until it is done; answers "" or why the
// reading failed.
std::string readWith(std::string_view document, const TransferMarkup& markup,
                     ReadingHandler& handler) {
  // Scanned before the parse, whatever the encoding; one the scan cannot read is refused.
  if (!markup.readable()) return position(1, 1) + markup.refusal();
  // The parser decodes ahead of where it reads and would place a bad UTF-8 byte wherever it
  // happened to stand; the check names the byte's own line and column.
  const std::string announced = vopa::util::xml::announcedEncoding(document);
  if (announced.empty() || vopa::util::xml::isUtf8Encoding(announced)) {
    if (const auto fault = vopa::util::xml::findUtf8Fault(document)) {
      return position(fault->line, fault->column) + "invalid UTF-8 byte sequence at byte " +
             std::to_string(fault->offset + 1);
    }
  }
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
    if (excess && excess->inDocumentType)
      return position(excess->line, excess->column) + excess->message;
    if (excess) parser->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    // Read step by step and only until the handler is done.
    XMLPScanToken token;
    bool more = parser->parseFirst(source, token);
    while (more && !handler.isDone()) {
      if (excess && markup.text().find('<', markup.at(parser->getSrcOffset())) >= excess->offset) {
        parser->parseReset(token);
        return position(excess->line, excess->column) + excess->message;
      }
      more = parser->parseNext(token);
    }
    if (more) parser->parseReset(token);
  } catch (const SAXParseException& e) {
    return position(e.getLineNumber(), e.getColumnNumber()) + toUtf8(e.getMessage());
  } catch (const XMLException& e) {
    return toUtf8(e.getMessage());
  } catch (const OutOfMemoryException&) {
    return "out of memory while reading the transfer";
  } catch (const std::bad_alloc&) {
    return "out of memory while reading the transfer";
  }
  return "";
}

}  // namespace

TransferHeaderReading readTransferHeader(std::string_view document) {
  TransferHeaderReading reading;
  TransferHeaderData header;
  HeaderHandler handler(header);
  reading.fehler = readWith(document, TransferMarkup(document), handler);
  if (!reading.fehler.empty()) return reading;
  reading.wellFormed = true;
  reading.header = std::move(header);
  return reading;
}

TransferHeaderReading readTransferOutline(std::string_view document) {
  const TransferMarkup markup(document);
  const LaterDatenTeile later = markup.readable() ? laterDatenTeile(markup) : LaterDatenTeile{};
  TransferHeaderReading reading;
  TransferHeaderData header;
  HeaderHandler headerHandler(header);
  DatenTeilHandler datenTeilHandler(reading.datenTeile, later.told ? 1 : 2);
  OutlineHandler handler(headerHandler, datenTeilHandler);
  const std::string fehler = readWith(document, markup, handler);
  if (!fehler.empty() && !headerHandler.isDone()) {
    reading.fehler = fehler;
    reading.datenTeile.clear();
    return reading;
  }
  if (later.second && reading.datenTeile.size() == 1) reading.datenTeile.push_back(*later.second);
  reading.wellFormed = true;
  reading.header = std::move(header);
  return reading;
}

std::vector<std::string> readNutzdatenTickets(std::string_view document) {
  std::vector<std::string> tickets;
  TicketHandler handler(tickets);
  if (!readWith(document, TransferMarkup(document), handler).empty()) tickets.clear();
  return tickets;
}

}  // namespace vopa::hostsim
