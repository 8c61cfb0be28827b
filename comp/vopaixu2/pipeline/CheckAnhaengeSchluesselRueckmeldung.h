#pragma once

#include <memory>
#include <string>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IPublicKeyChecker.h"

namespace vopa::ixu2 {

// A new public-key checker of the host (factory id 6) for the context; null when the host
// offers none.
std::unique_ptr<plugin2::iface::IPublicKeyChecker> createPublicKeyChecker(
    plugin2::iface::IHostContext* context);

// 0 for an empty value; else the host's answer on the base64-decoded value, with a level-4 line
// when it is not 0; kVopaGlobalOeffentlicherSchluesselUngueltig when the value is not base64,
// kVopaGlobalInternerFehler when the host has no checker. pfad names the element in the lines.
plugin2::iface::ResultCode checkPublicKeyElement(const std::string& wert, const std::string& pfad,
                                                 plugin2::iface::IHostContext* context);

// The public key for the answer, when the block gives one, is valid base64 and accepted by the
// host.
class CheckAnhaengeSchluesselRueckmeldung final : public INutzdatenProcessingStep {
 public:
  // checkPublicKeyElement of the block's first SchluesselRueckmeldung; kVopaGlobalInternerFehler
  // for a broken iterator.
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
