/*
 * Turns the findings of a validation run into records of the host's result list and counts them.
 * An error first passes the test-case filter, then createRecord fills a record from the
 * identifier, the block and the metadata, and the list receives it. Values are read through
 * daten(), which makes the optional view on first use and keeps it for later records. The index
 * values come from a walk down the metadata's container tree along the identifier's path.
 */
#include "comp/vopaixu2/adapters/IxuErgebnisAdapter.h"

#include <algorithm>
#include <boost/any.hpp>
#include <climits>
#include <cstddef>
#include <vector>

#include "comp/vopaixu2/data/IXUErklDaten.h"
#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {

namespace {

using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::MetaContainerKeys;
using kalvorrules_54_0::MetaDatenartKeys;
using kalvorrules_54_0::MetaFeldKeys;
using Containers = std::vector<const IMetaContainer*>;
using Felder = std::vector<const IMetaFeld*>;

constexpr int kOccurrenceZero = -5;
constexpr int kNoRoot = -2;

// The pointer form of any_cast yields null instead of throwing, so an empty value or one of
// another type reads as false.
bool holdsTrue(const boost::any& value) {
  const bool* flag = boost::any_cast<bool>(&value);
  return flag != nullptr && *flag;
}

// An empty value reads as ""; a value of another type than text throws boost::bad_any_cast.
std::string textOrEmpty(const boost::any& value) {
  return value.empty() ? std::string() : boost::any_cast<const std::string&>(value);
}

// Splits a path at its slashes and skips empty levels: "/A/B/Feld" gives "A", "B", "Feld", and a
// trailing slash adds nothing. The last pass may start at name.size(), where it finds an empty
// level and ends.
std::vector<std::string> pathLevels(const std::string& name) {
  std::vector<std::string> levels;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (end > start) levels.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return levels;
}

}  // namespace

// The flags are computed from the parameter metadata, as the member metadata_ is declared last and
// is not yet bound at that point. Both flags are read once and stay fixed for the adapter's life.
IxuErgebnisAdapter::IxuErgebnisAdapter(const plugin2::iface::IRequestFlags& requestFlags,
                                       const IXUDaten& daten,
                                       const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                                       plugin2::iface::IResultList& resultList, Wrap wrap)
    : b77dv_(holdsTrue(metadata.getWert(MetaDatenartKeys::KEY_B77DV))),
      testfall_(requestFlags.isTestfall()),
      daten_(daten),
      wrap_(std::move(wrap)),
      resultList_(resultList),
      metadata_(metadata) {}

// Const, yet it may create the view, which is why view_ is mutable. Code that reads the block for
// a record must go through here, not through daten_, or it would bypass the view.
const IXUDaten& IxuErgebnisAdapter::daten() const {
  if (!wrap_) return daten_;
  if (view_ == nullptr) view_ = wrap_(daten_);
  return *view_;
}

IxuErgebnisAdapter::~IxuErgebnisAdapter() = default;

void IxuErgebnisAdapter::addInfo(const std::string&, const std::string&,
                                 const kalvorrules_54_0::IIdentifier&, const std::string&) {}

void IxuErgebnisAdapter::addHinweis(const std::string& regelPfad, const std::string& regelId,
                                    const kalvorrules_54_0::IIdentifier& identifier,
                                    const std::string& text) {
  // The count goes up only after the list has taken the record, so a throw on the way leaves it
  // unchanged.
  resultList_.addHinweis(*createRecord(regelPfad, regelId, identifier, text));
  ++anzahlHinweise_;
}

void IxuErgebnisAdapter::addFehler(const std::string& regelPfad, const std::string& regelId,
                                   const kalvorrules_54_0::IIdentifier& identifier,
                                   const std::string& text) {
  // Tested before the record is built, so a dropped error costs no view and no metadata lookup,
  // and getAnzahlFehler does not include it.
  if (isDroppedFehler(regelId)) return;
  resultList_.addFehler(*createRecord(regelPfad, regelId, identifier, text));
  ++anzahlFehler_;
}

void IxuErgebnisAdapter::addHinweis(const std::string& regelPfad, const std::string& regelId,
                                    const kalvorrules_54_0::IIdentifier& identifier,
                                    const std::string&, const std::string& text) {
  addHinweis(regelPfad, regelId, identifier, text);
}

// The record is already filled, so createRecord is skipped and only the filter and the count
// apply.
void IxuErgebnisAdapter::addFehler(const plugin2::iface::IResultRecord& record) {
  if (isDroppedFehler(record.getRegelId())) return;
  resultList_.addFehler(record);
  ++anzahlFehler_;
}

void IxuErgebnisAdapter::addFehler(const std::string& regelPfad, const std::string& regelId,
                                   const kalvorrules_54_0::IIdentifier& identifier,
                                   const std::string&, const std::string& text) {
  addFehler(regelPfad, regelId, identifier, text);
}

bool IxuErgebnisAdapter::isDroppedFehler(const std::string& regelId) const {
  return testfall_ && regelId == "testIDNummer";
}

