/*
 * Turns the SAX events of a Nutzdaten document into values. A start tag other than Nutzdaten
 * extends pfad_ and pushes a level with its index, character data gathers in text_, and the end
 * tag of a childless element hands path, indices and text to the data. pfad_, stack_ and the
 * counters move together, so an end tag must undo just what its start tag did. The first such
 * element is the root group, which supplies version and art and takes a level only if the settings
 * say so. Format violations are reported while parsing goes on; a fatal parse error is logged and
 * thrown.
 */
#include "kalvorrules/qxml/QXMLNutzdatenHandler.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/IRabeDaten.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/qxml/QXMLIdentifierImpl.h"

namespace kalvorrules_54_0 {
namespace {

using xercesc::XMLString;

constexpr XMLCh kNutzdaten[] = u"Nutzdaten";
constexpr XMLCh kAnhaenge[] = u"Anhaenge";
constexpr XMLCh kVersion[] = u"version";
constexpr XMLCh kArt[] = u"art";
constexpr XMLCh kRabeId[] = u"rabeId";
constexpr XMLCh kVerifikationsId[] = u"verifikationsId";
constexpr XMLCh kAlias[] = u"alias";
constexpr XMLCh kReferenzId[] = u"referenzId";
// Where the path of a value no rule can use counts more against the paths' bound: the fields of
// the datasets have paths of some ten to a hundred characters. Beyond it each character counts
// this many times more, for the copies the value's findings and the print make of it.
constexpr std::size_t kLongPath = 256;
constexpr std::size_t kLongPathCopies = 16;
constexpr XMLCh kXsiNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";

// A level's first counters are found by comparing names, which for the few names of a usual
// level costs less than hashing; only the counters beyond them go into the hash index.
constexpr std::size_t kVerglicheneZaehler = 8;
// Marks a counter that is found by comparison alone and has no slot to clear.
constexpr std::size_t kOhnePlatz = static_cast<std::size_t>(-1);

bool isEmpty(const XMLCh* text) { return text == nullptr || *text == 0; }

std::string indexList(const std::vector<int>& indizes) {
  std::string text = "[";
  for (std::size_t i = 0; i < indizes.size(); ++i) {
    if (i != 0) text += ',';
    text += std::to_string(indizes[i]);
  }
  return text + "]";
}

}  // namespace

// Without a collector in the targets the handler's own stands in, so addLeaf uses unusable_ with
// no null check.
QXMLNutzdatenHandler::QXMLNutzdatenHandler(const QXMLReadTargets& targets,
                                           const QXMLReaderSettings& settings, ILogger* logger,
                                           std::vector<QXMLModelError>* errors,
                                           const UniversalStringTranscoder& transcoder)
    : targets_(targets),
      logger_(logger),
      errors_(errors),
      settings_(settings),
      unusable_(targets.unusable != nullptr ? targets.unusable : &ownUnusable_),
      transcoder_(transcoder) {}

QXMLNutzdatenHandler::~QXMLNutzdatenHandler() = default;

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname,
                                        const XMLCh* const, const xercesc::Attributes& attributes) {
  tiefe_.enter();
  text_.clear();
  // Nutzdaten gets no level, path part or index; endElement skips it by the same test, so the two
  // must change together.
  if (XMLString::equals(localname, kNutzdaten)) return;
  // The next end tag settles this: endElement clears the flag, so a parent that closes after its
  // child finds it false.
  leaf_ = true;
  const bool anhaenge = XMLString::equals(localname, kAnhaenge);
  // The name goes straight to the end of the path, where the level will have it.
  const std::size_t namensBeginn = pfad_.size() + 1;
  pfad_ += '/';
  transcoder_.appendUtf8(localname, XMLString::stringLen(localname), pfad_);
  // A leaf must not inherit the alias or referenzId of the element around it.
  alias_.reset();
  referenzId_.reset();
  if (firstElement_) {
    handleRootGroup(std::string_view(pfad_).substr(namensBeginn), attributes);
    firstElement_ = false;
    // Without a root level, a child Name of root group Wurzel has the path /Name, not
    // /Wurzel/Name. Nothing is pushed, so the root group's end tag finds the stack empty.
    if (!settings_.rootGroupLevelAsRoot) {
      pfad_.resize(namensBeginn - 1);
      return;
    }
    // The slash stays and only the name is replaced; Anhaenge keeps its name, which addLeaf tests
    // for.
    if (!settings_.rootGroupPathName.empty() && !anhaenge) {
      pfad_.resize(namensBeginn);
      pfad_ += settings_.rootGroupPathName;
    }
  } else if (!anhaenge && attributes.getLength() != 0) {
    // Most elements have no attribute to look for.
    const XMLCh* alias = attributes.getValue(kAlias);
    const XMLCh* referenzId = attributes.getValue(kReferenzId);
    XMLSize_t erlaubt = 0;
    if (alias != nullptr) {
      alias_ = transcoder_.toUtf8(alias);
      ++erlaubt;
    }
    if (referenzId != nullptr) {
      referenzId_ = transcoder_.toUtf8(referenzId);
      ++erlaubt;
    }
    // One foreign attribute beside alias gives 1 < 2 and is reported.
    if (erlaubt < attributes.getLength()) report(kInvalidAttributesPresent);
  }
  if (anhaenge) handleAnhaenge(attributes);

  // Counting comes before the push because countChild takes the parent from the top of the stack.
  // Afterwards zaehlerBelegt_ is where the counters of this element's own children will begin.
  const int index = countChild(std::string_view(pfad_).substr(namensBeginn));
  stack_.push_back({pfad_.size(), index, zaehlerBelegt_});
}

