/*
 * Answers the print engine's questions about one block by joining the values held in the block
 * with the field properties held in the validator's metadata. The constructor renumbers the block
 * before any query runs, so the look-ups work on the print numbering. Queries by identifier go to
 * the block directly or take the identifier's name to the metadata; queries by path build an
 * identifier whose indices are all 1. The metadata is fetched from the validator at each use, and
 * the suppress flag is the one setting that changes after construction.
 */
#include "comp/vopaixu2/print/PrintDaten.h"

#include <algorithm>
#include <boost/any.hpp>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/FeldIdentifier.h"
#include "comp/vopaixu2/data/MetaLookup.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/AbortPrintException.h"
#include "comp/vopaixu2/print/PrintReindex.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/FormalUngueltigException.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {

namespace {

using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::MetaFeldKeys;
using plugin2::iface::IPrintIdentifier;

constexpr char kSourceFile[] = "comp/vopaixu2/print/PrintDaten.cpp";

// The block's own view of an identifier; null for one of another origin.
const kalvorrules_54_0::IIdentifier* asBlockIdentifier(const IPrintIdentifier& identifier) {
  return dynamic_cast<const kalvorrules_54_0::IIdentifier*>(&identifier);
}

// Each "/" stands for one index level of an identifier: "/A/B" gives 2, a path without "/" gives
// 0.
std::size_t depthOf(const std::string& pfad) {
  return static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

}  // namespace

PrintDaten::PrintDaten(IXUDaten& block, std::int32_t blockIndex, std::int32_t blockCount,
                       kalvorrules_54_0::IXRValidator* validator,
                       const plugin2::iface::IRequestFlags* request, std::string pdfName,
                       plugin2::iface::IPrintParameters* printParameters)
    : block_(&block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      validator_(validator),
      request_(request),
      printParameters_(printParameters),
      pdfName_(std::move(pdfName)) {
  // Handed to convert in getOberflaechenwert.
  darstellung_.add("KonvertiereEnumerationen", "j");
  // Works on the caller's block in place; without a validator or its metadata the numbering stays
  // as it is.
  if (const auto* meta = metadata()) reindexForPrint(*block_, *meta);
}

PrintDaten::~PrintDaten() = default;

const kalvorrules_54_0::IMetaDatenartVZApp* PrintDaten::metadata() const {
  return validator_ != nullptr ? validator_->getMetaDatenartVZApp() : nullptr;
}

const IMetaFeld* PrintDaten::findFeld(const std::string& name) const {
  const auto* meta = metadata();
  const IMetaFeld* feld = meta != nullptr ? findMetaFeld(*meta, name) : nullptr;
  // Pseudo fields ("/_...") have no metadata by design; a name too short to be one is reported.
  if (feld == nullptr && (name.size() < 2 || name[1] != '_')) {
    writeLog(plugin2::iface::kLogWarning,
             "Meta-Informationen zum Feld " + name + " nicht gefunden");
  }
  return feld;
}

std::string PrintDaten::getIdentifierName(const IPrintIdentifier& identifier) const {
  return identifier.getName();
}

std::string PrintDaten::getWert(const IPrintIdentifier& identifier) const {
  const auto* own = asBlockIdentifier(identifier);
  return own != nullptr ? block_->getWert(*own) : std::string();
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> PrintDaten::createIterator() const {
  return block_->createPrintIterator();
}

std::string PrintDaten::getPfad(const IPrintIdentifier& identifier) const {
  const auto* own = asBlockIdentifier(identifier);
  return own != nullptr ? block_->getPfad(*own) : std::string();
}

std::string PrintDaten::feldText(const IPrintIdentifier& identifier, const std::string& key) const {
  const IMetaFeld* feld = findFeld(getIdentifierName(identifier));
  if (feld == nullptr) return {};
  const boost::any& wert = feld->getWert(key);
  // An unset property reads as "". One that holds something other than a text makes any_cast
  // throw, so the key has to name a text property.
  return wert.empty() ? std::string() : boost::any_cast<const std::string&>(wert);
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& identifier) const {
  return feldText(identifier, MetaFeldKeys::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& identifier) const {
  return feldText(identifier, MetaFeldKeys::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& identifier) const {
  return feldText(identifier, MetaFeldKeys::KEY_Format);
}

// Tells two cases apart: 0 for a field without metadata, -1 for a known field whose property is
// unset.
int PrintDaten::getNachkommastellen(const IPrintIdentifier& identifier) const {
  const IMetaFeld* feld = findFeld(getIdentifierName(identifier));
  if (feld == nullptr) return 0;
  const boost::any& wert = feld->getWert(MetaFeldKeys::KEY_Nachkommastellen);
  return wert.empty() ? -1 : boost::any_cast<int>(wert);
}

std::string PrintDaten::sbKzEntry(const IPrintIdentifier& identifier, bool sbKz) const {
  // Comes before findFeld, so suppressed queries don't log missing metadata either.
  if (sbKzSuppressed_) return {};
  const IMetaFeld* feld = findFeld(getIdentifierName(identifier));
  if (feld == nullptr) return {};
  const std::vector<std::int32_t>& indices = identifier.getIndizes();
  std::string indexWert;
  // The pointer form of any_cast gives null instead of throwing when the property is unset or of
  // another type. The stored pointer may itself be null, hence the two tests below.
  const auto* indexFeld = boost::any_cast<const IMetaFeld*>(
      &feld->getWert(MetaFeldKeys::KEY_IndexFieldRequired4SbKzQuery));
  if (indexFeld != nullptr && *indexFeld != nullptr) {
    const std::string pfad = getWertText(**indexFeld, MetaFeldKeys::KEY_PfadName);
    // At least 1, since levels - 1 is unsigned and would wrap around for a path without "/".
    const std::size_t levels = std::max<std::size_t>(depthOf(pfad), 1);
    // Puts the index field in the same parent occurrence as the printed field. For a path "/A/B/C"
    // and indices {2, 5, 3}, the first two are kept and 1 is appended: {2, 5, 1}. A shorter list
    // {2} is copied whole and gives {2, 1}.
    std::vector<std::int32_t> indexIndices(
        indices.begin(),
        indices.begin() + static_cast<std::ptrdiff_t>(std::min(levels - 1, indices.size())));
    indexIndices.push_back(1);
    indexWert = block_->getWert(IXUIdentifier(pfad, std::move(indexIndices)));
  }
  // indexWert is still "" when the field names no index field.
  return sbKz ? feld->getSbKz(indices, indexWert) : feld->getSbKzText(indices, indexWert);
}

std::string PrintDaten::getSbKzText(const IPrintIdentifier& identifier) const {
  return sbKzEntry(identifier, false);
}

std::string PrintDaten::getSbKz(const IPrintIdentifier& identifier) const {
  return sbKzEntry(identifier, true);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname,
                                            const std::string& wert) const {
  const IMetaFeld* feld = findFeld(feldname);
  if (feld == nullptr) return wert;
  if (getWertText(*feld, MetaFeldKeys::KEY_Feldtyp) != "Enumeration") {
    writeLog(plugin2::iface::kLogInfo,
             "Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + feldname);
    return wert;
  }
  try {
    // A key the enumeration doesn't define is printed as it stands; exceptions of other types pass
    // through to the caller.
    return feld->convert(wert, &darstellung_, true, nullptr);
  } catch (const kalvorrules_54_0::FormalUngueltigException&) {
    writeLog(plugin2::iface::kLogWarning,
             "Schluesselwert '" + wert + "' ist fuer " + feldname + " nicht definiert");
    return wert;
  }
}

std::string PrintDaten::getReferenzId(const IPrintIdentifier& identifier) const {
  const auto* own = asBlockIdentifier(identifier);
  return own != nullptr ? block_->getRabeDaten().getWert(*own) : std::string();
}

bool PrintDaten::isB77DV() const {
  const auto* meta = metadata();
  if (meta == nullptr) return false;
  // An unset property, or one that isn't a bool, counts as false.
  const auto* b77DV =
      boost::any_cast<bool>(&meta->getWert(kalvorrules_54_0::MetaDatenartKeys::KEY_B77DV));
  return b77DV != nullptr && *b77DV;
}

bool PrintDaten::hasReferenzIds() const { return block_->getRabeDaten().countReferenzIds() > 0; }

IXUDaten::Werte::const_iterator PrintDaten::findFirstOccurrence(const std::string& feldpfad) const {
  const IXUDaten::Werte& werte = block_->getWerte();
  // With B77DV the path sets the number of indices, so "/A/B/C" is sought at {1, 1, 1}; otherwise
  // it is {1, 1} whatever the path.
  const std::size_t levels = isB77DV() ? depthOf(feldpfad) : 2;
  // A path without any level has no occurrence to address.
  if (levels == 0) return werte.end();
  return werte.find(IXUIdentifier(feldpfad, std::vector<int>(levels, 1)));
}

bool PrintDaten::createFieldIterator(
    const std::string& feldpfad,
    std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const {
  const auto first = findFirstOccurrence(feldpfad);
  if (first == block_->getWerte().end()) return false;
  // The iterator holds positions in the block's own store, so it must not outlive the block, and
  // it runs on past this field into the entries that follow.
  iterator = std::make_shared<IXUDatenIterator>(first, block_->getWerte().end());
  return true;
}

bool PrintDaten::hasField(const std::string& feldpfad) const {
  return findFirstOccurrence(feldpfad) != block_->getWerte().end();
}

bool PrintDaten::getPfadName(const std::string& name, std::string& pfad) const {
  const auto* meta = metadata();
  if (meta == nullptr) return false;
  try {
    // The qualifier is needed because this method hides the free function of the same name. When
    // that throws, pfad keeps its old value.
    pfad = ixu2::getPfadName(name, *meta);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string PrintDaten::getEindeutigenWert(const std::string& name) const {
  std::string pfad;
  if (!getPfadName(name, pfad)) {
    throw print2::AbortPrintException(
        "Feld \"" + name + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", kSourceFile,
        __LINE__);
  }
  // "/A/B" is read at {1, 1}; a path without "/" has no index to set and answers "" without asking
  // the block.
  const std::size_t levels = depthOf(pfad);
  if (levels == 0) return {};
  return block_->getWert(IXUIdentifier(pfad, std::vector<int>(levels, 1)));
}

}  // namespace vopa::ixu2
