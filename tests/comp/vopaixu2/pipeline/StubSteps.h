#pragma once

#include <map>
#include <string>
#include <vector>

#include "comp/vopaixu2/pipeline/INutzdatenProcessingStep.h"
#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2::testing {

// A whole-transfer step that answers a fixed code and notes its runs under its name.
class StubStep final : public IProcessingStep {
 public:
  StubStep(std::string name, plugin2::iface::ResultCode code, std::vector<std::string>& runs)
      : name_(std::move(name)), code_(code), runs_(runs) {}
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer&, const ProcessingContext&,
                                 plugin2::iface::IResultList&) override {
    runs_.push_back(name_);
    return code_;
  }

 private:
  std::string name_;
  plugin2::iface::ResultCode code_;
  std::vector<std::string>& runs_;
};

// A block step that answers the code given for the block's ticket (0 for others) and notes
// name and ticket of each run.
class StubBlockStep final : public INutzdatenProcessingStep {
 public:
  StubBlockStep(std::string name, std::map<std::string, plugin2::iface::ResultCode> codes,
                std::vector<std::string>& runs)
      : name_(std::move(name)), codes_(std::move(codes)), runs_(runs) {}
  plugin2::iface::ResultCode run(const plugin2::iface::IRequestFlags&, IXUDaten& block,
                                 const ProcessingContext&, plugin2::iface::IResultList&) override {
    runs_.push_back(name_ + ":" + block.getNutzdatenTicket());
    const auto it = codes_.find(block.getNutzdatenTicket());
    return it == codes_.end() ? 0 : it->second;
  }

 private:
  std::string name_;
  std::map<std::string, plugin2::iface::ResultCode> codes_;
  std::vector<std::string>& runs_;
};

}  // namespace vopa::ixu2::testing
