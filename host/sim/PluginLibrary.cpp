#include "host/sim/PluginLibrary.h"

#include <dlfcn.h>

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

PluginLoadError::PluginLoadError(const std::string& message) : std::runtime_error(message) {}
PluginLoadError::~PluginLoadError() = default;

PluginLibrary::PluginLibrary(const std::string& path) : path_(path) {
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = ::dlerror();
    throw PluginLoadError("cannot load plug-in '" + path +
                          "': " + (reason != nullptr ? reason : "unknown reason"));
  }
}

PluginLibrary::~PluginLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* PluginLibrary::findSymbol(const std::string& name) const {
  return ::dlsym(handle_, name.c_str());
}

void* PluginLibrary::requireSymbol(const std::string& name) const {
  void* symbol = findSymbol(name);
  if (symbol == nullptr) {
    throw PluginLoadError("plug-in '" + path_ + "' does not export '" + name + "'");
  }
  return symbol;
}

bool PluginLibrary::initialize(iface::IPluginRegistrar& registrar) const {
  auto function = reinterpret_cast<iface::InitializeFunc>(requireSymbol(iface::kExportInitialize));
  return function(&registrar);
}

iface::PluginTypeList PluginLibrary::getTypes() const {
  auto function = reinterpret_cast<iface::GetTypesFunc>(requireSymbol(iface::kExportGetTypes));
  iface::PluginTypeList types;
  function(&types);
  return types;
}

const char* PluginLibrary::getIxuLabels() const {
  auto function =
      reinterpret_cast<iface::GetIxuLabelsFunc>(requireSymbol(iface::kExportGetIxuLabels));
  return function();
}

}  // namespace vopa::hostsim
