/*
 * Looks up each delivered field name in the metadata and refuses the block if one is marked as
 * inserted. Answers are remembered in two layers: marks_ maps a name to its answer, and previous_
 * holds the last block's names by position with pointers into marks_. run tries the position first
 * and falls back to markOf, which asks the metadata only for names not seen before.
 */
#include "comp/vopaixu2/pipeline/CheckEingefuegtKennzeichen.h"

#include <stdexcept>
#include <string>

#include "comp/vopaixu2/data/MetaLookup.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

CheckEingefuegtKennzeichen::Known& CheckEingefuegtKennzeichen::markOf(const std::string& name) {
  if (const auto known = marks_.find(std::string_view(name)); known != marks_.end()) {
    return known->second;
  }
  Mark mark = Mark::kUnknown;
  if (const kalvorrules_54_0::IMetaFeld* feld = findMetaFeld(metadata_, name)) {
    const std::string text =
        getWertText(*feld, kalvorrules_54_0::MetaFeldKeys::KEY_EingefuegtKennzeichen);
    // A field without this mark, or with a text other than "J" and "P", is free.
    mark = text == "J" || text == "P" ? Mark::kInserted : Mark::kFree;
  }
  // The reference stays valid when the table grows, since an unordered_map does not move its
  // elements on rehashing; previous_ relies on that for its pointers. The key is a view of the
  // block's name, not a copy.
  return marks_.emplace(std::string_view(name), Known{mark}).first->second;
}

ResultCode CheckEingefuegtKennzeichen::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                           IXUDaten& block, const ProcessingContext& /*context*/,
                                           plugin2::iface::IResultList& /*results*/) {
  bool found = false;
  std::size_t position = 0;
  for (auto it = block.createIterator(); it->hasNext(); it->next(), ++position) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(plugin2::iface::kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    const std::string& name = identifier->getName();
    Known* known = nullptr;
    // The address test comes first and saves the text comparison when names are shared. If the
    // last block had A, B, C and this one has A, C, then C is compared with B, misses and goes
    // through markOf.
    if (position < previous_.size() &&
        (previous_[position].first == &name || *previous_[position].first == name)) {
      known = previous_[position].second;
    } else {
      try {
        known = &markOf(name);
      } catch (const std::runtime_error& e) {
        writeLog(plugin2::iface::kLogError,
                 "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu " + quoted(name) +
                     " : " + e.what());
        return kVopaGlobalInternerFehler;
      }
    }
    // The names of this block, which outlives the step's next run.
    if (position < previous_.size()) {
      previous_[position] = {&name, known};
    } else {
      previous_.emplace_back(&name, known);
    }
    // An unknown field only causes a warning and does not change the result.
    if (known->mark == Mark::kUnknown) {
      writeLog(plugin2::iface::kLogWarning,
               "Unbekanntes Feld " + quoted(name) +
                   " - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht "
                   "korrekt aufgebaut.");
    } else if (known->mark == Mark::kInserted) {
      writeLog(plugin2::iface::kLogError, "Nutzdaten enthalten das Feld " + quoted(name) +
                                              " mit dem Eingefuegt-Kennzeichen " + quoted("J") +
                                              " oder " + quoted("P"));
      // The walk goes on, so that all marked fields of the block get logged.
      found = true;
    }
  }
  // Drops the entries left over from a longer block before; after A, B, C and then A, C two
  // remain.
  previous_.resize(position);
  return found ? kVopaIoReaderUnerwarteteElemente : kVopaOk;
}

}  // namespace vopa::ixu2
