#include "kalvorrules/meta/MetaEntity.h"

#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "kalvorrules/meta/TextParameter.h"

namespace kalvorrules_54_0 {
namespace {

// The slot of the key in werte (const or not); a key outside the owner's list throws.
template <typename Werte>
auto& slotOf(Werte& werte, const std::string& key, const MetaEntity* owner) {
  const auto it = werte.find(key);
  if (it == werte.end()) throw SchluesselNichtDefiniertException(key, owner);
  return it->second;
}

}  // namespace

MetaEntity::MetaEntity(const char* const* keys) {
  for (const char* const* key = keys; key != nullptr && *key != nullptr; ++key) {
    schluessel_.insert(*key);
    werte_.try_emplace(*key);
  }
}

const std::set<std::string>& MetaEntity::getSchluessel() const { return schluessel_; }

const std::string& MetaEntity::getName() const {
  static const std::string name{"MetaEntity"};
  return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const { return requireSlot(key); }

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
  requireSlot(key) = value;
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

boost::any& MetaEntity::requireSlot(const std::string& key) { return slotOf(werte_, key, this); }

const boost::any& MetaEntity::requireSlot(const std::string& key) const {
  return slotOf(werte_, key, this);
}

}  // namespace kalvorrules_54_0
