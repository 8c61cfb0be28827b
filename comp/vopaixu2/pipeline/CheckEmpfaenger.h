#pragma once

#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "host/iface/IDefdaten.h"

namespace vopa::ixu2 {

// The Empfaenger of the block's header fits the dataset's receiver kind: "C" (id "L", "CS"),
// "O" (id "L", "OP"), "F" (id "F", a tax-office number the host knows), "L" (id "L", a
// Landeskuerzel the host knows), "X" (not checked).
class CheckEmpfaenger final : public INutzdatenProcessingStep {
 public:
  // kind: the dataset's getValidReceiver.
  explicit CheckEmpfaenger(char kind) : kind_(1, kind) {}

  // The receiver test on the trimmed Empfaenger value and id of the block.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
  // 0, or kVopaGlobalNutzdatenheaderEmpfaengerNichtKorrekt, kVopaGlobalBufaNrUnbekannt or
  // kVopaGlobalEwazLandeskuerzelUnbekannt with a level-4 line; the id is tested first.
  virtual plugin2::iface::ResultCode checkEmpfaenger(
      const std::string& empfaenger, const std::string& empfaengerId,
      const plugin2::iface::IDefdaten& defdaten) const;

 private:
  std::string kind_;
};

}  // namespace vopa::ixu2
