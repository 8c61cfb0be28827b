#pragma once

#include "kalvorrules/core/Combiner.h"
#include "kalvorrules/core/IXUDate.h"

namespace kalvorrules_54_0::DateCombiner {

// The latest or earliest of the dates; a lacking date leaves the result missing.
class DateCombiner : public Combiner<IXUDate, IXUDate> {
 public:
  IXUDate invalidValue() const override { return INVALID_DATE; }
  IXUDate result(bool incomplete) const override;
  void add(const IXUDate& value, const IFormatDefinition* format,
           bool zeroFlaggedIsUndefined) override;
  void markUndefined(const IFormatDefinition*) override { undefinedSeen_ = true; }

  virtual IXUDate combine(const IXUDate& value) const = 0;

  // Joins a value of a given collection.
  void fold(const IXUDate& value) { accumulator_ = combine(value); }

 protected:
  IXUDate accumulator_ = EMPTY_DATE;
  bool undefinedSeen_ = false;
};

class MaxValueCombiner final : public DateCombiner {
 public:
  IXUDate combine(const IXUDate& value) const override { return maxDate(accumulator_, value); }
};

class MinValueCombiner final : public DateCombiner {
 public:
  IXUDate combine(const IXUDate& value) const override { return minDate(accumulator_, value); }
};

}  // namespace kalvorrules_54_0::DateCombiner
