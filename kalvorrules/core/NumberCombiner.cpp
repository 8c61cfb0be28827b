#include "kalvorrules/core/NumberCombiner.h"

#include "kalvorrules/core/NumberFormatSign.h"

namespace kalvorrules_54_0::NumberCombiner {

IXURationalNumber NumberCombiner::invalidValue() const { return INVALID_NUMBER; }

IXURationalNumber NumberCombiner::result(bool incomplete) const {
  const RationalNumber& value = accumulator_.getRationalNumber();
  if (incomplete) return IXURationalNumber(value, false, true, true, false);
  if (!undefinedSeen_) return accumulator_;
  return IXURationalNumber(value, false, nothingAdded_ || largerIfUndefined(),
                           undefinedMayBeSmaller_ || nothingAdded_, false);
}

void NumberCombiner::add(const IXURationalNumber& value, const IFormatDefinition* format,
                         bool zeroFlaggedIsUndefined) {
  // The number of an absent field is a doubtful 0; it stays out of the total.
  if (zeroFlaggedIsUndefined && value.getRationalNumber() == 0 &&
      (value.isInvalid() || value.mayBeLarger() || value.mayBeSmaller())) {
    markUndefined(format);
    return;
  }
  fold(value);
}

void NumberCombiner::markUndefined(const IFormatDefinition* format) {
  undefinedSeen_ = true;
  undefinedMayBeSmaller_ = undefinedMayBeSmaller_ || smallerIfUndefined(format);
}

void NumberCombiner::fold(const IXURationalNumber& value) {
  accumulator_ = combine(value);
  nothingAdded_ = false;
}

IXURationalNumber SummeCombiner::combine(const IXURationalNumber& value) const {
  return accumulator_.add(value);
}

bool SummeCombiner::smallerIfUndefined(const IFormatDefinition* format) const {
  return !forbidsNegativeNumbers(format);
}

IXURationalNumber MaxWertCombiner::combine(const IXURationalNumber& value) const {
  return nothingAdded_ ? value : accumulator_.max(value);
}

IXURationalNumber MinWertCombiner::combine(const IXURationalNumber& value) const {
  return nothingAdded_ ? value : accumulator_.min(value);
}

IXURationalNumber FirstValueCombinerNumber::combine(const IXURationalNumber& value) const {
  return nothingAdded_ ? value : accumulator_;
}

}  // namespace kalvorrules_54_0::NumberCombiner
