#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"

namespace vopa::ixu2 {

// The block's attachments part, when it gives a version, has the required one.
class CheckAnhaengeVersion final : public INutzdatenProcessingStep {
 public:
  explicit CheckAnhaengeVersion(std::string required) : required_(std::move(required)) {}

  // kVopaIoReaderSchemaValidierungsfehler with a level-4 line for another version, else 0.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::string required_;
};

}  // namespace vopa::ixu2
