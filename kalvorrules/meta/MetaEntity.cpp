#include "kalvorrules/meta/MetaEntity.h"

#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "kalvorrules/meta/TextParameter.h"

namespace kalvorrules_54_0 {

MetaEntity::MetaEntity(const char* const* keys) {
  for (const char* const* key = keys; key != nullptr && *key != nullptr; ++key) {
    schluessel_.insert(*key);
  }
}

const std::set<std::string>& MetaEntity::getSchluessel() const { return schluessel_; }

const std::string& MetaEntity::getName() const {
  static const std::string name{"MetaEntity"};
  return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
  requireKey(key);
  static const boost::any empty;
  const auto it = werte_.find(key);
  return it == werte_.end() ? empty : it->second;
}

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
  requireKey(key);
  werte_[key] = value;
}

boost::any MetaEntity::getAnnotationWert(const std::string& key,
                                         const std::vector<boost::any>& params) const {
  const std::string& annotationKey = requireAnnotationKey(params);
  const auto* annotations = boost::any_cast<std::map<std::string, std::string>>(&getWert(key));
  if (annotations == nullptr) {
    return {};
  }
  const auto it = annotations->find(annotationKey);
  if (it == annotations->end()) {
    return {};
  }
  return it->second;
}

const std::string& requireAnnotationKey(const std::vector<boost::any>& params) {
  return requireTextParameter(
      params, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein",
      "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
}

void MetaEntity::requireKey(const std::string& key) const {
  if (schluessel_.find(key) == schluessel_.end()) {
    throw SchluesselNichtDefiniertException(key, this);
  }
}

}  // namespace kalvorrules_54_0
