#include "comp/vopaixu2/pipeline/AnreichernAnhaengeDateigroesse.h"

#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "util/Conversion.h"

namespace vopa::ixu2 {
namespace {

bool isBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::uint64_t computeBase64DecodedSize(std::string_view text) {
  std::uint64_t count = 0;
  for (const char c : text) {
    if (isBase64Char(c)) ++count;
  }
  return count * 3 / 4;
}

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
  // Stored after the walk: the block must not change under its iterator.
  std::vector<std::pair<IXUIdentifier, std::string>> groessen;
  for (auto it = block.createIterator(); it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(plugin2::iface::kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    if (prefix_.empty() || identifier->getName() != inhalt) continue;
    const std::uint64_t size = computeBase64DecodedSize(block.getWert(*identifier));
    groessen.emplace_back(IXUIdentifier(prefix_ + "Dateigroesse", identifier->getIndizes(),
                                        identifier->getRootIndex()),
                          util::toString(static_cast<unsigned long long>(size)));
  }
  for (auto& [identifier, size] : groessen) block.addWert(identifier, std::move(size));
  return kVopaOk;
}

}  // namespace vopa::ixu2