// Answers the index, from 1, among siblings of the same name: children A, B, A get 1, 1, 2. The
// open levels share zaehler_ like a stack, each owning the stretch from its zaehlerBeginn, so only
// the innermost level may add counters.
int QXMLNutzdatenHandler::countChild(std::string_view name) {
  const std::size_t beginn = stack_.empty() ? 0 : stack_.back().zaehlerBeginn;
  const std::size_t ersterIndizierter = beginn + kVerglicheneZaehler;
  for (std::size_t i = beginn; i < std::min(zaehlerBelegt_, ersterIndizierter); ++i) {
    if (zaehler_[i].name == name) return ++zaehler_[i].anzahl;
  }
  const bool indiziert = zaehlerBelegt_ >= ersterIndizierter;
  std::size_t hash = 0;
  if (indiziert) {
    // The table stays at most half full, so each probe meets an empty slot and ends. Its size
    // starts at 64 and doubles, since the mask needs a power of two; with 32 entries in place the
    // next lookup makes it 128.
    if (2 * (zaehlerIndiziert_ + 1) > zaehlerIndex_.size()) {
      // Twice the slots, filled again in the order the counters were made.
      zaehlerIndex_.assign(std::max<std::size_t>(64, 2 * zaehlerIndex_.size()), 0);
      for (std::size_t i = 0; i < zaehlerBelegt_; ++i) {
        if (zaehler_[i].platz == kOhnePlatz) continue;
        zaehler_[i].platz = freeSlot(zaehler_[i].hash);
        // Slots hold the counter's position plus one, because 0 means empty.
        zaehlerIndex_[zaehler_[i].platz] = i + 1;
      }
    }
    // Mixing in the level's start spreads equal names of different levels; the search still
    // compares ebene, which differs between open levels.
    hash = hashName_(name) ^ (beginn * 0x9e3779b97f4a7c15U);
    const std::size_t maske = zaehlerIndex_.size() - 1;
    for (std::size_t platz = hash & maske; zaehlerIndex_[platz] != 0; platz = (platz + 1) & maske) {
      Zaehler& zaehler = zaehler_[zaehlerIndex_[platz] - 1];
      if (zaehler.hash == hash && zaehler.ebene == beginn && zaehler.name == name) {
        return ++zaehler.anzahl;
      }
    }
  }
  // Released counters stay in the vector and are overwritten here, so it grows only when all are
  // in use.
  if (zaehlerBelegt_ == zaehler_.size()) zaehler_.emplace_back();
  Zaehler& zaehler = zaehler_[zaehlerBelegt_];
  zaehler.name.assign(name);
  zaehler.anzahl = 1;
  zaehler.ebene = beginn;
  zaehler.hash = hash;
  zaehler.platz = kOhnePlatz;
  ++zaehlerBelegt_;
  if (indiziert) {
    zaehler.platz = freeSlot(hash);
    zaehlerIndex_[zaehler.platz] = zaehlerBelegt_;
    ++zaehlerIndiziert_;
  }
  return 1;
}

