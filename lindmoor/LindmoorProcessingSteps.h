#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "comp/vopaixu2/pipeline/IProcessingStep.h"
#include "comp/vopaixu2/pipeline/ProcessingSteps.h"
#include "comp/vopaixu2/services/DataProcessingInfo.h"
#include "host/iface/IRequestFlags.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::lindmoor {

// The plug-in's processing pipeline "Lindmoor-Verarbeitung": the transfer checks, the loop over
// the blocks with their checks, enrichments and validation, and the receiver enrichment.
class LindmoorProcessingSteps final : public ixu2::IProcessingStep {
 public:
  // The pipeline of the data-processing service: the limit it passes, the
  // receiver kind and block maximum of its info (a maximum that is no number throws
  // boost::bad_lexical_cast) and the validation by the dataset's validator. Borrows validator.
  LindmoorProcessingSteps(kalvorrules_54_0::IXRValidator& validator,
                          const plugin2::iface::IRequestFlags& flags, std::uint64_t limit,
                          const ixu2::DataProcessingInfo& info);

  // The pipeline over the values the processing information gives, with the given validation
  // step. Throws std::runtime_error when the validator has no metadata or the metadata lacks a
  // field the steps need; the steps made so far are destroyed.
  LindmoorProcessingSteps(kalvorrules_54_0::IXRValidator& validator,
                          const plugin2::iface::IRequestFlags& flags, std::uint64_t limit,
                          std::uint64_t allowMultipleData, char validReceiver,
                          std::unique_ptr<ixu2::INutzdatenProcessingStep> validationStep);

  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ixu2::ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override {
    return steps_.run(transfer, context, results);
  }
  int countStepsOfType(const std::string& typeName) const override {
    return steps_.countStepsOfType(typeName);
  }

 private:
  ixu2::ProcessingSteps steps_;
};

}  // namespace vopa::lindmoor
