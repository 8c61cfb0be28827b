#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/pipeline/IOrdnungsbegriff.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::lindmoor {

// A block without tax number registers a new case; its Ordnungsbegriff is the Finanzamt, or the
// TestFA when no Finanzamt is given.
class LindmoorOrdnungsmerkmal final : public ixu2::IOrdnungsbegriff {
 public:
  // The first occurrences of "Finanzamt", "TestFA" and the dataset's tax-number field
  // ("Steuernummer", else "StNr"); throws std::runtime_error for a field the metadata lacks.
  explicit LindmoorOrdnungsmerkmal(const kalvorrules_54_0::IMetaDatenartVZApp& metadata);

  std::string computeOrdnungsbegriff(const plugin2::iface::IRequestFlags& flags,
                                     const ixu2::IXUDaten& block,
                                     const ixu2::ProcessingContext& context) const override;

 private:
  ixu2::IXUIdentifier finanzamt_;
  ixu2::IXUIdentifier testFa_;
  ixu2::IXUIdentifier steuernummer_;
};

}  // namespace vopa::lindmoor
