#include "host/sim/HostEnvironment.h"

#include "host/iface/FactoryFunc.h"

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

HostEnvironment::HostEnvironment() = default;
HostEnvironment::~HostEnvironment() = default;

void HostEnvironment::setOffered(std::int32_t factoryId, bool offered) {
  switch (factoryId) {
    case iface::kFactorySettings:
      settingsOffered_ = offered;
      break;
    case iface::kFactoryFileSystem:
      fileSystemOffered_ = offered;
      break;
    case iface::kFactoryProgressSink:
      progressOffered_ = offered;
      break;
    case iface::kFactoryPublicKeyChecker:
      publicKeyCheckerOffered_ = offered;
      break;
    default:
      break;
  }
}

void HostEnvironment::noteNamedFile(const std::string& path) {
  const std::lock_guard lock(namedFileGuard_);
  lastNamedFile_ = path;
}

std::string HostEnvironment::lastNamedFile() const {
  const std::lock_guard lock(namedFileGuard_);
  return lastNamedFile_;
}

bool HostEnvironment::isOffered(std::int32_t factoryId) const {
  switch (factoryId) {
    case iface::kFactorySettings:
      return settingsOffered_;
    case iface::kFactoryFileSystem:
      return fileSystemOffered_;
    case iface::kFactoryProgressSink:
      return progressOffered_;
    case iface::kFactoryPublicKeyChecker:
      return publicKeyCheckerOffered_;
    default:
      return false;
  }
}

std::unique_ptr<iface::IHostContext> HostEnvironment::createContext() {
  return std::make_unique<HostContext>(*this);
}

HostContext::HostContext(HostEnvironment& environment) : environment_(environment) {}

HostContext::~HostContext() = default;

}  // namespace vopa::hostsim