// Needs a free slot in the table, or the probe would never end; countChild makes room before it
// calls this.
std::size_t QXMLNutzdatenHandler::freeSlot(std::size_t hash) const {
  const std::size_t maske = zaehlerIndex_.size() - 1;
  std::size_t platz = hash & maske;
  while (zaehlerIndex_[platz] != 0) platz = (platz + 1) & maske;
  return platz;
}

// Writing 0 into a slot is right only because the newest counter goes first: a probe chain runs
// over slots filled earlier, so no other entry depends on the newest one. Growth refills in the
// old order and so keeps this true; removal from the middle would cut chains.
void QXMLNutzdatenHandler::releaseCounters(std::size_t beginn) {
  for (; zaehlerBelegt_ > beginn; --zaehlerBelegt_) {
    const std::size_t platz = zaehler_[zaehlerBelegt_ - 1].platz;
    if (platz == kOhnePlatz) continue;
    zaehlerIndex_[platz] = 0;
    --zaehlerIndiziert_;
  }
}

// SAX delivers the locator before the first element event, so both members have it by then.
void QXMLNutzdatenHandler::setDocumentLocator(const xercesc::Locator* const locator) {
  tiefe_.setLocator(locator);
  pfade_.setLocator(locator);
}

void QXMLNutzdatenHandler::handleRootGroup(std::string_view name,
                                           const xercesc::Attributes& attributes) {
  const XMLCh* version = attributes.getValue(kVersion);
  const XMLCh* art = attributes.getValue(kArt);
  if (version != nullptr) targets_.steuerung->setVersion(transcoder_.toUtf8(version));
  // The attribute wins even when empty; next comes the configured datenart, if the root group is a
  // level or has a fixed name; last the element's name as written, before rootGroupPathName
  // replaces it.
  std::string artWert;
  if (art != nullptr) {
    artWert = transcoder_.toUtf8(art);
  } else if (!settings_.datenart.empty() &&
             (settings_.rootGroupLevelAsRoot || !settings_.fixedRootName.empty())) {
    artWert = settings_.datenart;
  } else {
    artWert.assign(name);
  }
  // An empty version has been stored above, yet is reported like an absent one.
  if (isEmpty(version)) report(kVersionNotSet);
  targets_.steuerung->setArt(artWert);

  // Version, art and one xsi attribute make 3 of 3 and pass. An attribute in a namespace has a
  // prefix, so the plain names below do not count it again.
  XMLSize_t erlaubt = 0;
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    if (XMLString::equals(attributes.getURI(i), kXsiNamespace)) ++erlaubt;
  }
  const XMLCh* rabeId = attributes.getValue(kRabeId);
  const XMLCh* verifikationsId = attributes.getValue(kVerifikationsId);
  // Decides only about storing; both ids count as allowed either way.
  const bool storeRabe = settings_.readRabe && targets_.rabeDaten != nullptr;
  if (storeRabe && !isEmpty(rabeId)) targets_.rabeDaten->setRabeId(transcoder_.toUtf8(rabeId));
  if (storeRabe && !isEmpty(verifikationsId)) {
    targets_.rabeDaten->setVerifikationsId(transcoder_.toUtf8(verifikationsId));
  }
  for (const XMLCh* present : {version, art, rabeId, verifikationsId}) {
    if (present != nullptr) ++erlaubt;
  }
  if (erlaubt < attributes.getLength()) report(kInvalidAttributesPresent);
}

// The version is stored only if it is non-empty and the sole attribute; addLeaf later chooses the
// path form by the stored value.
void QXMLNutzdatenHandler::handleAnhaenge(const xercesc::Attributes& attributes) {
  const XMLCh* version = attributes.getValue(kVersion);
  if (isEmpty(version)) {
    report(kAnhaengeVersionNotSet);
  } else if (attributes.getLength() == 1) {
    targets_.steuerung->setAnhaengeVersion(transcoder_.toUtf8(version));
  } else {
    report(kInvalidAttributesPresent);
  }
}

