/*
 * Looks up a field's path in the dataset metadata and builds the identifier of the field's first
 * occurrence from it. createFeldIdentifier relies on getPfadName for the path and derives the
 * index list from that text alone, so a failed lookup passes through it unchanged.
 */
#include "comp/vopaixu2/data/FeldIdentifier.h"

#include <algorithm>
#include <boost/any.hpp>
#include <stdexcept>
#include <vector>

#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string getPfadName(const std::string& feldName,
                        const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  using kalvorrules_54_0::MetaDatenartKeys;
  using kalvorrules_54_0::MetaFeldKeys;
  try {
    const boost::any answer =
        metadata.getWertParams(MetaDatenartKeys::KEY_MetaFeld, {boost::any(feldName)});
    const auto* feld = boost::any_cast<const kalvorrules_54_0::IMetaFeld*>(answer);
    // Thrown inside the try, so the runtime_error handler below catches this too and puts its own
    // sentence in front. What the bad_any_cast handler throws is not caught again, as handlers of
    // one try do not cover each other.
    if (feld == nullptr) {
      throw std::runtime_error("Meta-Informationen zum Feld " + quoted(feldName) +
                               " koennen nicht geladen werden");
    }
    return boost::any_cast<const std::string&>(feld->getWert(MetaFeldKeys::KEY_PfadName));
  } catch (const boost::bad_any_cast& e) {
    throw std::runtime_error("Meta-Informationen zum Feld " + quoted(feldName) +
                             " liegen nicht im richtigen Format vor: " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " +
                             quoted(feldName) + " vor: " + e.what());
  }
}

IXUIdentifier createFeldIdentifier(const std::string& feldName,
                                   const kalvorrules_54_0::IMetaDatenartVZApp& metadata) {
  std::string pfad = getPfadName(feldName, metadata);
  // One index per slash: "/A/B" has two and gets {1, 1}. Counted before pfad is moved from.
  const auto levels = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
  return IXUIdentifier(std::move(pfad), std::vector<int>(levels, 1));
}

}  // namespace vopa::ixu2
