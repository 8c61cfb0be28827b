#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/verifiers/UnkonvertierterVerifier.h"

namespace kalvorrules_54_0 {

// The verifier of "Bundessteuernummer": a federal tax number of state 91 ("91160" and eight
// digits), tested with the host's definitions like a tax number.
class BundessteuernummerVerifier final
    : public UnkonvertierterVerifier<BundessteuernummerVerifier> {
 public:
  // 0 or 301; without definitions every value is valid. Throws what the tax-number check
  // throws for bad definitions.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  BundessteuernummerVerifier() = default;
};

// The verifier of "Bundesfinanzamtsnummer": four digits that the host knows as a tax office.
class BundesfinanzamtsnummerVerifier final
    : public UnkonvertierterVerifier<BundesfinanzamtsnummerVerifier> {
 public:
  // 0, 201 (not four digits) or 202 (unknown); without definitions every value is valid.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  BundesfinanzamtsnummerVerifier() = default;
};

// The verifier of "Laenderkuerzel": a federal-state code that the host accepts, as given.
class LaenderkuerzelVerifier final : public UnkonvertierterVerifier<LaenderkuerzelVerifier> {
 public:
  // 0 or 801; without definitions every value is valid.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  LaenderkuerzelVerifier() = default;
};

// The verifier of "StrafAktenzeichen", the file number of a criminal tax case: the four digits of
// a Bundesfinanzamtsnummer, "D", twelve digits, the last one a check digit.
class StrafAzVerifier final : public UnkonvertierterVerifier<StrafAzVerifier> {
 public:
  // 0, 1801 (form), 1802 (check digit) or 1803 (tax office unknown to the definitions);
  // without definitions the tax office is not tested.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

 private:
  friend UnkonvertierterVerifier;
  StrafAzVerifier() = default;
};

}  // namespace kalvorrules_54_0
