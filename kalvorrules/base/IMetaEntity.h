#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace kalvorrules_54_0 {

// An annotated object of the metadata model (dataset, container, field): answers questions by
// key text with type-erased values. Readers any-cast to the exact stored type.
class IMetaEntity {
 public:
  virtual ~IMetaEntity() = default;

  // Every key this entity accepts.
  virtual const std::set<std::string>& getSchluessel() const = 0;

  // The entity's name.
  virtual const std::string& getName() const = 0;

  // The value stored under the key; an empty any when the key is accepted but holds nothing.
  // Throws SchluesselNichtDefiniertException for a key outside getSchluessel().
  virtual const boost::any& getWert(const std::string& key) const = 0;
};

}  // namespace kalvorrules_54_0
