#pragma once

#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/core/Combiner.h"

namespace kalvorrules_54_0::NumberCombiner {

// The number aggregates: they share the accumulator and the doubt rules and differ in how a
// value joins the accumulator and which way a lacking value may move the result.
class NumberCombiner : public Combiner<IXURationalNumber, IXURationalNumber> {
 public:
  IXURationalNumber invalidValue() const override;
  IXURationalNumber result(bool incomplete) const override;
  void add(const IXURationalNumber& value, const IFormatDefinition* format,
           bool zeroFlaggedIsUndefined) override;
  void markUndefined(const IFormatDefinition* format) override;

  // The accumulator joined with the value.
  virtual IXURationalNumber combine(const IXURationalNumber& value) const = 0;
  // A lacking value may make the result larger.
  virtual bool largerIfUndefined() const = 0;
  // A lacking value of a field with that format may make the result smaller.
  virtual bool smallerIfUndefined(const IFormatDefinition* format) const = 0;

  // Joins a value of a given collection: no zero test, no doubts.
  void fold(const IXURationalNumber& value);

 protected:
  bool undefinedSeen_ = false;
  bool undefinedMayBeSmaller_ = false;
  bool nothingAdded_ = true;
  IXURationalNumber accumulator_{0, false, false, false, false};
};

class SummeCombiner final : public NumberCombiner {
 public:
  IXURationalNumber combine(const IXURationalNumber& value) const override;
  bool largerIfUndefined() const override { return true; }
  // False only for a number format without negative values.
  bool smallerIfUndefined(const IFormatDefinition* format) const override;
};

class MaxWertCombiner final : public NumberCombiner {
 public:
  IXURationalNumber combine(const IXURationalNumber& value) const override;
  bool largerIfUndefined() const override { return true; }
  bool smallerIfUndefined(const IFormatDefinition*) const override { return false; }
};

class MinWertCombiner final : public NumberCombiner {
 public:
  IXURationalNumber combine(const IXURationalNumber& value) const override;
  bool largerIfUndefined() const override { return false; }
  bool smallerIfUndefined(const IFormatDefinition*) const override { return true; }
};

class FirstValueCombinerNumber final : public NumberCombiner {
 public:
  IXURationalNumber combine(const IXURationalNumber& value) const override;
  // Only an aggregate that found no value at all may be anything.
  bool largerIfUndefined() const override { return nothingAdded_ && undefinedSeen_; }
  bool smallerIfUndefined(const IFormatDefinition*) const override {
    return nothingAdded_ && undefinedSeen_;
  }
};

}  // namespace kalvorrules_54_0::NumberCombiner
