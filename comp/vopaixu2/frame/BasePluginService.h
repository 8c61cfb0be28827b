#pragma once

#include <memory>

#include "host/iface/IHostContext.h"

namespace vopa::ixu2 {

// The base of the four services: implements the host interface's context getters over the
// context handed to the getter, which the service owns and deletes with itself.
template <class HostInterface>
class BasePluginService : public HostInterface {
 public:
  explicit BasePluginService(plugin2::iface::IHostContext* context) : context_(context) {}
  BasePluginService(const BasePluginService&) = delete;
  BasePluginService& operator=(const BasePluginService&) = delete;

  const plugin2::iface::IHostContext* getContext() const override { return context_.get(); }
  plugin2::iface::IHostContext* getContext() override { return context_.get(); }

 private:
  std::unique_ptr<plugin2::iface::IHostContext> context_;
};

}  // namespace vopa::ixu2
