#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "comp/vopaixu2/frame/BasePluginService.h"
#include "host/iface/ISchemaResolverServiceTh12.h"

namespace vopa::ixu2 {

// One embedded schema: its static zlib stream (not owned) and both sizes.
struct SchemaEntry {
  const unsigned char* data;
  std::uint32_t compressedSize;
  std::uint32_t inflatedSize;
};

// Base-schema version of a URI: 11 under "vopa://th11/", 12 under "vopa://th12/", else 0, which
// marks a schema that belongs to every version.
int getSchemaVersionOfUri(std::string_view uri);

// Hands the host the embedded schemas of a dataset by URI, compressed; never inflates. The mode
// is the base-schema version the host works with, 11 until set.
class BaseResolverService final
    : public BasePluginService<plugin2::iface::ISchemaResolverServiceTh12> {
 public:
  using VersionMap = std::map<int, std::string>;

  // Takes the context over. The root lists are URIs joined by ";", keyed by their base-schema
  // version (the first URI of a version stays); a name is valid in every mode. Null for none.
  BaseResolverService(plugin2::iface::IHostContext* context, const char* rootNutzdatenSchemas,
                      const char* rootBaseSchemas, const char* name);
  // Takes the context and ready-made maps by base-schema version.
  BaseResolverService(plugin2::iface::IHostContext* context, VersionMap rootNutzdatenSchemas,
                      VersionMap rootBaseSchemas, VersionMap names);
  ~BaseResolverService() override;

  bool getRootNutzdatenSchema(std::string& uri) const override;
  bool getRootBaseSchema(std::string& uri) const override;
  bool resolve(std::string name, const unsigned char*& data, std::uint32_t& inflatedSize,
               std::uint32_t& compressedSize) const override;
  std::string getSchemaSetName() const override;
  std::string getInfoText() const override;
  void setMode(int mode) override;
  int getMode() const override;

  // Adds the schemas of four parallel tables, up to the first null data entry; a URI already
  // present keeps its first entry. The tables are static and must outlive the service.
  void addSchemas(const unsigned char* const* data, const std::string_view* uris,
                  const std::uint32_t* compressedSizes, const std::uint32_t* inflatedSizes);

 private:
  const std::string* lookUpByVersion(const VersionMap& map, const char* ambiguityMessage) const;

  std::map<std::string, SchemaEntry> schemas_;
  VersionMap rootNutzdatenSchemas_;
  VersionMap rootBaseSchemas_;
  VersionMap names_;
  int mode_ = 11;
};

}  // namespace vopa::ixu2
