#pragma once

#include <cstdint>

#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// No more blocks than the dataset's "allowMultipleData" permits.
class CheckMaxNumSammeldaten final : public IProcessingStep {
 public:
  // maximum: the dataset's getAllowMultipleData.
  explicit CheckMaxNumSammeldaten(std::uint64_t maximum) : maximum_(maximum) {}

  // 610001017 for a foreign block list, 610001032 for none, 610301110 (maximum 1) or 610301115
  // for too many, else 0.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::uint64_t maximum_;
};

}  // namespace vopa::ixu2
