#include "lindmoor/ValidationStep.h"

#include "comp/vopaixu2/pipeline/StepTypeName.h"
#include "comp/vopaixu2/validation/IxuValidator.h"

namespace vopa::lindmoor {
namespace {

// IxuValidator in the place of a block step: it takes host context and definitions one by one.
class IxuValidatorStep final : public ixu2::INutzdatenProcessingStep {
 public:
  explicit IxuValidatorStep(kalvorrules_54_0::IXRValidator& validator) : validator_(validator) {}

  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, ixu2::IXUDaten& block,
                                 const ixu2::ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override {
    return validator_.run(flags, block, context.getContext(), context.getDefdaten(), results);
  }
  // Counts as the validation step it stands for.
  int countStepsOfType(const std::string& typeName) const override {
    return ixu2::stepTypeName(typeid(ixu2::IxuValidator)) == typeName ? 1 : 0;
  }

 private:
  ixu2::IxuValidator validator_;
};

}  // namespace

std::unique_ptr<ixu2::INutzdatenProcessingStep> createValidationStep(
    kalvorrules_54_0::IXRValidator& validator) {
  return std::make_unique<IxuValidatorStep>(validator);
}

}  // namespace vopa::lindmoor
