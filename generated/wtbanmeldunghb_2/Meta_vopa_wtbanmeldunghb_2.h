#pragma once

#include <boost/any.hpp>
#include <string>

#include "generated/common/DatasetMetadata.h"

namespace vopa_wtbanmeldunghb_2 {

// The metadata of WTBAnmeldungHB_2: one per process, built from the dataset's static tables on
// first use and only read afterwards.
class Meta_vopa_wtbanmeldunghb_2 final : public vopa::generated::DatasetMetadata {
 public:
  Meta_vopa_wtbanmeldunghb_2();

  // The singleton, built by the first call (concurrent first callers wait for it) and destroyed
  // at unload. A build that throws leaves it unbuilt; the next call tries again.
  static Meta_vopa_wtbanmeldunghb_2* instance();

  // A fixed property of the dataset without building the singleton; throws std::runtime_error
  // "Der Schlüssel wird nicht unterstützt!" for a key the dataset does not define.
  static boost::any getProperty(const std::string& key);
};

}  // namespace vopa_wtbanmeldunghb_2
