#include "host/sim/HostFactories.h"

#include <atomic>

#include "host/iface/FactoryFunc.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/HostLogger.h"
#include "host/sim/PosixFileSystem.h"
#include "host/sim/ProgressSink.h"
#include "host/sim/PublicKeyChecker.h"

namespace vopa::hostsim {
namespace {

namespace iface = vopa::plugin2::iface;

// Ids 1 to 8; one flag each.
std::atomic<bool> offeredFactories[9] = {false, true, false, true, true, false, true, false, true};

// The environment of a context this host made; null for a foreign or missing context, or when
// the environment withholds the service.
HostEnvironment* offeringEnvironment(iface::IHostContext* context, std::int32_t factoryId) {
  auto* hostContext = dynamic_cast<HostContext*>(context);
  if (hostContext == nullptr || !hostContext->environment().isOffered(factoryId)) return nullptr;
  return &hostContext->environment();
}

iface::ISettings* createSettings(iface::IHostContext* context) {
  HostEnvironment* environment = offeringEnvironment(context, iface::kFactorySettings);
  return environment == nullptr ? nullptr : &environment->settings();
}

iface::IFileSystem* createFileSystem(iface::IHostContext* context) {
  HostEnvironment* environment = offeringEnvironment(context, iface::kFactoryFileSystem);
  return environment == nullptr ? nullptr : new PosixFileSystem(environment);
}

iface::IProgressSink* createProgressSink(iface::IHostContext* context) {
  HostEnvironment* environment = offeringEnvironment(context, iface::kFactoryProgressSink);
  return environment == nullptr ? nullptr : new ProgressSink(environment->progressReports());
}

iface::IPublicKeyChecker* createPublicKeyChecker(iface::IHostContext* context) {
  if (offeringEnvironment(context, iface::kFactoryPublicKeyChecker) == nullptr) return nullptr;
  return new PublicKeyChecker();
}

iface::ILogger* getLogger() {
  HostLogger& logger = HostLogger::instance();
  return logger.isOffered() ? &logger : nullptr;
}

bool isKnownId(std::int32_t id) {
  return id == iface::kFactorySettings || id == iface::kFactoryFileSystem ||
         id == iface::kFactoryProgressSink || id == iface::kFactoryPublicKeyChecker ||
         id == iface::kFactoryLogger;
}

}  // namespace

void setFactoryOffered(std::int32_t factoryId, bool offered) {
  if (isKnownId(factoryId)) offeredFactories[factoryId] = offered;
}

}  // namespace vopa::hostsim

namespace vopa::plugin2::iface {

FactoryFunc getFactoryFuncById(std::int32_t id) {
  using namespace vopa::hostsim;
  if (!isKnownId(id) || !offeredFactories[id]) return nullptr;
  switch (id) {
    case kFactorySettings:
      return reinterpret_cast<FactoryFunc>(&createSettings);
    case kFactoryFileSystem:
      return reinterpret_cast<FactoryFunc>(&createFileSystem);
    case kFactoryProgressSink:
      return reinterpret_cast<FactoryFunc>(&createProgressSink);
    case kFactoryPublicKeyChecker:
      return reinterpret_cast<FactoryFunc>(&createPublicKeyChecker);
    case kFactoryLogger:
      return reinterpret_cast<FactoryFunc>(&getLogger);
    default:
      return nullptr;
  }
}

}  // namespace vopa::plugin2::iface
