#pragma once

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// No field that the metadata marks as inserted ("J" or "P") may be delivered.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
 public:
  // The metadata is borrowed and must outlive the step.
  explicit CheckEingefuegtKennzeichen(const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
      : metadata_(metadata) {}

  // kVopaIoReaderUnerwarteteElemente after logging every marked field of the block,
  // kVopaGlobalInternerFehler for a broken iterator or metadata, else 0.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
};

}  // namespace vopa::ixu2
