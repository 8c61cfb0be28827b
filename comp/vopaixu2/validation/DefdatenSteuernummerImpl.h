#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "comp/vopaixu2/validation/FormatierungImpl.h"
#include "comp/vopaixu2/validation/PruefziffernverfahrenDefinitionImpl.h"
#include "host/iface/IDefdaten.h"
#include "kalvorrules/base/IDefdatenSteuernummer.h"

namespace vopa::ixu2 {

// Hands the host's tax-number definitions to the rules runtime for one validation run. Answers
// by reference are copies held here until the next call of the same operation.
class DefdatenSteuernummerImpl final : public kalvorrules_54_0::IDefdatenSteuernummer {
 public:
  // The definitions are the host's and must outlive the adapter.
  explicit DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten& defdaten);
  DefdatenSteuernummerImpl(const DefdatenSteuernummerImpl&) = delete;
  DefdatenSteuernummerImpl& operator=(const DefdatenSteuernummerImpl&) = delete;

  const kalvorrules_54_0::IFormatierung& getFormatierung(std::int32_t bundesland) const override;
  bool isValidBufaNr(std::int32_t bufaNr) const override;
  const kalvorrules_54_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
      std::int32_t bundesland, std::int32_t bufaNr, std::int32_t bezirk) const override;
  std::string getLandeskuerzel(std::int32_t bundesland) const override;
  const std::vector<kalvorrules_54_0::Negativmuster>& getNegativmuster(
      std::int32_t bundesland) const override;
  bool isValidLandeskuerzel(const std::string& kuerzel) const override;
  bool checkBufaNr(std::int32_t finanzamtNr, std::int32_t option) const override;

 private:
  const plugin2::iface::IDefdaten& defdaten_;
  mutable std::vector<kalvorrules_54_0::Negativmuster> negativmuster_;
  mutable FormatierungImpl formatierung_;
  mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace vopa::ixu2
