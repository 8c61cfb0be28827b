/*
 * Walks a block once, computes a size for each attachment content found under the prefix, and adds
 * the sizes to the block after the walk. A null identifier ends the step before anything is
 * stored, so a failed run leaves the block without new sizes.
 */
#include "comp/vopaixu2/pipeline/AnreichernAnhaengeDateigroesse.h"

#include <utility>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/print/FreeOperations.h"
#include "host/iface/ILogger.h"
#include "util/Conversion.h"

namespace vopa::ixu2 {

AnreichernAnhaengeDateigroesse::AnreichernAnhaengeDateigroesse(
    const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
    : AnreichernAnhaengeDateigroesse(metadata, "/Anhaenge/Anhaenge/Anhang/") {}

AnreichernAnhaengeDateigroesse::AnreichernAnhaengeDateigroesse(
    const kalvorrules_54_0::IMetaDatenartVZApp& metadata, std::string prefix)
    : metadata_(metadata), prefix_(std::move(prefix)) {}

ResultCode AnreichernAnhaengeDateigroesse::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                               IXUDaten& block,
                                               const ProcessingContext& /*context*/,
                                               plugin2::iface::IResultList& /*results*/) {
  const std::string inhalt = prefix_ + "Dateiinhalt";
  // Stored after the walk, in one go: the block must not change under its iterator, and there
  // may be thousands of attachments.
  IXUDaten::Werte::sequence_type groessen;
  for (auto it = block.createIterator(); it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(plugin2::iface::kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    // With an empty prefix every value is skipped, but the walk still runs and still reports a
    // null identifier.
    if (prefix_.empty() || identifier->getName() != inhalt) continue;
    const std::string inhaltWert = block.getWert(*identifier);
    const std::uint64_t size = base64DecodedLength(inhaltWert.data(), inhaltWert.size());
    // The size takes over the indices and the root index of its content, so that each lands beside
    // its own attachment: the content of the third attachment gives the size of the third.
    groessen.emplace_back(IXUIdentifier(prefix_ + "Dateigroesse", identifier->getIndizes(),
                                        identifier->getRootIndex()),
                          util::toString(static_cast<unsigned long long>(size)));
  }
  // Also reached with an empty sequence when the block has no attachments.
  block.addWerte(std::move(groessen));
  return kVopaOk;
}

}  // namespace vopa::ixu2
