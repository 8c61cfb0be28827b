#pragma once

#include <string>

#include "kalvorrules/base/RationalNumber.h"

namespace kalvorrules_54_0::test_support {

// The flags of a number as letters: i invalid, L may be larger, S may be smaller, m missing.
inline std::string flagsOf(const IXURationalNumber& n) {
  std::string flags;
  if (n.isInvalid()) flags += 'i';
  if (n.mayBeLarger()) flags += 'L';
  if (n.mayBeSmaller()) flags += 'S';
  if (!n.hasValue()) flags += 'm';
  return flags;
}

}  // namespace kalvorrules_54_0::test_support
