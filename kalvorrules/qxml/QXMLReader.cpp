#include "kalvorrules/qxml/QXMLReader.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/qxml/MemBufSequenceInputSource.h"
#include "kalvorrules/qxml/QXMLParserSession.h"
#include "kalvorrules/qxml/QXMLReaderDebugOutput.h"
#include "kalvorrules/qxml/XMLException.h"
#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {
namespace {

constexpr XMLCh kNutzdatenStart[] = u"<Nutzdaten>";
constexpr XMLCh kNutzdatenEnde[] = u"</Nutzdaten>";

// The parser of one read: the thread's session parser when one is free and the text needs none
// of its own, else its own. Detaches the handler when the read ends; a failed parse drops the
// session's parser. A text wrapped in the Nutzdaten element cannot carry a document type, so the
// well-formedness scanner reads it with the same answers.
class ParserLoan final {
 public:
  ParserLoan(bool wrapped, bool own) : session_(own ? nullptr : QXMLParserSession::available()) {
    if (session_ != nullptr) {
      parser_ = &session_->borrow(wrapped);
    } else {
      own_ = std::make_unique<QXMLParser>(wrapped);
      parser_ = own_.get();
    }
  }
  ParserLoan(const ParserLoan&) = delete;
  ParserLoan& operator=(const ParserLoan&) = delete;
  ~ParserLoan() {
    reader().setContentHandler(nullptr);
    reader().setErrorHandler(nullptr);
    if (session_ != nullptr) session_->release(!succeeded_);
  }

  xercesc::SAX2XMLReader& reader() { return parser_->reader(); }
  const UniversalStringTranscoder& transcoder() const { return parser_->transcoder(); }
  void attach(QXMLNutzdatenHandler& handler) {
    reader().setContentHandler(&handler);
    reader().setErrorHandler(&handler);
  }
  void succeeded() { succeeded_ = true; }

 private:
  QXMLParserSession* session_;
  std::unique_ptr<QXMLParser> own_;
  QXMLParser* parser_ = nullptr;
  bool succeeded_ = false;
};

}  // namespace

QXMLReader::QXMLReader(std::string datenart, std::string fixedRootName, bool rootGroupLevelAsRoot,
                       std::string rootGroupPathName, bool wrapInNutzdaten, bool readRabe,
                       const IMetaDataValidierung* fields)
    : settings_{std::move(datenart),
                std::move(fixedRootName),
                rootGroupLevelAsRoot,
                std::move(rootGroupPathName),
                readRabe,
                fields},
      wrapInNutzdaten_(wrapInNutzdaten) {}

void QXMLReader::read(const std::string& nutzdaten, QXMLReadTargets* targets, ILogger* logger,
                      std::vector<QXMLModelError>* errors) const {
  if (nutzdaten.empty()) {
    throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
  }
  // Before the parser, which would spend time growing with the square of the attributes on it.
  QXMLParserSession* session = QXMLParserSession::available();
  vopa::xmllimits::ParserTables* partTables =
      session != nullptr ? session->partTables(wrapInNutzdaten_, nutzdaten.size()) : nullptr;
  const vopa::xmllimits::TextScan scan = vopa::xmllimits::scanText(
      nutzdaten, session != nullptr && session->partsOfScannedText(), partTables);
  if (scan.excess) {
    // The model took names the parser never read.
    if (partTables != nullptr) session->drop(wrapInNutzdaten_);
    throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + scan.excess->message);
  }
  ParserLoan parser(wrapInNutzdaten_, scan.ownParser);
  QXMLNutzdatenHandler handler(*targets, settings_, logger, errors, parser.transcoder());
  handler.limitPathsTo(nutzdaten.size());
  parser.attach(handler);

  const std::string start = handler.toUtf8(kNutzdatenStart);
  const std::string ende = handler.toUtf8(kNutzdatenEnde);
  MemBufSequenceInputSource source(bufferId_.c_str());
  const auto addPart = [&source](const std::string& text) {
    source.addBuffer(reinterpret_cast<const XMLByte*>(text.data()), text.size());
  };
  if (wrapInNutzdaten_) addPart(start);
  addPart(nutzdaten);
  if (wrapInNutzdaten_) addPart(ende);

  std::string meldung;
  bool fehler = true;
  try {
    parser.reader().parse(source);
    if (logger->isDebugEnabled()) {
      writeReaderDebugOutput(targets->daten, targets->steuerung->getArt(),
                             targets->steuerung->getVersion(), *logger);
    }
    fehler = false;
    parser.succeeded();
  } catch (const xercesc::OutOfMemoryException&) {
    // Running out of memory is no fault of the document; the caller reports it as what it is.
    throw std::bad_alloc();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const UnusableValuesBeyondBound&) {
    throw;
  } catch (const xercesc::XMLException& e) {
    meldung = handler.toUtf8(e.getMessage());
  } catch (const xercesc::SAXParseException& e) {
    meldung = handler.toUtf8(e.getMessage());
  } catch (...) {
    meldung = "Unexpected Exception\n";
  }
  if (fehler) throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + meldung);
}

}  // namespace kalvorrules_54_0
