/*
 * Re-numbers a block in three passes that share one IndexTable. The first walks the container tree
 * of the metadata and ranks the occurrences found in the block, the second adds missing index
 * values, and the third builds new values and RABE data under the new indices. The table is keyed
 * by the old indices and the third pass looks index values up by them, so the block has to keep
 * its old identifiers until that pass has read everything; only then are the results written back.
 */
#include "comp/vopaixu2/print/PrintReindex.h"

#include <algorithm>
#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "comp/vopaixu2/data/MetaLookup.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "util/Conversion.h"
#include "util/exception/VopaException.h"

namespace vopa::ixu2 {

namespace {

using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::MetaContainerKeys;
using kalvorrules_54_0::MetaFeldKeys;
using Containers = std::vector<const IMetaContainer*>;
using Felder = std::vector<const IMetaFeld*>;
using Indices = std::vector<std::int32_t>;

const std::string kEnumeration = "Enumeration";
const std::string kZahl = "Zahl";

// Also the number of indices that lead down to this path: "/a/b" gives 2, so the container's own
// index stands at position 1 of an identifier's indices.
std::uint64_t depthOf(const std::string& pfad) {
  return static_cast<std::uint64_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

// The texts that end just before a "/" of the path, shortest first; the leading "/" starts none.
std::vector<std::string> prefixesOf(const std::string& pfad) {
  // "/a/b/c" gives "/a" and "/a/b". The full path is not among them, so a value is matched only
  // with the containers around it.
  std::vector<std::string> prefixes;
  for (std::size_t slash = pfad.find('/', 1); slash != std::string::npos;
       slash = pfad.find('/', slash + 1)) {
    prefixes.push_back(pfad.substr(0, slash));
  }
  return prefixes;
}

const Containers* containerList(const boost::any& answer) {
  // Null when the answer is empty or holds another type; nothing is thrown. The pointer leads into
  // the any passed in, so it is valid only as long as that any is.
  return boost::any_cast<Containers>(&answer);
}

// The real metadata keeps a pointer to the container's live list; a list held by value is
// read the same way.
const Felder* indexFields(const IMetaContainer& container) {
  const boost::any& answer = container.getWert(MetaContainerKeys::KEY_IndexFields);
  if (const auto* pointer = boost::any_cast<const Felder*>(&answer)) return *pointer;
  return boost::any_cast<Felder>(&answer);
}

// The occurrence of the container an identifier lies in: its indices down to the container.
Indices occurrenceOf(const Indices& indices, std::uint64_t containerDepth) {
  // The minimum keeps the copy within range for an identifier with fewer indices than the
  // container is deep.
  const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(containerDepth, indices.size()));
  return Indices(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(n));
}

// Where the index value of the occurrence holding indices is stored.
IXUIdentifier indexIdentifier(const IndexInfo& info, const Indices& indices) {
  // Cuts down to the container and fills up with 1 for the levels below it. With container depth 1
  // and index field depth 2, the indices [3,4] become [3,1], so all values of occurrence 3 lead to
  // the same index value.
  Indices result = occurrenceOf(indices, info.containerDepth);
  while (result.size() < info.indexFieldDepth) result.push_back(1);
  return IXUIdentifier(info.indexFieldPath, std::move(result));
}

// One occurrence of a container with its index value, in block order.
struct IndexedOccurrence {
  Indices occurrence;
  std::string wert;
  unsigned int zahl = 0;
};

// The occurrences of the container that carry an index value, in block order.
std::vector<IndexedOccurrence> indexedOccurrences(const IXUDaten& block, const IndexInfo& info) {
  std::vector<IndexedOccurrence> found;
  std::set<Indices> seen;
  for (const auto& [identifier, wert] : block.getWerte()) {
    if (identifier.getName() != info.indexFieldPath) continue;
    Indices occurrence = occurrenceOf(identifier.getIndizes(), info.containerDepth);
    // An index field may have several values within one occurrence, such as [3,1] and [3,2] for
    // container depth 1. Just the first one met adds an entry, and the value is read from [3,1] in
    // either case.
    if (!seen.insert(occurrence).second) continue;
    std::string indexWert = block.getWert(indexIdentifier(info, identifier.getIndizes()));
    // Occurrences with an empty index value get no rank here; renumberForPrint ranks them when it
    // meets them.
    if (!indexWert.empty()) found.push_back({std::move(occurrence), std::move(indexWert)});
  }
  return found;
}

[[noreturn]] void failKeineZahl(const IndexInfo& info, const std::string& wert) {
  const std::string text = "Der Indexwert '" + wert + "' des Feldes " + info.indexFieldPath +
                           " ist keine Zahl; der Nutzdatenblock kann nicht gedruckt werden";
  writeLog(plugin2::iface::kLogError, text);
  throw exception::VopaException(kVopaGlobalUnknown, text);
}

// Ranks 1, 2, ... in the order of the index values, by number for "Zahl" and by bytes otherwise;
// equal values keep block order, so each occurrence has a rank of its own.
void rankBySortedValues(const IXUDaten& block, const std::string& feldtyp, IndexInfo& info) {
  std::vector<IndexedOccurrence> occurrences = indexedOccurrences(block, info);
  const bool zahl = feldtyp == kZahl;
  if (zahl) {
    // All values are converted before the sort, so a value that is no number ends the run before
    // any rank is given.
    for (IndexedOccurrence& o : occurrences) {
      try {
        o.zahl = util::toUInt(o.wert);
      } catch (const boost::bad_lexical_cast&) {
        failKeineZahl(info, o.wert);
      }
    }
  }
  std::stable_sort(occurrences.begin(), occurrences.end(),
                   [zahl](const IndexedOccurrence& a, const IndexedOccurrence& b) {
                     // The values "10" and "2" get the ranks 2 and 1 as numbers, but 1 and 2 by
                     // bytes.
                     return zahl ? a.zahl < b.zahl : a.wert < b.wert;
                   });
  std::int32_t rank = 0;
  // Ranks are dense: the numbers 5, 9 and 20 become 1, 2 and 3. The claims cannot fail, since the
  // table entry is new and each rank is used once.
  for (const IndexedOccurrence& o : occurrences) info.claim(o.occurrence, ++rank);
  info.nextFreeRank = rank + 1;
}

// Each listed value keeps its place; an occurrence whose value another one took first, or whose
// value is not listed, gets a place after the list, in block order.
void rankByEnumeration(const IXUDaten& block, const std::vector<std::string>& werte,
                       IndexInfo& info) {
  for (std::size_t i = 0; i < werte.size(); ++i) {
    // A value listed twice keeps its first place, while the later place still counts: A, B, A
    // gives A 1 and B 2, and the free ranks start at 4.
    info.ranks.emplace(werte[i], static_cast<std::int32_t>(i + 1));
  }
  info.nextFreeRank = static_cast<std::int32_t>(werte.size()) + 1;
  const std::vector<IndexedOccurrence> occurrences = indexedOccurrences(block, info);
  // With the list A, B, C and occurrences holding B, B and X, the first B claims 2 here. The
  // second B finds 2 taken and X is not listed, so the next loop gives them 4 and 5.
  for (const IndexedOccurrence& o : occurrences) {
    const auto listed = info.ranks.find(o.wert);
    if (listed != info.ranks.end()) info.claim(o.occurrence, listed->second);
  }
  for (const IndexedOccurrence& o : occurrences) info.rankOf(o.occurrence, o.wert);
}

// The root index of a re-numbered value: its field's mapped level, read from the index value of
// its deepest indexed container or else from the re-numbered indices; -2 for none.
std::int32_t rootIndexOf(const std::string& name, const std::string& indexWert,
                         const Indices& indices,
                         const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  const IMetaFeld* feld = findMetaFeld(metadata, name);
  // -2 also stands for a field the metadata does not know and for a missing or negative level.
  if (feld == nullptr) return -2;
  const auto* level =
      boost::any_cast<std::int32_t>(&feld->getWert(MetaFeldKeys::KEY_HierarchyLevel4UsbMapping));
  if (level == nullptr || *level < 0) return -2;
  if (!indexWert.empty()) return util::toInt(indexWert, -2);
  // These indices are already re-numbered: level 0 of [2,1] gives 2. A level beyond them makes
  // at() throw.
  return indices.at(static_cast<std::size_t>(*level));
}

}  // namespace

bool IndexInfo::claim(const Indices& occurrence, std::int32_t rank) {
  // The rank is tested first, so a refused claim changes nothing. Callers must pass an occurrence
  // that has no rank yet: emplace would keep the old one and the new rank would be used up.
  if (!usedRanks_.insert(rank).second) return false;
  occurrenceRanks.emplace(occurrence, rank);
  return true;
}

std::int32_t IndexInfo::rankOf(const Indices& occurrence, const std::string& wert) {
  // An occurrence keeps its first rank whatever value is passed later, so all values inside it
  // move together.
  if (const auto known = occurrenceRanks.find(occurrence); known != occurrenceRanks.end()) {
    return known->second;
  }
  if (const auto listed = ranks.find(wert); listed != ranks.end()) {
    if (claim(occurrence, listed->second)) return listed->second;
  }
  while (!claim(occurrence, nextFreeRank)) ++nextFreeRank;
  // Steps past the rank just given, so the next search starts behind it.
  return nextFreeRank++;
}

void buildIndexTable(const IXUDaten& block, const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                     IndexTable& table) {
  const Containers* roots =
      containerList(metadata.getWert(kalvorrules_54_0::MetaDatenartKeys::KEY_ContainerListe));
  if (roots == nullptr) return;
  for (std::size_t i = 0; i < roots->size(); ++i) {
    const IMetaContainer* container = (*roots)[i];
    if (container == nullptr) {
      writeLog(plugin2::iface::kLogError,
               "Unerwarteter Fehler: MetaContainer[" + std::to_string(i) + "] ist NULL.");
      continue;
    }
    addContainerIndexInfo(block, getWertText(*container, MetaContainerKeys::KEY_PfadName), metadata,
                          table);
  }
}

void addContainerIndexInfo(const IXUDaten& block, const std::string& containerPath,
                           const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                           IndexTable& table) {
  // Resolved by path for root and nested containers alike, so a container without a usable path
  // ends here with a log line and its sub-containers are not visited.
  const IMetaContainer* container = findMetaContainer(metadata, containerPath);
  if (container == nullptr) {
    writeLog(plugin2::iface::kLogError,
             "Unerwarteter Fehler: MetaContainer für Kontext " + containerPath + " ist NULL.");
    return;
  }
  const Felder* felder = indexFields(*container);
  // Only the first index field counts. A container without one gets no entry, but its
  // sub-containers are still visited below.
  if (felder != nullptr && !felder->empty() && felder->front() != nullptr &&
      table.count(containerPath) == 0) {
    const IMetaFeld& feld = *felder->front();
    IndexInfo info;
    info.indexFieldPath = getWertText(feld, MetaFeldKeys::KEY_PfadName);
    info.indexFieldDepth = depthOf(info.indexFieldPath);
    info.containerDepth = depthOf(containerPath);
    info.defaultValue = getWertText(feld, MetaFeldKeys::KEY_SValue);
    const std::string feldtyp = getWertText(feld, MetaFeldKeys::KEY_Feldtyp);
    bool usable = true;
    if (feldtyp == kEnumeration) {
      const auto* werte = boost::any_cast<std::vector<std::string>>(
          &feld.getWert(MetaFeldKeys::KEY_EnumerationWerte));
      // An enumeration without a list of values gives no entry, so the occurrences of this
      // container keep their indices.
      usable = werte != nullptr;
      if (usable) rankByEnumeration(block, *werte, info);
    } else {
      rankBySortedValues(block, feldtyp, info);
    }
    if (usable) table.emplace(containerPath, std::move(info));
  }
  const Containers* kinder =
      containerList(container->getWert(MetaContainerKeys::KEY_ContainerListe));
  if (kinder == nullptr) return;
  for (const IMetaContainer* kind : *kinder) {
    if (kind == nullptr) {
      writeLog(plugin2::iface::kLogError,
               "Unerwarteter Fehler: MetaContainer in Kontext " + containerPath + " ist NULL.");
      continue;
    }
    addContainerIndexInfo(block, getWertText(*kind, MetaContainerKeys::KEY_PfadName), metadata,
                          table);
  }
}

void fillIndexDefaults(IXUDaten& block, const IndexTable& table) {
  // Defaults are gathered first and inserted after the loop, so the walk sees just the block's own
  // values. Several values of one occurrence lead to the same identifier, which is entered once.
  IXUDaten::Werte defaults;
  for (const auto& [identifier, wert] : block.getWerte()) {
    for (const std::string& prefix : prefixesOf(identifier.getName())) {
      const auto entry = table.find(prefix);
      if (entry == table.end() || entry->second.defaultValue.empty()) continue;
      IXUIdentifier index = indexIdentifier(entry->second, identifier.getIndizes());
      if (block.getWert(index).empty())
        defaults.emplace(std::move(index), entry->second.defaultValue);
    }
  }
  for (const auto& [identifier, wert] : defaults) block.insertWert(identifier, wert);
}

void renumberForPrint(const IXUDaten& block, IXUDaten::Werte& newWerte, IXURabeDaten& newRabeDaten,
                      IndexTable& table, const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                      IdentifierNames* kept) {
  newRabeDaten = block.getRabeDaten();
  // The references belong to the old identifiers; they are added again below under the new ones.
  newRabeDaten.clearReferenzIds();
  for (const auto& [identifier, wert] : block.getWerte()) {
    const Indices& original = identifier.getIndizes();
    Indices indices = original;
    std::string indexWert;
    // Prefixes come shortest first, so after the loop indexWert belongs to the deepest indexed
    // container, even when it is empty there.
    for (const std::string& prefix : prefixesOf(identifier.getName())) {
      const auto entry = table.find(prefix);
      if (entry == table.end()) continue;
      IndexInfo& info = entry->second;
      // Looked up by the original indices, not by those already changed for an outer container,
      // because block and table still use the old numbering.
      indexWert = block.getWert(indexIdentifier(info, original));
      if (info.containerDepth >= 1 && info.containerDepth <= indices.size()) {
        // Only the container's own position changes: for container depth 2, indices [1,3,1] and
        // rank 1 the result is [1,1,1].
        indices[info.containerDepth - 1] =
            info.rankOf(occurrenceOf(original, info.containerDepth), indexWert);
      }
    }
    const std::int32_t root = rootIndexOf(identifier.getName(), indexWert, indices, metadata);
    const std::optional<IXUIdentifier::SharedName> shared =
        kept != nullptr ? identifier.shared() : std::nullopt;
    IXUIdentifier renumbered =
        !shared ? IXUIdentifier(identifier.getName(), std::move(indices), root)
        : indices == original
            ? IXUIdentifier(*shared, root)
            : IXUIdentifier({shared->name, &kept->indices.emplace_back(std::move(indices))}, root);
    const std::string referenzId = block.getRabeDaten().getWert(identifier);
    // Has to come before the next step, which moves renumbered away.
    if (!referenzId.empty()) newRabeDaten.addWert(renumbered, referenzId);
    newWerte.emplace(std::move(renumbered), wert);
  }
}

void reindexForPrint(IXUDaten& block, const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  IndexTable table;
  buildIndexTable(block, metadata, table);
  // Without an indexed container the root indices are not recomputed either.
  if (table.empty()) return;
  // Runs after the table is built, so defaults are not sorted in among the index values the block
  // brought along; their occurrences get ranks during the re-numbering.
  fillIndexDefaults(block, table);
  IXUDaten::Werte newWerte;
  IXURabeDaten newRabeDaten;
  // The names stay the block's own; only the indices that change are new.
  const auto kept = std::make_shared<IdentifierNames>();
  renumberForPrint(block, newWerte, newRabeDaten, table, metadata, kept.get());
  // The new identifiers point to indices stored in kept, so the block is given a share in it; the
  // local pointer ends with this function.
  block.keepNames(kept);
  block.setWerte(std::move(newWerte));
  block.setRabeDaten(newRabeDaten);
}

}  // namespace vopa::ixu2
