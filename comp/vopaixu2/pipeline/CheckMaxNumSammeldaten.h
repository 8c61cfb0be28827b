#pragma once

#include <cstdint>

#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// No more blocks than the dataset's "allowMultipleData" permits.
class CheckMaxNumSammeldaten final : public IProcessingStep {
 public:
  // maximum: the dataset's getAllowMultipleData.
  explicit CheckMaxNumSammeldaten(std::uint64_t maximum) : maximum_(maximum) {}

  // kVopaGlobalIllegalState for a foreign block list, kVopaGlobalInternerFehler for none,
  // kVopaIoReaderMehrfacheNutzdatenblockElemente (maximum 1) or
  // kVopaIoReaderZuVieleNutzdatenblockElemente for too many, else 0.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::uint64_t maximum_;
};

}  // namespace vopa::ixu2
