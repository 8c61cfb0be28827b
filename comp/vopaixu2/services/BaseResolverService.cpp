#include "comp/vopaixu2/services/BaseResolverService.h"

#include <utility>

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
namespace {

using plugin2::iface::kLogError;
using plugin2::iface::kLogWarning;

constexpr std::string_view kPrefix11 = "vopa://th11/";
constexpr std::string_view kPrefix12 = "vopa://th12/";

void fillByVersion(BaseResolverService::VersionMap& map, const char* list,
                   const char* duplicateMessage) {
  if (list == nullptr) return;
  for (std::string& part : util::split(list, ";")) {
    const int version = getSchemaVersionOfUri(part);
    if (!map.emplace(version, std::move(part)).second) {
      writeLog(kLogError, duplicateMessage);
    }
  }
}

}  // namespace

int getSchemaVersionOfUri(std::string_view uri) {
  if (uri.starts_with(kPrefix11)) return 11;
  if (uri.starts_with(kPrefix12)) return 12;
  return 0;
}

BaseResolverService::BaseResolverService(plugin2::iface::IHostContext* context,
                                         const char* rootNutzdatenSchemas,
                                         const char* rootBaseSchemas, const char* name)
    : BasePluginService(context) {
  if (name != nullptr) names_[0] = name;
  fillByVersion(rootNutzdatenSchemas_, rootNutzdatenSchemas,
                "Uneindeutige Basisschema-Version des Nutzdatenschemas");
  fillByVersion(rootBaseSchemas_, rootBaseSchemas,
                "Uneindeutige Basisschema-Version des Basisschemas");
}

BaseResolverService::BaseResolverService(plugin2::iface::IHostContext* context,
                                         VersionMap rootNutzdatenSchemas,
                                         VersionMap rootBaseSchemas, VersionMap names)
    : BasePluginService(context),
      rootNutzdatenSchemas_(std::move(rootNutzdatenSchemas)),
      rootBaseSchemas_(std::move(rootBaseSchemas)),
      names_(std::move(names)) {}

BaseResolverService::~BaseResolverService() = default;

void BaseResolverService::addSchemas(const unsigned char* const* data, const std::string_view* uris,
                                     const std::uint32_t* compressedSizes,
                                     const std::uint32_t* inflatedSizes) {
  for (std::size_t i = 0; data[i] != nullptr; ++i) {
    std::string uri(uris[i]);
    if (schemas_.contains(uri)) {
      writeLog(kLogWarning, "BaseResolverService: Ein Schema mit diesem Namen existiert bereits");
    }
    schemas_.emplace(std::move(uri), SchemaEntry{data[i], compressedSizes[i], inflatedSizes[i]});
  }
}

const std::string* BaseResolverService::lookUpByVersion(const VersionMap& map,
                                                        const char* ambiguityMessage) const {
  if (const auto all = map.find(0); all != map.end()) {
    if (map.size() > 1) {
      writeLog(kLogError, ambiguityMessage);
      return nullptr;
    }
    return &all->second;
  }
  const auto it = map.find(mode_);
  return it != map.end() ? &it->second : nullptr;
}

bool BaseResolverService::getRootNutzdatenSchema(std::string& uri) const {
  const std::string* found = lookUpByVersion(
      rootNutzdatenSchemas_, "Uneindeutige Basisschema-Version fuer Nutzdatenschema");
  if (found == nullptr) return false;
  uri = *found;
  return true;
}

bool BaseResolverService::getRootBaseSchema(std::string& uri) const {
  const std::string* found =
      lookUpByVersion(rootBaseSchemas_, "Uneindeutige Basisschema-Version fuer Basisschema");
  if (found == nullptr) return false;
  uri = *found;
  return true;
}

bool BaseResolverService::resolve(std::string name, const unsigned char*& data,
                                  std::uint32_t& inflatedSize,
                                  std::uint32_t& compressedSize) const {
  auto it = schemas_.find(name);
  if (it == schemas_.end() && mode_ == 11) {
    // Version-11 parsers may ask by bare file name; version-12 URIs take no part.
    const std::string suffix = "/" + name;
    for (it = schemas_.begin(); it != schemas_.end(); ++it) {
      const int version = getSchemaVersionOfUri(it->first);
      if ((version == 11 || version == 0) && it->first.ends_with(suffix)) break;
    }
  }
  if (it == schemas_.end()) return false;
  data = it->second.data;
  inflatedSize = it->second.inflatedSize;
  compressedSize = it->second.compressedSize;
  return true;
}

std::string BaseResolverService::getSchemaSetName() const {
  const std::string* found = lookUpByVersion(names_, "Uneindeutige Schema-Version");
  return found != nullptr ? *found : std::string("NN");
}

std::string BaseResolverService::getInfoText() const { return {}; }

void BaseResolverService::setMode(int mode) { mode_ = mode; }

int BaseResolverService::getMode() const { return mode_; }

}  // namespace vopa::ixu2