std::unique_ptr<plugin2::iface::IResultRecord> IxuErgebnisAdapter::createRecord(
    const std::string& regelPfad, const std::string& regelId,
    const kalvorrules_54_0::IIdentifier& identifier, const std::string& text) const {
  auto owned = resultList_.createRecord();
  plugin2::iface::IResultRecord& record = *owned;
  const std::vector<int>& indices = identifier.getIndizes();
  const IXUDaten& daten = this->daten();
  record.setNutzdatenTicket(daten.getNutzdatenTicket());
  record.setFeld(b77dv_ ? formatIndexPfad(identifier) : getFeldname(identifier));
  // Without indices the last index is set to an empty text, while the first index is not set at
  // all.
  record.setLetzterIndex(indices.empty() ? std::string() : std::to_string(indices.back()));
  if (!indices.empty()) {
    // Only the first index translates the special value: {-5, 3} gives "0" as first and "3" as
    // last index.
    record.setErsterIndex(indices.front() == kOccurrenceZero ? "0"
                                                             : std::to_string(indices.front()));
  }
  const int root = identifier.getRootIndex();
  // Root -2 means none and leaves the field unset. INT_MIN is written as "-2", and another root as
  // its own number, so 5 gives "5".
  if (root != kNoRoot) record.setUsb(std::to_string(root == INT_MIN ? kNoRoot : root));
  if (const auto* erkl = dynamic_cast<const IXUErklDaten*>(&daten)) {
    record.setPrivateKennnummer(erkl->getPrivateKennnummer(identifier));
  }
  const std::string zeile = vordruckZeilennummer(identifier.getName());
  if (!zeile.empty() && zeile != "0") record.setVordruckZeilennummer(zeile);
  record.setContainerIndexWerte(containerIndexWerte(identifier));
  record.setRegelpfad(regelPfad);
  record.setRegelId(regelId);
  record.setText(text);
  return owned;
}

std::string IxuErgebnisAdapter::vordruckZeilennummer(const std::string& feldPfad) const {
  // No field for the path, a null field and a field without a line number all end in an empty
  // text, which createRecord then leaves out of the record.
  const boost::any answer =
      metadata_.getWertParams(MetaDatenartKeys::KEY_MetaFeld, {boost::any(feldPfad)});
  if (answer.empty()) return "";
  const auto* feld = boost::any_cast<const IMetaFeld*>(answer);
  return feld == nullptr ? "" : textOrEmpty(feld->getWert(MetaFeldKeys::KEY_VordruckZeilennummer));
}

// Collects name and value of the index fields of each container around the identifier's field,
// outermost first. The result is partial, not an error, when the walk ends early.
plugin2::iface::NameValueList IxuErgebnisAdapter::containerIndexWerte(
    const kalvorrules_54_0::IIdentifier& identifier) const {
  plugin2::iface::NameValueList werte;
  const std::vector<std::string> levels = pathLevels(identifier.getName());
  const std::vector<int>& indices = identifier.getIndizes();
  const boost::any* liste = &metadata_.getWert(MetaDatenartKeys::KEY_ContainerListe);
  // The last level is the field itself and is not looked up as a container: "/A/B/Feld" visits "A"
  // and "B". An empty list, a container without children, ends the walk.
  for (std::size_t depth = 0; !liste->empty() && depth + 1 < levels.size(); ++depth) {
    const auto& containers = boost::any_cast<const Containers&>(*liste);
    const auto found = std::find_if(containers.begin(), containers.end(), [&](const auto* c) {
      return c != nullptr && c->getName() == levels[depth];
    });
    // A level the metadata does not know ends the walk; values of the outer containers are kept.
    if (found == containers.end()) break;
    const IMetaContainer& container = **found;
    const boost::any& indexFields = container.getWert(MetaContainerKeys::KEY_IndexFields);
    static const Felder kKeineFelder;
    // The index fields are held as a pointer to a vector, the container lists as vectors by value;
    // any_cast needs the exact type, so the two casts differ.
    const Felder* felder =
        indexFields.empty() ? nullptr : boost::any_cast<const Felder*>(indexFields);
    for (const IMetaFeld* feld : felder != nullptr ? *felder : kKeineFelder) {
      const auto& pfad =
          boost::any_cast<const std::string&>(feld->getWert(MetaFeldKeys::KEY_PfadName));
      // The number of slashes is the field's depth and so the number of indices it needs:
      // "/A/B/Nr" takes three.
      const auto h = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
      // An identifier may have fewer indices than the index field's depth; the walk stops there.
      if (h > indices.size()) return werte;
      // The outer indices select the same container occurrence as the identifier, and the last is
      // set to 1 for the index field itself: {1, 4, 2} becomes {1, 4, 1}.
      std::vector<int> feldIndices(indices.begin(), indices.begin() + h);
      if (!feldIndices.empty()) feldIndices.back() = 1;
      const std::string wert =
          daten().getWert(IXUIdentifier(pfad, std::move(feldIndices), kNoRoot));
      const auto& name = boost::any_cast<const std::string&>(feld->getWert(MetaFeldKeys::KEY_Name));
      // A value in the block wins; otherwise the metadata's KEY_SValue is used, and with neither
      // the field gets no entry.
      if (!wert.empty()) {
        werte.emplace_back(name, wert);
      } else if (const boost::any& sValue = feld->getWert(MetaFeldKeys::KEY_SValue);
                 !sValue.empty()) {
        werte.emplace_back(name, boost::any_cast<const std::string&>(sValue));
      }
    }
    liste = &container.getWert(MetaContainerKeys::KEY_ContainerListe);
  }
  return werte;
}

}  // namespace vopa::ixu2
