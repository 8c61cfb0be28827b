/*
 * Computes sums, extremes, first values, distinct counts and sums of products over lists of field
 * references. Most built-ins only choose a combiner and pass it to aggregate, which resolves the
 * references in order, feeds the value of each visited occurrence to the combiner and asks it for
 * the result. An occurrence that is not applicable ends the whole calculation with an invalid
 * result, while cut or missing occurrences are only marked as undefined on the combiner. The
 * overloads that take ready values skip the walk and fold them directly, and sumOfProducts runs
 * its own loop because it has to advance several references together.
 */
#include <cstdint>
#include <type_traits>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/core/DateCombiner.h"
#include "kalvorrules/core/FirstValueCombiners.h"
#include "kalvorrules/core/NumberCombiner.h"
#include "kalvorrules/core/NumberOfDifferentValuesCombiner.h"
#include "kalvorrules/core/OccurrenceIdentifiers.h"
#include "kalvorrules/core/ReferenceWalk.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"

// The aggregates over field references: the walk that feeds a combiner, and the built-ins that
// build one.
namespace kalvorrules_54_0 {
namespace {

constexpr int kPlainMode = 0;
// Turns on both the occurrence table and the check of visited against expected occurrences in
// aggregate.
constexpr bool kRestrictToData = true;

// Picks the getter at compile time from the combiner's input type. A type without a branch fails
// at the static_assert instead of being read through the wrong getter.
template <typename T>
T valueOf(const RuntimeController& controller, const RtInternalIdentifier& identifier) {
  if constexpr (std::is_same_v<T, IXURationalNumber>) {
    return controller.getNumberValue(identifier);
  } else if constexpr (std::is_same_v<T, IXUString>) {
    return controller.getStringValue(identifier);
  } else if constexpr (std::is_same_v<T, IXUDate>) {
    return controller.getDateValue(identifier);
  } else {
    static_assert(std::is_same_v<T, IXUDateRange>);
    return controller.getDateRangeValue(identifier);
  }
}

}  // namespace

// The combiner is taken by value, so it starts fresh for each call and gathers state across all
// references of that call. With an empty list it is asked for its result without having received
// anything.
template <typename C>
typename C::OutType RuntimeController::aggregate(const IterationState& state,
                                                 const std::vector<FieldReference>& references,
                                                 C combiner, bool restrictToData) const {
  bool filtered = false;
  // Shared by all rounds of the loop and read only after identifierOfSingleOccurrence has returned
  // true for the current reference.
  RtInternalIdentifier single(std::string(), std::vector<int>(), -2);
  for (const FieldReference& reference : references) {
    if (identifierOfSingleOccurrence(reference, state, single)) {
      // One fixed occurrence: no bound to cap, no table, no filter, exactly one expected. An
      // unknown field goes the long way, whose capping refuses it.
      if (const IFormatDefinition* format = meta_->getFormatDefinition(reference.getName())) {
        if (!isApplicable(single, kPlainMode)) return combiner.invalidValue();
        if constexpr (std::is_same_v<typename C::InType, IXURationalNumber>) {
          // Reached only after the isApplicable check above, and reuses the format already looked
          // up.
          combiner.add(numberOfApplicable(single, format), format, true);
        } else {
          combiner.add(valueOf<typename C::InType>(*this, single), format, true);
        }
        continue;
      }
    }
    ResolvedFieldReference resolved(reference, state);
    // Must be taken before the capping below, so that it counts what the reference asks for and
    // not what the data holds.
    const std::int64_t expected = resolved.combinationCount();
    const IFormatDefinition* format = meta_->getFormatDefinition(reference.getName());
    if (resolved.isRootRange() && resolved.capRootToData(*dataContext_)) {
      combiner.markUndefined(format);
    }
    if (capToData(resolved)) combiner.markUndefined(format);
    // Stays set once any reference has a filter, because the combiner gets one flag for the whole
    // list.
    if (reference.getFilter() != nullptr) filtered = true;
    if (restrictToData) resolved.attachOccurrenceTable(*dataContext_);
    std::int64_t visited = 0;
    // The callback returns true for an occurrence that is not applicable, which makes the whole
    // aggregate invalid. Only values really added are counted in visited.
    const bool notApplicable = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      if (!isApplicable(identifier, kPlainMode)) return true;
      combiner.add(valueOf<typename C::InType>(*this, identifier), format, true);
      ++visited;
      return false;
    });
    if (notApplicable) return combiner.invalidValue();
    // If a reference spans 5 occurrences and the walk adds 3, then 3 < 5 and the result is marked
    // undefined. Without the restriction this comparison is skipped.
    if (restrictToData && visited < expected) combiner.markUndefined(format);
  }
  return combiner.result(filtered);
}

