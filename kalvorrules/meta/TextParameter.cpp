/*
 * Unwraps the one text of a parameter list; the result refers into the caller's vector and lives
 * no longer than it.
 */
#include "kalvorrules/meta/TextParameter.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

const std::string& requireTextParameter(const std::vector<boost::any>& parameter,
                                        const char* anzahlFehler, const char* typFehler) {
  if (parameter.size() != 1) throw std::runtime_error(anzahlFehler);
  // The pointer form of any_cast yields null for another type instead of throwing.
  const auto* text = boost::any_cast<std::string>(&parameter.front());
  if (text == nullptr) throw std::runtime_error(typFehler);
  return *text;
}

}  // namespace kalvorrules_54_0
