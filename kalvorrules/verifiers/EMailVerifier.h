#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0 {

// The verifier of "EMail": the address must have the shape local-part@label(.label)* and its
// last label must be a top-level domain of the embedded list. Lengths are the format's business.
class EMailVerifier final : public IFeldtypVordefiniert {
 public:
  static const EMailVerifier& getInstance();

  EMailVerifier(const EMailVerifier&) = delete;
  EMailVerifier& operator=(const EMailVerifier&) = delete;

  // 0 or 501; definitions are not read. Nothing is trimmed and labels compare case-blind.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

  // (value, "") both ways: addresses are not converted.
  ConversionResult toIntern(const std::string& value,
                            const IDefdatenSteuernummer* definitions) const override;
  ConversionResult toDisplay(const std::string& value,
                             const IDefdatenSteuernummer* definitions) const override;

 private:
  EMailVerifier() = default;
};

// The domains of a list text: every line after the first that is not empty, upper-cased.
std::set<std::string> buildTopLevelDomains(std::string_view text);

// The domains of the embedded list, built once.
const std::set<std::string>& getTopLevelDomains();

}  // namespace kalvorrules_54_0
