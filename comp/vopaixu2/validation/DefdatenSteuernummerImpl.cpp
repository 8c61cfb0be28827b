#include "comp/vopaixu2/validation/DefdatenSteuernummerImpl.h"

namespace vopa::ixu2 {

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten& defdaten)
    : defdaten_(defdaten) {}

const kalvorrules_54_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(
    std::int32_t bundesland) const {
  formatierung_ = FormatierungImpl(defdaten_.getFormatierung(bundesland));
  return formatierung_;
}

bool DefdatenSteuernummerImpl::isValidBufaNr(std::int32_t bufaNr) const {
  return defdaten_.isValidBufaNr(bufaNr);
}

const kalvorrules_54_0::IPruefziffernverfahrenDefinition&
DefdatenSteuernummerImpl::getPruefziffernverfahren(std::int32_t bundesland, std::int32_t bufaNr,
                                                   std::int32_t bezirk) const {
  verfahren_ = PruefziffernverfahrenDefinitionImpl(
      defdaten_.getPruefziffernverfahren(bundesland, bufaNr, bezirk));
  return verfahren_;
}

std::string DefdatenSteuernummerImpl::getLandeskuerzel(std::int32_t bundesland) const {
  return defdaten_.getLandeskuerzel(bundesland);
}

const std::vector<kalvorrules_54_0::Negativmuster>& DefdatenSteuernummerImpl::getNegativmuster(
    std::int32_t bundesland) const {
  std::vector<kalvorrules_54_0::Negativmuster> muster;
  for (auto& eintrag : defdaten_.getNegativmuster(bundesland)) {
    muster.push_back({std::move(eintrag.muster)});
  }
  negativmuster_ = std::move(muster);
  return negativmuster_;
}

bool DefdatenSteuernummerImpl::isValidLandeskuerzel(const std::string& kuerzel) const {
  return defdaten_.isValidLandeskuerzel(kuerzel);
}

bool DefdatenSteuernummerImpl::checkBufaNr(std::int32_t finanzamtNr, std::int32_t option) const {
  return defdaten_.checkBufaNr(finanzamtNr, option);
}

}  // namespace vopa::ixu2
