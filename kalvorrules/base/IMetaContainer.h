#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaEntity.h"

namespace kalvorrules_54_0 {

// The metadata of one container (a repeatable group of fields and containers), owned by its
// dataset.
class IMetaContainer : public IMetaEntity {
 public:
  // A lookup that needs arguments ("Annotation" with one annotation key); any other key answers
  // a copy of getWert(key).
  virtual boost::any getWertParams(const std::string& key,
                                   const std::vector<boost::any>& parameter) const = 0;
};

}  // namespace kalvorrules_54_0
