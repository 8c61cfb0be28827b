#pragma once

#include <set>

#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/core/Combiner.h"

namespace kalvorrules_54_0 {

// Counts the distinct values by the value type's order: numbers by exact value and texts by
// bytes, flags ignored; dates by point, then missing, then invalid. The first of equals stays.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, IXURationalNumber> {
 public:
  IXURationalNumber invalidValue() const override { return INVALID_NUMBER; }

  IXURationalNumber result(bool incomplete) const override {
    bool anyInvalid = false;
    bool anyMissing = false;
    for (const T& value : values_) {
      anyInvalid = anyInvalid || value.isInvalid();
      anyMissing = anyMissing || value.isMissing();
    }
    return IXURationalNumber(static_cast<int>(values_.size()), anyInvalid,
                             incomplete || undefinedSeen_ || anyMissing, incomplete || anyMissing,
                             false);
  }

  void add(const T& value, const IFormatDefinition*, bool) override {
    if (value.hasValue()) {
      values_.insert(value);
    } else {
      undefinedSeen_ = true;
    }
  }

  void markUndefined(const IFormatDefinition*) override { undefinedSeen_ = true; }

 private:
  std::set<T> values_;
  bool undefinedSeen_ = false;
};

}  // namespace kalvorrules_54_0
