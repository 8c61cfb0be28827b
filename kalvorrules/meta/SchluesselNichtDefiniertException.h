#pragma once

#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {

class MetaEntity;

// Raised when an entity is asked for, or given, a key outside its allowed list.
class SchluesselNichtDefiniertException : public std::runtime_error {
 public:
  // The entity is borrowed, not owned; it may be null.
  SchluesselNichtDefiniertException(const std::string& key, const MetaEntity* entity);

  const std::string& getKey() const { return key_; }
  const MetaEntity* getEntity() const { return entity_; }

 private:
  std::string key_;
  const MetaEntity* entity_;
};

}  // namespace kalvorrules_54_0