// Taking the combiner by reference lets one function serve the different number combiners without
// slicing them. The values come without a field, so they are folded with no format and no
// applicability check.
IXURationalNumber RuntimeController::aggregateValues(
    const std::set<IXURationalNumber>& values, NumberCombiner::NumberCombiner&& combiner) const {
  // A set holds equal values once. That cannot change a minimum or maximum, but a sum built on
  // this overload would lose repeated amounts.
  for (const IXURationalNumber& value : values) combiner.fold(value);
  return combiner.result(false);
}

IXUDate RuntimeController::aggregateValues(const std::vector<IXUDate>& values,
                                           DateCombiner::DateCombiner&& combiner) const {
  for (const IXUDate& value : values) combiner.fold(value);
  return combiner.result(false);
}

IXURationalNumber RuntimeController::sum(const IterationState& state,
                                         const std::vector<FieldReference>& references) const {
  return aggregate(state, references, NumberCombiner::SummeCombiner(), kRestrictToData);
}

IXURationalNumber RuntimeController::maxWert(const IterationState& state,
                                             const std::vector<FieldReference>& references) const {
  return aggregate(state, references, NumberCombiner::MaxWertCombiner(), kRestrictToData);
}

IXURationalNumber RuntimeController::maxWert(const std::set<IXURationalNumber>& values) const {
  return aggregateValues(values, NumberCombiner::MaxWertCombiner());
}

IXURationalNumber RuntimeController::minWert(const IterationState& state,
                                             const std::vector<FieldReference>& references) const {
  return aggregate(state, references, NumberCombiner::MinWertCombiner(), kRestrictToData);
}

IXURationalNumber RuntimeController::minWert(const std::set<IXURationalNumber>& values) const {
  return aggregateValues(values, NumberCombiner::MinWertCombiner());
}

IXUDate RuntimeController::maxValue(const IterationState& state,
                                    const std::vector<FieldReference>& references) const {
  return aggregate(state, references, DateCombiner::MaxValueCombiner(), kRestrictToData);
}

IXUDate RuntimeController::maxValue(const std::vector<IXUDate>& values) const {
  return aggregateValues(values, DateCombiner::MaxValueCombiner());
}

IXUDate RuntimeController::minValue(const IterationState& state,
                                    const std::vector<FieldReference>& references) const {
  return aggregate(state, references, DateCombiner::MinValueCombiner(), kRestrictToData);
}

IXUDate RuntimeController::minValue(const std::vector<IXUDate>& values) const {
  return aggregateValues(values, DateCombiner::MinValueCombiner());
}

// The walk does not stop at the first value found: a later occurrence that is not applicable still
// makes the result invalid.
template <typename T>
T RuntimeController::firstValue(const IterationState& state,
                                const std::vector<FieldReference>& references) const {
  // The first value in reference order counts, so absent occurrences are walked too.
  if constexpr (std::is_same_v<T, IXURationalNumber>) {
    return aggregate(state, references, NumberCombiner::FirstValueCombinerNumber(), false);
  } else if constexpr (std::is_same_v<T, IXUString>) {
    return aggregate(state, references, FirstValueCombinerString(), false);
  } else if constexpr (std::is_same_v<T, IXUDate>) {
    return aggregate(state, references, FirstValueCombinerDate(), false);
  } else {
    static_assert(std::is_same_v<T, IXUDateRange>);
    return aggregate(state, references, FirstValueCombinerDateRange(), false);
  }
}

