/*
 * Keeps values under a fixed set of keys and rejects other keys. The constructor takes its key
 * description from a process-wide register, where lists with the same address and the same texts
 * share one description, and starts with one empty value per distinct key. Reads and writes find
 * the key's slot number in that shared description and then use the entity's own values. A mutex
 * guards the register but not the values, so writes must be finished before threads share an
 * entity.
 */
#include "kalvorrules/meta/MetaEntity.h"

#include <mutex>

#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"
#include "kalvorrules/meta/TextParameter.h"

namespace kalvorrules_54_0 {
namespace {

// The slot of the key in werte (const or not); a key outside the owner's list throws.
template <typename Slots, typename Werte>
auto& slotOf(const Slots& slots, Werte& werte, const std::string& key, const MetaEntity* owner) {
  const auto it = slots.find(key);
  if (it == slots.end()) throw SchluesselNichtDefiniertException(key, owner);
  return werte[it->second];
}

}  // namespace

std::shared_ptr<const MetaEntity::Schluesselliste> MetaEntity::schluesselliste(
    const char* const* keys) {
  std::vector<std::string> texte;
  for (const char* const* key = keys; key != nullptr && *key != nullptr; ++key) {
    texte.emplace_back(*key);
  }
  // Keyed by the list's address and checked against its texts, so that another list made at
  // the same address later gets its own.
  static std::mutex mutex;
  // Entries are replaced but not removed; entities made from a replaced description keep it alive
  // through their own shared pointer.
  static std::unordered_map<const char* const*, std::shared_ptr<const Schluesselliste>> listen;
  const std::lock_guard<std::mutex> lock(mutex);
  auto& gemerkt = listen[keys];
  if (gemerkt == nullptr || gemerkt->texte != texte) {
    auto liste = std::make_shared<Schluesselliste>();
    for (const std::string& text : texte) {
      if (liste->schluessel.insert(text).second) {
        // The slot number is the count of distinct keys before it: the texts A, B, A, C give A 0,
        // B 1 and C 2. The numbers have no gaps, so a vector with one element per key fits them.
        liste->slots.emplace(text, liste->slots.size());
      }
    }
    liste->texte = std::move(texte);
    gemerkt = std::move(liste);
  }
  return gemerkt;
}

// liste_ must stay declared before werte_, because the size of werte_ is read from it.
MetaEntity::MetaEntity(const char* const* keys)
    : liste_(schluesselliste(keys)), werte_(liste_->slots.size()) {}

const std::set<std::string>& MetaEntity::getSchluessel() const { return liste_->schluessel; }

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
  // The pointer form of any_cast gives null instead of throwing, both for a key not set yet and
  // for a value of another type.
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

boost::any& MetaEntity::requireSlot(const std::string& key) {
  return slotOf(liste_->slots, werte_, key, this);
}

const boost::any& MetaEntity::requireSlot(const std::string& key) const {
  return slotOf(liste_->slots, werte_, key, this);
}

}  // namespace kalvorrules_54_0
