#pragma once

#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// The Nutzdatentickets of a transfer are unique, and usable in file names wherever they become
// part of one: with several blocks, or when the PDFs are named after the tickets.
class CheckNutzdatenTickets final : public IProcessingStep {
 public:
  // kVopaGlobalIllegalState for a foreign block list, kVopaGlobalInternerFehler for none,
  // kVopaGlobalNutzdatenticketsNichtEindeutig for a ticket seen before, kVopaIoReaderFormaleFehler
  // for a ticket not usable in a file name, else 0.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;
};

}  // namespace vopa::ixu2
