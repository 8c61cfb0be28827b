#pragma once

#include <cstddef>
#include <string>

namespace kalvorrules_54_0 {

// A violation of the Nutzdaten format that the reader reports without stopping the parse.
struct QXMLModelError {
  std::string code;
  std::string text;

  bool operator==(const QXMLModelError&) const = default;
};

// The errors a read lists; it counts those beyond.
inline constexpr std::size_t kMaxListedModelErrors = 100;

// The root group has no or an empty "version".
extern const QXMLModelError kVersionNotSet;
// "Anhaenge" has no or an empty "version".
extern const QXMLModelError kAnhaengeVersionNotSet;
// A start tag carries an attribute the format does not allow.
extern const QXMLModelError kInvalidAttributesPresent;

}  // namespace kalvorrules_54_0
