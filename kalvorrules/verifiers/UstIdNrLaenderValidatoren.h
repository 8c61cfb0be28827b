/*
 * Declares the classes that put the VAT-id rules of one country each behind the common interface.
 * The registry creates the objects once, files those in its map under the text getLaenderkuerzel
 * returns and then hands them out as const, so one object may answer several threads at the same
 * time. A caller picks the object by the two-letter code, cuts that code off and passes the rest
 * to check. Objects in the map must therefore return distinct codes. Only the British and the
 * German class declare a field of their own, fixed at construction.
 */
#pragma once

#include <string>
#include <utility>

#include "kalvorrules/verifiers/IUstIdNrValidator.h"

// The national VAT-id checks of the member states, one class per country. check takes the text
// after the two-letter code; every check answers false for a wrong length, a non-digit where
// digits belong, a failed number reading or a wrong check value, and throws nothing.
namespace kalvorrules_54_0 {

// Registered for "GB" and for "XI"; both codes test alike.
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  // The text is taken as given and becomes the registry key, so a misspelt code would register
  // without complaint and the right one would find nothing.
  explicit BritannienValidator(std::string code) : code_(std::move(code)) {}
  bool check(const std::string& national) const override;
  // Returned by value: the registry can move the result into its map key while the object keeps
  // its own text.
  std::string getLaenderkuerzel() const override { return code_; }

 private:
  // Set by the constructor and changed by no method, which lets threads share the object without a
  // lock.
  std::string code_;
};

// ISO 7064 MOD 11,10 over nine digits; a leading 0 only where fuehrendeNullErlaubt.
class DeutschlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  // A bare bool cannot turn into a validator unnoticed, since the constructor is explicit. The
  // registry makes one object of each kind: false goes into the map under "DE", true is kept apart
  // for business identification numbers.
  explicit DeutschlandValidator(bool fuehrendeNullErlaubt)
      : fuehrendeNullErlaubt_(fuehrendeNullErlaubt) {}
  // Worked number for the standard named above: the digits 12345678 leave a final product of 3, so
  // the check digit is 11 - 3 = 8 and 123456788 fits. Changing its last digit alone breaks the
  // match.
  bool check(const std::string& national) const override;
  // Both variants answer "DE", so the map can hold only one of them; the variant that admits a
  // leading 0 has to be reached through its own getter.
  std::string getLaenderkuerzel() const override { return "DE"; }

 private:
  // Decides cases such as 012345679: its check digit 9 fits under MOD 11,10, yet the number is
  // admitted only when this is true.
  bool fuehrendeNullErlaubt_;
};

// Takes no constructor argument and declares no field, as do the country classes below; everything
// that decides the answer arrives with the call to check.
class AustriaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  // The national part is text and not a number because a leading zero counts towards the length
  // and would be lost in an integer, and because some countries use letters in it.
  bool check(const std::string& national) const override;
  // This literal is the map key, and getValidator compares it exactly: written in lower case it
  // would leave "AT" without a check.
  std::string getLaenderkuerzel() const override { return "AT"; }
};

class BelgienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "BE"; }
};

class BulgarienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "BG"; }
};

class DaenemarkValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // A country code, not a language code: Denmark is "DK" although its language is "da". The same
  // trap lies in Estonia ("EE", not "et"), Sweden ("SE", not "sv") and Czechia ("CZ", not "cs").
  std::string getLaenderkuerzel() const override { return "DK"; }
};

class EstlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "EE"; }
};

class FinnlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "FI"; }
};

class FrankreichValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "FR"; }
};

class GriechenlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // VAT ids of Greece start with "EL", while the ISO country code is "GR". A caller that holds an
  // ISO code must translate it first, or the lookup gives null.
  std::string getLaenderkuerzel() const override { return "EL"; }
};

class IrlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "IE"; }
};

class ItalienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "IT"; }
};

class KroatienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // The code follows the country's own name, Hrvatska, not the German class name.
  std::string getLaenderkuerzel() const override { return "HR"; }
};

class LettlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // Latvia is "LV", Lithuania "LT" and Luxembourg "LU". If two classes returned the same code, the
  // registry would silently keep the one added first.
  std::string getLaenderkuerzel() const override { return "LV"; }
};

class LitauenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "LT"; }
};

class LuxemburgValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "LU"; }
};

class MaltaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "MT"; }
};

class NiederlandeValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "NL"; }
};

class PolenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "PL"; }
};

class PortugalValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "PT"; }
};

class RumaenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "RO"; }
};

class SchwedenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "SE"; }
};

class SlowakeiValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // Slovakia is "SK" and Slovenia "SI"; swapped, both lookups would still succeed but apply the
  // other country's rules.
  std::string getLaenderkuerzel() const override { return "SK"; }
};

class SlowenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "SI"; }
};

class SpanienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  // Spain is "ES", Estonia "EE".
  std::string getLaenderkuerzel() const override { return "ES"; }
};

class TschechienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "CZ"; }
};

class UngarnValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "HU"; }
};

class ZypernValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool check(const std::string& national) const override;
  std::string getLaenderkuerzel() const override { return "CY"; }
};

}  // namespace kalvorrules_54_0
