#include "host/print2/PdfRenderer.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace vopa::print2 {

namespace {

// cairo and pango pull some thirty libraries into a process; loading and relocating them costs
// every start of the host about a quarter of a one-block check. They live in a module beside the
// host library instead, loaded on the first print only.
constexpr const char* kModuleName = "liblindmoor-pdfrenderer.so";
constexpr const char* kEntryName = "lindmoor_render_pdf";

using RenderFunction = std::vector<unsigned char> (*)(const PrintDocument&);

struct RendererModule {
  RenderFunction render = nullptr;
  std::string error;
};

std::string modulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&renderPdf), &info) != 0 && info.dli_fname != nullptr) {
    const std::string library = info.dli_fname;
    const auto slash = library.rfind('/');
    if (slash != std::string::npos) return library.substr(0, slash + 1) + kModuleName;
  }
  return kModuleName;
}

RendererModule loadModule() {
  RendererModule module;
  // Never closed: its fonts and caches stay for the next print, the OS frees them at exit.
  void* handle = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    module.error = why != nullptr ? why : kModuleName;
    return module;
  }
  module.render = reinterpret_cast<RenderFunction>(dlsym(handle, kEntryName));
  if (module.render == nullptr) module.error = std::string(kModuleName) + ": " + kEntryName;
  return module;
}

// Loaded once, by whichever thread prints first.
const RendererModule& rendererModule() {
  static const RendererModule module = loadModule();
  return module;
}

}  // namespace

std::vector<unsigned char> renderPdf(const PrintDocument& document) {
  const RendererModule& module = rendererModule();
  if (module.render == nullptr) {
    throw RenderError("PDF-Erzeugung fehlgeschlagen: Darstellungsmodul nicht ladbar (" +
                      module.error + ")");
  }
  // cairo keeps each surface and context to itself, but pango's font maps, fontconfig, harfbuzz
  // and glib share caches and one-time set-ups across threads that they do not all guard: one
  // document renders at a time.
  static std::mutex rendering;
  const std::lock_guard lock(rendering);
  return module.render(document);
}

}  // namespace vopa::print2
