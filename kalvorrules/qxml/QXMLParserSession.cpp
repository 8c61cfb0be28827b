#include "kalvorrules/qxml/QXMLParserSession.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {
namespace {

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

QXMLParserSession::QXMLParserSession(bool partsOfScannedText)
    : outer_(innermostSession), partsOfScannedText_(partsOfScannedText) {
  innermostSession = this;
}

QXMLParserSession::~QXMLParserSession() { innermostSession = outer_; }

QXMLParserSession* QXMLParserSession::available() {
  QXMLParserSession* session = innermostSession;
  return session != nullptr && !session->busy_ ? session : nullptr;
}

QXMLParser& QXMLParserSession::borrow(bool wellFormedOnly) {
  lent_ = wellFormedOnly ? &wellFormedParser_ : &parser_;
  if (!*lent_) *lent_ = std::make_unique<QXMLParser>(wellFormedOnly);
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
