#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The national check of one member state's VAT identification numbers. Implementations are
// immutable and shared by all threads through UstIdNrValidatorRegistry.
class IUstIdNrValidator {
 public:
  virtual ~IUstIdNrValidator() = default;

  // True when the national part (the text after the two-letter code) is valid for the country.
  // Never throws for a bad value.
  virtual bool check(const std::string& national) const = 0;

  // The country's two-letter code.
  virtual std::string getLaenderkuerzel() const = 0;
};

// The second base of every country check: character tests shared by all of them.
class UstIdNrValidatorBase {
 public:
  virtual ~UstIdNrValidatorBase() = default;

  static bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
  static bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
};

}  // namespace kalvorrules_54_0
