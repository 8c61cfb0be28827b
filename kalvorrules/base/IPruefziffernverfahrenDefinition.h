#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {

// One check-digit procedure of tax numbers.
class IPruefziffernverfahrenDefinition {
 public:
  virtual ~IPruefziffernverfahrenDefinition() = default;

  // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
  virtual const std::string& getBezeichnung() const = 0;
  // The factors; the verifiers require twelve.
  virtual const std::vector<std::int32_t>& getFaktoren() const = 0;
  // The addends.
  virtual const std::vector<std::int32_t>& getSummanden() const = 0;
};

}  // namespace kalvorrules_54_0
