#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "kalvorrules/qxml/QXMLUnusableValues.h"
#include "kalvorrules/qxml/UniversalStringTranscoder.h"
#include "util/KeyedHash.h"
#include "util/platform/XmlLimits.h"

namespace kalvorrules_54_0 {

class ILogger;
class IMetaDataValidierung;

// The settings of a reader that its handler works by.
struct QXMLReaderSettings {
  std::string datenart;
  std::string fixedRootName;
  bool rootGroupLevelAsRoot = false;
  std::string rootGroupPathName;
  bool readRabe = false;
  // The fields the values are counted against (QXMLUnusableValues); null counts none.
  const IMetaDataValidierung* fields = nullptr;
};

// The SAX2 handler of one read: turns the elements of a Nutzdaten document into values at their
// index paths, control values and model errors. Lives for one parse.
class QXMLNutzdatenHandler final : public xercesc::DefaultHandler {
 public:
  // targets, logger, errors and transcoder (the parser's) must outlive the handler; logger and
  // errors are not null.
  QXMLNutzdatenHandler(const QXMLReadTargets& targets, const QXMLReaderSettings& settings,
                       ILogger* logger, std::vector<QXMLModelError>* errors,
                       const UniversalStringTranscoder& transcoder);
  ~QXMLNutzdatenHandler() override;

  void setDocumentLocator(const xercesc::Locator* const locator) override;
  void characters(const XMLCh* const chars, const XMLSize_t length) override;
  void endElement(const XMLCh* const uri, const XMLCh* const localname,
                  const XMLCh* const qname) override;
  void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                    const xercesc::Attributes& attributes) override;

  // Logged only; the parse goes on.
  void warning(const xercesc::SAXParseException& exception) override;
  void error(const xercesc::SAXParseException& exception) override;
  // Logged, then rethrown as a copy: ends the parse.
  void fatalError(const xercesc::SAXParseException& exception) override;

  std::string toUtf8(const XMLCh* text) const { return transcoder_.toUtf8(text); }

  // Bounds what the values keep of their paths by the length of the text read.
  void limitPathsTo(std::size_t textLength) { pfade_.limitTo(textLength); }

 private:
  // One open path level: where its path ends in the path of the innermost level, and where its
  // children's occurrence counters begin. The counters go with it, so the next occurrence of the
  // element numbers its children from 1 again.
  struct Ebene {
    std::size_t pfadEnde;
    int index;
    std::size_t zaehlerBeginn;
  };
  // How often a child name has occurred within the current occurrence of its parent.
  struct Zaehler {
    std::string name;
    int anzahl;
    // The zaehlerBeginn of the parent's level; for a counter in zaehlerIndex_ the hash of both
    // and its slot there.
    std::size_t ebene;
    std::size_t hash;
    std::size_t platz;
  };

  void handleRootGroup(std::string_view name, const xercesc::Attributes& attributes);
  void handleAnhaenge(const xercesc::Attributes& attributes);
  // The occurrence number of a new child named `name` of the innermost level (or outside every
  // level).
  int countChild(std::string_view name);
  // Drops the counters from `beginn` on, last first, and frees their slots.
  void releaseCounters(std::size_t beginn);
  // The slot of a new counter of that hash: the first free one from the hash on.
  std::size_t freeSlot(std::size_t hash) const;
  void addLeaf();
  // The first kMaxListedModelErrors go to the list, the rest are only counted: a sender may write
  // an error into every element.
  void report(const QXMLModelError& error) {
    if (reported_++ < kMaxListedModelErrors) {
      errors_->push_back(error);
    } else if (targets_.unlistedErrors != nullptr) {
      ++*targets_.unlistedErrors;
    }
  }

  bool firstElement_ = true;
  bool leaf_ = false;
  std::vector<Ebene> stack_;
  // The path of the innermost level; the outer levels' paths are its prefixes.
  std::string pfad_;
  vopa::xmllimits::DepthGuard tiefe_;
  vopa::xmllimits::PathGuard pfade_;
  // The counters of the open levels' children, outermost first, the elements outside every
  // path level before them; entries from zaehlerBelegt_ on are free and keep their storage.
  std::vector<Zaehler> zaehler_;
  std::size_t zaehlerBelegt_ = 0;
  // The counters beyond a level's first few by level and name, so that finding one does not
  // grow with the number of names at its level: open addressing with linear probing, 0 a free
  // slot, else a counter's position + 1, at most half full. Counters are released in the reverse
  // order of their creation, so freeing a slot undoes its insertion exactly and no slot is ever
  // marked deleted.
  std::vector<std::size_t> zaehlerIndex_;
  // The element names are the sender's: hashed with the process's key.
  vopa::util::KeyedHash hashName_;
  std::size_t zaehlerIndiziert_ = 0;
  // The path and indices of a leaf, kept to reuse their storage.
  std::string leafPfad_;
  std::vector<int> leafIndizes_;
  std::optional<std::string> alias_;
  std::optional<std::string> referenzId_;
  QXMLReadTargets targets_;
  std::string text_;
  ILogger* logger_;
  std::vector<QXMLModelError>* errors_;
  std::size_t reported_ = 0;
  QXMLReaderSettings settings_;
  // The transfer's count (targets_.unusable) or this read's own.
  QXMLUnusableValues ownUnusable_;
  QXMLUnusableValues* unusable_;
  // The leaves so far.
  std::size_t leaves_ = 0;
  const UniversalStringTranscoder& transcoder_;

 public:
  // The hasher of the counters' index, for its test.
  using NameHash = decltype(hashName_);
};

}  // namespace kalvorrules_54_0
