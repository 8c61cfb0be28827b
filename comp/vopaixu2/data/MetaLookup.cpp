/*
 * Unpacks the boost::any answers of the metadata into pointers and texts. The pointer form of
 * any_cast is used throughout, so an empty answer or another type gives null instead of an
 * exception.
 */
#include "comp/vopaixu2/data/MetaLookup.h"

#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {
namespace {

template <class T>
T pointerOrNull(const boost::any& answer) {
  // The stored type must match exactly, const included: a pointer to a non-const IMetaFeld would
  // not be found as a const one.
  const T* stored = boost::any_cast<T>(&answer);
  return stored != nullptr ? *stored : nullptr;
}

}  // namespace

const kalvorrules_54_0::IMetaFeld* findMetaFeld(const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                                const std::string& name) {
  return pointerOrNull<const kalvorrules_54_0::IMetaFeld*>(
      meta.getWertParams(kalvorrules_54_0::MetaDatenartKeys::KEY_MetaFeld, {boost::any(name)}));
}

const kalvorrules_54_0::IMetaContainer* findMetaContainer(
    const kalvorrules_54_0::IMetaDatenartVZApp& meta, const std::string& pfad) {
  return pointerOrNull<const kalvorrules_54_0::IMetaContainer*>(meta.getWertParams(
      kalvorrules_54_0::MetaDatenartKeys::KEY_MetaContainer, {boost::any(pfad)}));
}

std::string getWertText(const kalvorrules_54_0::IMetaEntity& entity, const std::string& key) {
  const auto* text = boost::any_cast<std::string>(&entity.getWert(key));
  return text != nullptr ? *text : std::string();
}

bool isAnnotationSet(const boost::any& answer) {
  if (answer.empty()) return false;
  const auto* text = boost::any_cast<std::string>(&answer);
  // A value of another type counts as set whatever it holds, even a bool that is false.
  return text == nullptr || !text->empty();
}

}  // namespace vopa::ixu2
