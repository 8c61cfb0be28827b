#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The parameters of one write.
class XMLWriterModus {
 public:
  virtual ~XMLWriterModus() = default;

  // A prefix; must be empty.
  std::string vorsatz;
  // Values are written with the XML special characters replaced.
  bool sonderzeichenErsetzen = true;
};

}  // namespace kalvorrules_54_0