// The template body is visible only in this source file, so other files can link just the types
// instantiated here. A further type needs its own branch in firstValue and in valueOf as well.
template IXURationalNumber RuntimeController::firstValue<IXURationalNumber>(
    const IterationState&, const std::vector<FieldReference>&) const;
template IXUString RuntimeController::firstValue<IXUString>(
    const IterationState&, const std::vector<FieldReference>&) const;
template IXUDate RuntimeController::firstValue<IXUDate>(const IterationState&,
                                                        const std::vector<FieldReference>&) const;
template IXUDateRange RuntimeController::firstValue<IXUDateRange>(
    const IterationState&, const std::vector<FieldReference>&) const;

// T selects the kind of value that is compared; the count itself is a number for every T.
template <typename T>
IXURationalNumber RuntimeController::numberOfDifferentValues(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  return aggregate(state, references, NumberOfDifferentValuesCombiner<T>(), kRestrictToData);
}

template IXURationalNumber RuntimeController::numberOfDifferentValues<IXURationalNumber>(
    const IterationState&, const std::vector<FieldReference>&) const;
template IXURationalNumber RuntimeController::numberOfDifferentValues<IXUString>(
    const IterationState&, const std::vector<FieldReference>&) const;
template IXURationalNumber RuntimeController::numberOfDifferentValues<IXUDate>(
    const IterationState&, const std::vector<FieldReference>&) const;

// Multiplies the values at the same position of every reference and adds up the products: values
// 2, 3 and 4, 5 give 2*4 + 3*5 = 23. The loop ends as soon as one reference has no further
// occurrence.
IXURationalNumber RuntimeController::sumOfProducts(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  IXURationalNumber total(0, false, false, false, false);
  // Needed for termination too: with no cursors allHaveNext would always be true and the loop
  // would never end.
  if (references.empty()) return total;
  bool incomplete = false;
  std::vector<ResolvedFieldReference> resolved;
  resolved.reserve(references.size());
  for (const FieldReference& reference : references) {
    resolved.emplace_back(reference, state);
    // capToData has to stand first, since a filter tested before it would short-circuit the
    // condition and leave the reference uncapped.
    if (capToData(resolved.back()) || reference.getFilter() != nullptr) incomplete = true;
  }
  // Built only once resolved is full, so no later growth can move the elements the cursors were
  // made from.
  std::vector<FieldReferenceCursor> cursors;
  cursors.reserve(resolved.size());
  for (const ResolvedFieldReference& reference : resolved) cursors.emplace_back(reference);

  const auto allHaveNext = [&cursors] {
    for (const FieldReferenceCursor& cursor : cursors) {
      if (!cursor.hasNext()) return false;
    }
    return true;
  };
  // Every factor of a step is multiplied; the references walk in step.
  while (allHaveNext()) {
    // Starts at 1, the neutral factor, anew for each step.
    IXURationalNumber product(1, false, false, false, false);
    for (FieldReferenceCursor& cursor : cursors) {
      const RtInternalIdentifier identifier = cursor.nextIdentifier();
      // One factor that is not applicable discards the total gathered so far.
      if (!isApplicable(identifier, kPlainMode)) return INVALID_NUMBER;
      product = product.multiply(getStoredNumberValue(identifier));
    }
    total = total.add(product);
  }
  // Keeps the amount but rebuilds the number with two flags set, so a total over capped or
  // filtered references differs from a complete one.
  if (incomplete) return IXURationalNumber(total.getRationalNumber(), false, true, true, false);
  return total;
}

}  // namespace kalvorrules_54_0