void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
  // Outside a possible leaf (after an end tag, before the next start tag) the text is cleared
  // before anything reads it: the white space between elements is never converted.
  if (!leaf_) return;
  // SAX may deliver one text in several pieces, so they are appended.
  transcoder_.appendUtf8(chars, length, text_);
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname,
                                      const XMLCh* const) {
  tiefe_.leave();
  if (XMLString::equals(localname, kNutzdaten)) return;
  // A childless root group without a level of its own gives no value.
  if (leaf_ && !stack_.empty()) addLeaf();
  leaf_ = false;
  text_.clear();
  alias_.reset();
  referenzId_.reset();
  if (stack_.empty()) return;
  // This drops the children's counters but not the element's own, which lies before zaehlerBeginn
  // and is continued by the next sibling of that name. It needs the closing level, so it runs
  // before the pop.
  releaseCounters(stack_.back().zaehlerBeginn);
  stack_.pop_back();
  pfad_.resize(stack_.empty() ? 0 : stack_.back().pfadEnde);
}

void QXMLNutzdatenHandler::addLeaf() {
  const std::string* pfad = &pfad_;
  std::vector<int>& indizes = leafIndizes_;
  indizes.clear();
  for (const Ebene& ebene : stack_) indizes.push_back(ebene.index);
  // The metadata models the attachments with two levels named Anhaenge, newer documents have
  // one.
  if (std::string_view(pfad_).substr(0, stack_.front().pfadEnde) == "/Anhaenge") {
    // With version "2", /Anhaenge/Datei with [1,2] becomes /Anhaenge/Anhaenge/Datei with [1,1,2];
    // without a version or with "1" it stays as read.
    const std::string anhaengeVersion = targets_.steuerung->getAnhaengeVersion();
    if (!anhaengeVersion.empty() && anhaengeVersion != "1") {
      leafPfad_.assign("/Anhaenge").append(pfad_);
      pfad = &leafPfad_;
      indizes.insert(indizes.begin() + 1, 1);
    }
  }
  if (logger_->isDebugEnabled()) {
    logger_->debug("Fuege Element '" + *pfad + "' mit Indices " + indexList(indizes) +
                   " und Wert hinzu.");
  }
  if (settings_.fields != nullptr &&
      !unusable_->isUsable(*settings_.fields, leaves_++, *pfad, indizes)) {
    unusable_->countUnusable();
    // Its findings and their warnings each carry the path again: a long one costs its length
    // several times over.
    if (pfad->size() > kLongPath) pfade_.keep(kLongPathCopies * (pfad->size() - kLongPath));
  }
  pfade_.keep(pfad->size() + indizes.size() * sizeof(int));
  // The data copy what they keep, so the identifier may show the handler's own buffers.
  const QXMLIdentifierView identifier(*pfad, indizes);
  // The move leaves text_ with unspecified content, which endElement clears before the next use.
  targets_.daten->addWert(identifier, std::move(text_));
  if (alias_ && !alias_->empty() && targets_.aliasDaten != nullptr) {
    targets_.aliasDaten->addWert(identifier, *alias_);
  }
  if (settings_.readRabe && targets_.rabeDaten != nullptr && referenzId_ && !referenzId_->empty()) {
    targets_.rabeDaten->addWert(identifier, *referenzId_);
  }
}

void QXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exception) {
  // Warnings and errors do not stop the parse; the message is converted only when its level is
  // logged.
  if (logger_->isWarnEnabled()) logger_->warn(transcoder_.toUtf8(exception.getMessage()));
}

void QXMLNutzdatenHandler::error(const xercesc::SAXParseException& exception) {
  if (logger_->isErrorEnabled()) logger_->error(transcoder_.toUtf8(exception.getMessage()));
}

void QXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exception) {
  error(exception);
  // Thrown whatever the log level, which ends the parse.
  throw xercesc::SAXParseException(exception);
}

}  // namespace kalvorrules_54_0
