/*
 * Turns a field's text into a rule number, with the field's format deciding whether an absent
 * value could be negative.
 */
#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/core/NumberFormatSign.h"

namespace kalvorrules_54_0 {
namespace {

IXURationalNumber numberOfField(const IXUString& text, const IFormatDefinition* format) {
  if (text.isInvalid() || text.isMissing()) {
    const bool doubt = text.isMissing();
    // Stands in as 0: a missing field may be larger, and also smaller unless the format forbids
    // negative numbers; a merely invalid one gets no doubts.
    return IXURationalNumber(rationalZero(), text.isInvalid(), doubt,
                             doubt && !forbidsNegativeNumbers(format), !text.hasValue());
  }
  return IXURationalNumber(parseRationalNumber(text.getText()), false, false, false,
                           text.getText().empty());
}

}  // namespace

IXURationalNumber::IXURationalNumber(const IXUString& text, const IFormatDefinition* format)
    : IXURationalNumber(numberOfField(text, format)) {}

}  // namespace kalvorrules_54_0
