#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "host/iface/IHostContext.h"
#include "host/iface/IPluginRegistrar.h"
#include "host/iface/PluginExports.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// A plug-in that cannot be loaded, or lacks an export; the message says which.
class LINDMOOR_HOSTSIM_API PluginLoadError final : public std::runtime_error {
 public:
  explicit PluginLoadError(const std::string& message);
  ~PluginLoadError() override;
};

// A plug-in library opened with dlopen. Every service made through it must be destroyed before
// the library: their code lives in it.
class LINDMOOR_HOSTSIM_API PluginLibrary final {
 public:
  // Opens the library (a path, or a name for the loader's search); throws PluginLoadError.
  explicit PluginLibrary(const std::string& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  const std::string& path() const { return path_; }

  // The export of that name, or null.
  void* findSymbol(const std::string& name) const;

  // vopa_plugin2_initialize; throws PluginLoadError when the export is missing.
  bool initialize(vopa::plugin2::iface::IPluginRegistrar& registrar) const;
  // vopa_plugin_get_types over an empty list.
  vopa::plugin2::iface::PluginTypeList getTypes() const;
  // vopa_plugin_get_ixu_labels; null when the plug-in answers null.
  const char* getIxuLabels() const;

  // Calls the getter of that export name with a context, which the service takes over. Null
  // when the plug-in answers no service; throws PluginLoadError when the export is missing.
  template <class Service>
  std::unique_ptr<Service> createService(
      const std::string& getterName,
      std::unique_ptr<vopa::plugin2::iface::IHostContext> context) const {
    using Getter = Service* (*)(vopa::plugin2::iface::IHostContext*);
    auto getter = reinterpret_cast<Getter>(requireSymbol(getterName));
    return std::unique_ptr<Service>(getter(context.release()));
  }

 private:
  void* requireSymbol(const std::string& name) const;

  std::string path_;
  void* handle_ = nullptr;
};

}  // namespace vopa::hostsim
