#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// Sets each attachment's Dateigroesse from its base64 Dateiinhalt.
class AnreichernAnhaengeDateigroesse final : public INutzdatenProcessingStep {
 public:
  // The attachments of the Nutzdaten, "/Anhaenge/Anhaenge/Anhang/".
  explicit AnreichernAnhaengeDateigroesse(const kalvorrules_54_0::IMetaDatenartVZApp& metadata);
  // Attachments below another path prefix; an empty prefix sets nothing.
  AnreichernAnhaengeDateigroesse(const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                                 std::string prefix);

  // 0 after storing prefix + "Dateigroesse" beside every prefix + "Dateiinhalt" of the block,
  // replacing a value given; kVopaGlobalInternerFehler for a broken iterator.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
  std::string prefix_;
};

}  // namespace vopa::ixu2
