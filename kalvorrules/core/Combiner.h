#pragma once

namespace kalvorrules_54_0 {

class IFormatDefinition;

// Folds the values of one aggregate, taken one by one, into its result, and decides the result's
// doubts: a field that does not apply, an absent occurrence, a range cut to the data or a filter.
// A combiner serves one aggregate of one rule and is not reused.
template <typename In, typename Out>
class Combiner {
 public:
  using InType = In;
  using OutType = Out;

  virtual ~Combiner() = default;

  // The result of an aggregate that meets a field that does not apply.
  virtual Out invalidValue() const = 0;
  // The aggregate; incomplete when a filtered reference took part.
  virtual Out result(bool incomplete) const = 0;
  // Takes one value of a field with that format (may be null). With zeroFlaggedIsUndefined the
  // number of an absent field counts as undefined instead of as a value.
  virtual void add(const In& value, const IFormatDefinition* format,
                   bool zeroFlaggedIsUndefined) = 0;
  // The aggregate lacks a value it may have: an absent occurrence or a range cut to the data.
  virtual void markUndefined(const IFormatDefinition* format) = 0;
};

}  // namespace kalvorrules_54_0
