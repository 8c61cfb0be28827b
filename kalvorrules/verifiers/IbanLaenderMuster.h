#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The country layouts of IBANs and the ISO 13616 check digits.
namespace kalvorrules_54_0 {

// The pattern that the whole IBAN of one country must match.
struct IbanLaenderMuster {
  std::string_view code;
  std::string_view muster;
};

// The 41 countries of the "IBAN" type, sorted by code.
std::span<const IbanLaenderMuster> ibanLaenderMuster();
// The two tables of "IBANinternational", each sorted by code and searched in this order: 35 SEPA
// countries, then 40 others.
std::span<const IbanLaenderMuster> ibanLaenderMusterSepa();
std::span<const IbanLaenderMuster> ibanLaenderMusterWeitere();

// The pattern of code in a table sorted by code, found by bisection. The code must have exactly
// two characters; case matters.
std::optional<std::string_view> findIbanLaenderMuster(std::span<const IbanLaenderMuster> tabelle,
                                                      std::string_view code);

// True when the check digits are right (ISO 7064 MOD 97-10): the text from start to the end, then
// the part before start, letters as 10 to 35 in either case, modulo 97 is 1. Any character other
// than a digit or an ASCII letter gives false.
bool hasValidIbanPruefziffer(const std::string& iban, std::size_t start);

}  // namespace kalvorrules_54_0
