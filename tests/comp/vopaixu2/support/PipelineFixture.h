#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/services/ProcessingContext.h"
#include "host/iface/INutzdaten.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2::testing {

// A block list the plug-in did not read.
class ForeignNutzdaten final : public plugin2::iface::INutzdaten {
 public:
  void dump() const override {}
};

// What a pipeline step runs against: a transfer with the plug-in's block list, the stand-in
// host's context, tax-number definitions and result list, and the captured log.
struct PipelineFixture {
  hostsim::HostEnvironment environment;
  std::unique_ptr<plugin2::iface::IHostContext> hostContext = environment.createContext();
  hostsim::SteuernummerDefinitionen defdaten;
  ProcessingContext context{hostContext.get(), defdaten};
  hostsim::ResultList results;
  hostsim::Transfer transfer{"<Kalvor/>"};
  CapturedLog log;

  hostsim::RequestFlags& flags() { return transfer.getRequestFlags(); }

  // The transfer's block list, made empty on first use.
  IXUNutzdatenListe& blocks() {
    if (blocks_ == nullptr) {
      auto list = std::make_unique<IXUNutzdatenListe>();
      blocks_ = list.get();
      transfer.setNutzdaten(std::move(list));
    }
    return *blocks_;
  }

  // Appends a block with the ticket.
  IXUDaten& addBlock(const std::string& ticket) {
    auto block = std::make_unique<IXUDaten>("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[" +
                                            std::to_string(blocks().size() + 1) + "]");
    block->setNutzdatenTicket(ticket);
    IXUDaten& result = *block;
    blocks().append(std::move(block));
    return result;
  }

  void addBlocks(const std::vector<std::string>& tickets) {
    for (const auto& ticket : tickets) addBlock(ticket);
  }

  void useForeignBlockList() {
    blocks_ = nullptr;
    transfer.setNutzdaten(std::make_unique<ForeignNutzdaten>());
  }

 private:
  IXUNutzdatenListe* blocks_ = nullptr;
};

}  // namespace vopa::ixu2::testing
