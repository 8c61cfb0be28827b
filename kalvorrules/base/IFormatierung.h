#pragma once

#include <cstdint>
#include <string>

namespace kalvorrules_54_0 {

// The display layout of the tax numbers of one federal state: four digit counts and four texts
// from which the verifiers build the display pattern. The texts are pattern text.
class IFormatierung {
 public:
  virtual ~IFormatierung() = default;

  // Digits of the second group of the display pattern (the district).
  virtual std::int32_t getDigits1() const = 0;
  // Digits of the first group (the last digits of the Bundesfinanzamtsnummer).
  virtual std::int32_t getDigits2() const = 0;
  // Not used by the display pattern.
  virtual std::int32_t getDigits3() const = 0;
  // Digits of the third group (the distinguishing number).
  virtual std::int32_t getDigits4() const = 0;
  // Text before the first group.
  virtual const std::string& getPrefix() const = 0;
  // Texts after the first, second and third group.
  virtual const std::string& getSeparator1() const = 0;
  virtual const std::string& getSeparator2() const = 0;
  virtual const std::string& getSeparator3() const = 0;
};

}  // namespace kalvorrules_54_0
