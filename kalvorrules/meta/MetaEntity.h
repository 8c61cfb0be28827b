#pragma once

#include <boost/any.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "kalvorrules/base/IMetaEntity.h"

namespace kalvorrules_54_0 {

// The annotation store that datasets, containers and fields embed: a fixed set of allowed
// keys and the values stored under them.
class MetaEntity final : public IMetaEntity {
 public:
  // keys: a null-terminated list of key texts (a null list allows no key); repeats count once.
  explicit MetaEntity(const char* const* keys);
  MetaEntity(const MetaEntity&) = delete;
  MetaEntity& operator=(const MetaEntity&) = delete;

  const std::set<std::string>& getSchluessel() const override;

  // Always "MetaEntity"; the owners answer their own names.
  const std::string& getName() const override;

  // Throws SchluesselNichtDefiniertException for a key outside the list; an allowed key never
  // set answers a shared empty any.
  const boost::any& getWert(const std::string& key) const override;

  // Replaces the value under the key. Same key test as getWert.
  void setWert(const std::string& key, const boost::any& value);

  // The lookup behind "Annotation": params must hold exactly one std::string (else
  // std::runtime_error); answers that entry of the map stored under key, or an empty any when
  // the key holds no map or the map has no such entry.
  boost::any getAnnotationWert(const std::string& key, const std::vector<boost::any>& params) const;

 private:
  // Every allowed key has its slot from the start (empty until set), so one lookup both tests
  // the key and finds the value.
  boost::any& requireSlot(const std::string& key);
  const boost::any& requireSlot(const std::string& key) const;

  // The allowed keys and their slots, shared by every entity made from the same list: a dataset
  // makes hundreds of entities from the same three lists.
  struct Schluesselliste {
    std::vector<std::string> texte;
    std::set<std::string> schluessel;
    std::unordered_map<std::string, std::size_t> slots;
  };
  static std::shared_ptr<const Schluesselliste> schluesselliste(const char* const* keys);

  std::shared_ptr<const Schluesselliste> liste_;
  std::vector<boost::any> werte_;
};

// The annotation key of an "Annotation" or "ALL_AnnotatedEntities" lookup, with the errors of
// getAnnotationWert.
const std::string& requireAnnotationKey(const std::vector<boost::any>& params);

}  // namespace kalvorrules_54_0
