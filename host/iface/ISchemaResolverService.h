#pragma once

#include <cstdint>
#include <string>

#include "host/iface/IHostContext.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Hands the host the dataset's XML schemas, zlib-compressed, by URI (service type 7). Owned by
// the host.
class VOPA_PLUGIN2_IFACE_API ISchemaResolverService {
 public:
  virtual ~ISchemaResolverService() = default;

  // True and the URI of the root Nutzdaten schema of the current mode; uri untouched otherwise.
  virtual bool getRootNutzdatenSchema(std::string& uri) const = 0;
  // True and the URI of the root base schema of the current mode; uri untouched otherwise.
  virtual bool getRootBaseSchema(std::string& uri) const = 0;
  // True when the schema is known: data points to its static zlib stream (never freed) with
  // both sizes. Outputs untouched otherwise.
  virtual bool resolve(std::string name, const unsigned char*& data, std::uint32_t& inflatedSize,
                       std::uint32_t& compressedSize) const = 0;
  // The name of the schema set.
  virtual std::string getSchemaSetName() const = 0;
  // A free text about the schemas.
  virtual std::string getInfoText() const = 0;
  // The host context the service was made with; owned by the service.
  virtual const IHostContext* getContext() const = 0;
  virtual IHostContext* getContext() = 0;
};

}  // namespace vopa::plugin2::iface
