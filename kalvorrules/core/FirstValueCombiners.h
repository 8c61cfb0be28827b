#pragma once

#include "kalvorrules/base/IXUString.h"
#include "kalvorrules/core/Combiner.h"
#include "kalvorrules/core/IXUDate.h"
#include "kalvorrules/core/IXUDateRange.h"

namespace kalvorrules_54_0 {

// The first non-empty text, with its flags; absent fields are passed over.
class FirstValueCombinerString final : public Combiner<IXUString, IXUString> {
 public:
  IXUString invalidValue() const override { return INVALID_STRING; }
  IXUString result(bool) const override { return first_; }
  void add(const IXUString& value, const IFormatDefinition* format,
           bool zeroFlaggedIsUndefined) override;
  void markUndefined(const IFormatDefinition*) override {}

 private:
  IXUString first_ = MISSING_STRING;
  bool nothingTaken_ = true;
};

// The first date (range) with a value; a missing or invalid one met before it colours the
// result. Once a value is taken, later ones change nothing, not even the flags.
template <typename T>
class FirstPointCombiner : public Combiner<T, T> {
 public:
  T result(bool incomplete) const override {
    if (invalidSeen_) return this->invalidValue();
    return withFlags(first_, missingSeen_ || incomplete || (first_ == empty_ && undefinedSeen_));
  }
  void add(const T& value, const IFormatDefinition*, bool) override {
    if (first_ != empty_) return;
    if (value.isMissing()) missingSeen_ = true;
    if (value.isInvalid()) invalidSeen_ = true;
    if (value.hasValue()) first_ = value;
  }
  void markUndefined(const IFormatDefinition*) override { undefinedSeen_ = true; }

 protected:
  explicit FirstPointCombiner(const T& empty) : first_(empty), empty_(empty) {}

 private:
  static IXUDate withFlags(const IXUDate& d, bool missing) {
    return IXUDate(d.getTime(), missing, false);
  }
  static IXUDateRange withFlags(const IXUDateRange& r, bool missing) {
    return IXUDateRange(r.getFrom(), r.getTo(), missing, false);
  }

  T first_;
  T empty_;
  bool missingSeen_ = false;
  bool invalidSeen_ = false;
  bool undefinedSeen_ = false;
};

class FirstValueCombinerDate final : public FirstPointCombiner<IXUDate> {
 public:
  FirstValueCombinerDate() : FirstPointCombiner(EMPTY_DATE) {}
  IXUDate invalidValue() const override { return INVALID_DATE; }
};

class FirstValueCombinerDateRange final : public FirstPointCombiner<IXUDateRange> {
 public:
  FirstValueCombinerDateRange() : FirstPointCombiner(EMPTY_DATE_RANGE) {}
  IXUDateRange invalidValue() const override { return INVALID_DATE_RANGE; }
};

}  // namespace kalvorrules_54_0
