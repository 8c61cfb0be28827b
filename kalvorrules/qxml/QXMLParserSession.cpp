#include "kalvorrules/qxml/QXMLParserSession.h"

#include <new>
#include <stdexcept>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {
namespace {

// The well-formedness scanner's element table begins with 109 places and grows at three
// quarters full.
constexpr std::size_t kFirstElementPlaces = 109;

// A plain pointer: nothing to destroy when a thread ends or the library is unloaded.
thread_local QXMLParserSession* innermostSession = nullptr;

}  // namespace

QXMLParser::QXMLParser(bool wellFormedOnly)
    : reader_(xercesc::XMLReaderFactory::createXMLReader(&memory_, nullptr)) {
  if (wellFormedOnly) {
    vopa::xmllimits::applyWellFormedReading(*reader_);
  } else {
    vopa::xmllimits::applyPlainReading(*reader_, securityManager_);
  }
}

QXMLParser::~QXMLParser() = default;

QXMLParserSession::QXMLParserSession(bool partsOfScannedText,
                                     const vopa::xmllimits::NameTablesAtEnd& scannedTables)
    : outer_(innermostSession),
      partsOfScannedText_(partsOfScannedText),
      scannedTables_(scannedTables),
      // Tables the parser keeps filling from text to text could hold other sizes than the
      // scan's: each part then gets a parser of its own and a look at its names.
      lends_(!partsOfScannedText || !scannedTables.poolsGrew) {
  innermostSession = this;
}

QXMLParserSession::~QXMLParserSession() { innermostSession = outer_; }

QXMLParserSession* QXMLParserSession::available() {
  QXMLParserSession* session = innermostSession;
  return session != nullptr && session->lends_ && !session->busy_ ? session : nullptr;
}

// Reads as many distinct element names as the scan's model held at the end of the whole text:
// the parser empties the table for its next text and keeps the size they grew it to.
void QXMLParserSession::growElementTable(QXMLParser& parser) const {
  const std::size_t names = scannedTables_.elementNames;
  if (names < kFirstElementPlaces * 3 / 4) return;
  std::string text = "<Nutzdaten>";
  for (std::size_t i = 1; i < names; ++i) text += "<w" + std::to_string(i) + "/>";
  text += "</Nutzdaten>";
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                    "tables", false);
  try {
    parser.reader().parse(source);
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (...) {
    throw std::runtime_error("Die Tabellen des Parsers koennen nicht vorbereitet werden");
  }
}

QXMLParser& QXMLParserSession::borrow(bool wellFormedOnly) {
  lent_ = wellFormedOnly ? &wellFormedParser_ : &parser_;
  if (!*lent_) {
    *lent_ = std::make_unique<QXMLParser>(wellFormedOnly);
    if (wellFormedOnly && partsOfScannedText_) growElementTable(**lent_);
  }
  busy_ = true;
  ++loans_;
  return **lent_;
}

void QXMLParserSession::release(bool failed) {
  busy_ = false;
  if (failed && lent_ != nullptr) lent_->reset();
  lent_ = nullptr;
}

}  // namespace kalvorrules_54_0
