#include "kalvorrules/qxml/QXMLParserSession.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {
namespace {

// A plain pointer: nothing to destroy when a thread ends or the library is unloaded.
thread_local QXMLParserSession* innermostSession = nullptr;

}  // namespace

QXMLParser::QXMLParser()
    : reader_(xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager,
                                                         nullptr)) {
  vopa::xmllimits::applyPlainReading(*reader_, securityManager_);
}

QXMLParser::~QXMLParser() = default;

QXMLParserSession::QXMLParserSession() : outer_(innermostSession) { innermostSession = this; }

QXMLParserSession::~QXMLParserSession() { innermostSession = outer_; }

QXMLParserSession* QXMLParserSession::available() {
  QXMLParserSession* session = innermostSession;
  return session != nullptr && !session->busy_ ? session : nullptr;
}

QXMLParser& QXMLParserSession::borrow() {
  if (!parser_) parser_ = std::make_unique<QXMLParser>();
  busy_ = true;
  return *parser_;
}

void QXMLParserSession::release(bool failed) {
  busy_ = false;
  if (failed) parser_.reset();
}

}  // namespace kalvorrules_54_0
