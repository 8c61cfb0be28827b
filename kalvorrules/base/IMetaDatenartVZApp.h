#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaEntity.h"

namespace kalvorrules_54_0 {

// The metadata of one dataset, built once from its static tables and then only read.
class IMetaDatenartVZApp : public IMetaEntity {
 public:
  // A lookup that needs arguments ("MetaFeld", "MetaContainer", "MetaFeldEindeutig",
  // "Annotation", "ALL_AnnotatedEntities"); any other key answers a copy of getWert(key).
  virtual boost::any getWertParams(const std::string& key,
                                   const std::vector<boost::any>& parameter) const = 0;
};

}  // namespace kalvorrules_54_0
