#pragma once

#include <cstdint>
#include <string>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace vopa::xmllimits {

// The bounds every XML text from outside is read under, by the plug-in and by the host alike.
// The depth lies far above the deepest path of any dataset; below it a document costs memory
// and time linear in its length.
inline constexpr std::int32_t kMaxDepth = 256;
// Each expansion may repeat text as long as the document, so the limit is also the factor by
// which a document can multiply the parser's work.
inline constexpr XMLSize_t kEntityExpansionLimit = 100;

inline std::string depthMessage() {
  return "Die XML-Daten sind tiefer verschachtelt als die erlaubten " + std::to_string(kMaxDepth) +
         " Ebenen";
}

// Sets the parser to read text from outside: no external entity or DTD is ever fetched, and
// internal entity expansion is bounded. The security manager must outlive the parser's use.
inline void applyLimits(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
  reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
}

// Sets the parser to read text from outside without validating it: namespaces on, no schema
// processed or loaded, and the limits above.
inline void applyPlainReading(xercesc::SAX2XMLReader& reader,
                              xercesc::SecurityManager& securityManager) {
  using xercesc::XMLUni;
  reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader.setFeature(XMLUni::fgXercesSchema, false);
  reader.setFeature(XMLUni::fgXercesLoadSchema, false);
  applyLimits(reader, securityManager);
}

// Counts the open elements of one parse; the element one level beyond the limit ends the parse
// with a parse error at its position.
class DepthGuard {
 public:
  void setLocator(const xercesc::Locator* locator) { locator_ = locator; }

  void enter() {
    if (++depth_ <= kMaxDepth) return;
    XMLCh* message = xercesc::XMLString::transcode(depthMessage().c_str());
    const XMLCh empty[] = {0};
    const xercesc::SAXParseException exception(
        message, locator_ != nullptr ? locator_->getPublicId() : empty,
        locator_ != nullptr ? locator_->getSystemId() : empty,
        locator_ != nullptr ? locator_->getLineNumber() : 0,
        locator_ != nullptr ? locator_->getColumnNumber() : 0);
    xercesc::XMLString::release(&message);
    throw exception;
  }
  void leave() {
    if (depth_ > 0) --depth_;
  }
  std::int32_t depth() const { return depth_; }

 private:
  const xercesc::Locator* locator_ = nullptr;
  std::int32_t depth_ = 0;
};

}  // namespace vopa::xmllimits
