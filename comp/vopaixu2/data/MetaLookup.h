#pragma once

#include <boost/any.hpp>
#include <string>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"

namespace vopa::ixu2 {

// The metadata look-ups of the block checks and the print view. The metadata's own exceptions pass through.

// The field of that name or path; null when the metadata knows none or answers another type.
const kalvorrules_54_0::IMetaFeld* findMetaFeld(const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                                const std::string& name);

// The container of that path; null when the metadata knows none or answers another type.
const kalvorrules_54_0::IMetaContainer* findMetaContainer(
    const kalvorrules_54_0::IMetaDatenartVZApp& meta, const std::string& pfad);

// The text stored under the key; "" when the entity stores nothing or no text there.
std::string getWertText(const kalvorrules_54_0::IMetaEntity& entity, const std::string& key);

// Whether an annotation answer is set: a value that is not an empty text.
bool isAnnotationSet(const boost::any& answer);

// The entity's "Annotation" answer for the annotation key, for each entity kind.
template <class Entity>
boost::any getAnnotation(const Entity& entity, const std::string& annotationKey) {
  return entity.getWertParams("Annotation", {boost::any(annotationKey)});
}

}  // namespace vopa::ixu2
