#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/IDefdaten.h"
#include "host/sim/HostSimApi.h"
#include "host/sim/SteuernummerLaender.h"

namespace vopa::hostsim {

// The host's tax-number definitions over a table of states (by default the embedded sixteen).
// A Bundesland number belongs to the state whose 13-digit prefix it begins with.
class LINDMOOR_HOSTSIM_API SteuernummerDefinitionen final : public vopa::plugin2::iface::IDefdaten {
 public:
  SteuernummerDefinitionen();
  explicit SteuernummerDefinitionen(std::vector<LandDefinition> laender);
  ~SteuernummerDefinitionen() override;

  vopa::plugin2::iface::SteuernummerFormat getFormatierung(
      std::int32_t bundeslandNr) const override;
  bool isValidBufaNr(std::int32_t bufaNr) const override;
  // A state with two procedure rows (Berlin) answers the first row for districts 1 to 29 and
  // the second for the others. The interface names one procedure per state, tax office and
  // district and never sees the check digit, so "either row" cannot be said; the district is
  // the finest choice it offers, and the usual rule for Berlin's rows goes by it.
  vopa::plugin2::iface::PruefziffernVerfahren getPruefziffernverfahren(
      std::int32_t bundeslandNr, std::int32_t bufaNr, std::int32_t bezirk) const override;
  std::string getLandeskuerzel(std::int32_t bundeslandNr) const override;
  // The table holds no negative patterns.
  std::vector<vopa::plugin2::iface::Negativmuster> getNegativmuster(
      std::int32_t bundeslandNr) const override;
  bool isValidLandeskuerzel(const std::string& kuerzel) const override;
  // Admits the tax offices of the table, whatever the option.
  bool checkBufaNr(std::int32_t bufaNr, std::int32_t option) const override;
  std::int32_t getLand(std::int32_t bundeslandNr) const override;
  std::string getLandCode(std::int32_t land) const override;

  const std::vector<LandDefinition>& laender() const { return laender_; }

 private:
  // The state of a Bundesland number, or null.
  const LandDefinition* findByBundeslandNr(std::int32_t bundeslandNr) const;
  const LandDefinition& requireByBundeslandNr(std::int32_t bundeslandNr) const;

  std::vector<LandDefinition> laender_;
};

}  // namespace vopa::hostsim
