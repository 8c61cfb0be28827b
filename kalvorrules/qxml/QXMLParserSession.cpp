#include "kalvorrules/qxml/QXMLParserSession.h"

#include <new>
#include <stdexcept>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/ParserTables.h"

namespace kalvorrules_54_0 {
namespace {

// The well-formedness scanner's element table begins with 109 places and grows at three
// quarters full.
constexpr std::size_t kFirstElementPlaces = 109;
// The most element names the session reads into its parser to grow its table: the parser keeps
// a declaration for each as long as it lives, and reads what a part of more brings as it comes.
constexpr std::size_t kMostPreparedNames = vopa::xmllimits::kMaxElementNames;

// Counts the elements the parser reads.
class ElementCounter final : public xercesc::DefaultHandler {
 public:
  void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes&) override {
    ++elements;
  }
  std::size_t elements = 0;
};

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
      // scan's, and a table grown to the names of many parts keeps a declaration of each.
      followsParts_(partsOfScannedText &&
                    (scannedTables.poolsGrew || scannedTables.elementNames > kMostPreparedNames)) {
  innermostSession = this;
}

QXMLParserSession::~QXMLParserSession() { innermostSession = outer_; }

QXMLParserSession* QXMLParserSession::available() {
  QXMLParserSession* session = innermostSession;
  return session != nullptr && !session->busy_ ? session : nullptr;
}

// Reads as many distinct element names as the scan's model held at the end of the whole text:
// the parser empties the table for its next text and keeps the size they grew it to.
void QXMLParserSession::growElementTable(QXMLParser& parser) {
  const std::size_t names = scannedTables_.elementNames;
  if (names < kFirstElementPlaces * 3 / 4) return;
  std::string text = "<Nutzdaten>";
  for (std::size_t i = 1; i < names; ++i) text += "<w" + std::to_string(i) + "/>";
  text += "</Nutzdaten>";
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                    "tables", false);
  ElementCounter counter;
  parser.reader().setContentHandler(&counter);
  // Detached however the parse ends.
  const struct Detach {
    xercesc::SAX2XMLReader& reader;
    ~Detach() { reader.setContentHandler(nullptr); }
  } detach{parser.reader()};
  try {
    parser.reader().parse(source);
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (...) {
    throw std::runtime_error("Die Tabellen des Parsers koennen nicht vorbereitet werden");
  }
  preparedNames_ += counter.elements;
}

vopa::xmllimits::ParserTables* QXMLParserSession::partTables(bool wellFormedOnly,
                                                             std::size_t length) {
  if (!followsParts_) return nullptr;
  Kept& own = kept(wellFormedOnly);
  // As a new parser's.
  if (!own.tables) {
    own.tables =
        std::make_unique<vopa::xmllimits::ParserTables>(vopa::xmllimits::Decoding::utf8(), length);
  }
  own.tables->startText(length);
  // The element the text is read in comes first.
  if (wellFormedOnly) own.tables->addTagName("Nutzdaten");
  return own.tables.get();
}

void QXMLParserSession::Kept::reset() {
  parser.reset();
  tables.reset();
}

void QXMLParserSession::drop(bool wellFormedOnly) { kept(wellFormedOnly).reset(); }

QXMLParser& QXMLParserSession::borrow(bool wellFormedOnly) {
  lent_ = &kept(wellFormedOnly);
  if (!lent_->parser) {
    lent_->parser = std::make_unique<QXMLParser>(wellFormedOnly);
    if (wellFormedOnly && partsOfScannedText_ && !followsParts_) {
      growElementTable(*lent_->parser);
    }
  }
  busy_ = true;
  ++loans_;
  return *lent_->parser;
}

void QXMLParserSession::release(bool failed) {
  busy_ = false;
  if (failed && lent_ != nullptr) lent_->reset();
  lent_ = nullptr;
}

}  // namespace kalvorrules_54_0
