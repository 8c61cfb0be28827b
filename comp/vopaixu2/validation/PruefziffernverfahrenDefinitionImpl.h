/*
 * Passes a check-digit procedure, its name, factors and summands, on to the rule library from one
 * private copy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/IDefdaten.h"
#include "kalvorrules/base/IPruefziffernverfahrenDefinition.h"

namespace vopa::ixu2 {

// The runtime's view of one check-digit procedure: a copy of the host's record.
class PruefziffernverfahrenDefinitionImpl final
    : public kalvorrules_54_0::IPruefziffernverfahrenDefinition {
 public:
  PruefziffernverfahrenDefinitionImpl() = default;
  // Taken by value and then moved, so a caller handing over a temporary pays for no copy of the
  // vectors.
  explicit PruefziffernverfahrenDefinitionImpl(plugin2::iface::PruefziffernVerfahren verfahren)
      : verfahren_(std::move(verfahren)) {}

  // These references point into verfahren_ and are valid only as long as this object.
  const std::string& getBezeichnung() const override { return verfahren_.bezeichnung; }
  const std::vector<std::int32_t>& getFaktoren() const override { return verfahren_.faktoren; }
  const std::vector<std::int32_t>& getSummanden() const override { return verfahren_.summanden; }

 private:
  plugin2::iface::PruefziffernVerfahren verfahren_;
};

}  // namespace vopa::ixu2
