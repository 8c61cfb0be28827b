/*
 * Decides whether values repeat among fields, whether a group's key fields repeat between
 * occurrences, and whether values lie inside or outside a set. The set tests work in two stages:
 * the texts of the other fields are collected first, then a shared overload checks the tested
 * fields against them, as numbers or as texts by the format of the first tested field.
 * COND_TRUE_INCOMPLETE marks a positive answer that rests on filtered, capped or absent values.
 * The uniqueness test keeps its findings in a cache supplied by the caller, which the first call
 * fills and later calls only query.
 */
#include <set>
#include <utility>
#include <vector>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/ReferenceWalk.h"
#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"

// Duplicates among occurrences, unique repetitions of a group's key fields, and value sets.
namespace kalvorrules_54_0 {
namespace {

constexpr int kPlainMode = 0;

// A null definition makes the cast null as well, so such a name is compared as text.
bool hasNumberFormat(const IMetaDataValidierung& meta, const std::string& name) {
  return dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition(name)) != nullptr;
}

// The key fields of one occurrence: values with a presence flag, number fields apart.
struct KeyTuple {
  // A position stands for the same key field in every tuple built from one reference list. The
  // flag tells a real empty text or zero from the placeholder stored for an absent field.
  std::vector<std::pair<std::string, bool>> texts;
  std::vector<std::pair<IXURationalNumber, bool>> numbers;

  bool anyPresent() const {
    for (const auto& text : texts) {
      if (text.second) return true;
    }
    for (const auto& number : numbers) {
      if (number.second) return true;
    }
    return false;
  }
};

// Equal when every key field is equal in both or absent in both; incomplete when some are absent.
ConditionResult compareKeys(const KeyTuple& a, const KeyTuple& b) {
  // Tuples without key fields never match; otherwise two of them would count as equal for lack of
  // a difference.
  if ((a.texts.empty() && a.numbers.empty()) || (b.texts.empty() && b.numbers.empty())) {
    return COND_FALSE;
  }
  std::size_t absentInBoth = 0;
  // Indexing the right side by the left side's size relies on both tuples coming from the same
  // references and number flags. The counter is shared by the calls for texts and for numbers.
  const auto comparePositions = [&absentInBoth](const auto& left, const auto& right) {
    for (std::size_t i = 0; i < left.size(); ++i) {
      // A field present on one side only makes the keys differ. The flag is compared before the
      // value, so a placeholder is never matched against real data.
      if (left[i].second != right[i].second) return false;
      if (!left[i].second) {
        ++absentInBoth;
      } else if (!(left[i].first == right[i].first)) {
        return false;
      }
    }
    return true;
  };
  if (!comparePositions(a.texts, b.texts) || !comparePositions(a.numbers, b.numbers)) {
    return COND_FALSE;
  }
  const std::size_t positions = a.texts.size() + a.numbers.size();
  // Keys absent everywhere on both sides are no duplicate. With three positions, 3 shared absences
  // give COND_FALSE, 1 or 2 give COND_TRUE_INCOMPLETE and 0 gives COND_TRUE, provided the present
  // values agree.
  if (absentInBoth == positions) return COND_FALSE;
  return absentInBoth == 0 ? COND_TRUE : COND_TRUE_INCOMPLETE;
}

ConditionResult trueOrIncomplete(bool incomplete) {
  return incomplete ? COND_TRUE_INCOMPLETE : COND_TRUE;
}

// A true answer becomes incomplete when the collected values were.
ConditionResult incompleteIf(bool incomplete, ConditionResult result) {
  return incomplete && result != COND_FALSE ? COND_TRUE_INCOMPLETE : result;
}

}  // namespace

ConditionResult RuntimeController::hasDuplicates(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  if (references.empty()) return COND_FALSE;
  // The first reference decides for the whole list, so later fields are read as numbers or texts
  // regardless of their own format.
  const bool asNumbers = hasNumberFormat(*meta_, references.front().getName());
  // The sets live across all references, so a value in one field and the same value in another
  // count as duplicates, not just repeats within one field. Only the set chosen by asNumbers is
  // filled.
  std::set<IXURationalNumber> numbers;
  std::set<std::string> texts;
  bool filtered = false;
  // True when the value was there already.
  const auto seenBefore = [&](const RtInternalIdentifier& identifier) {
    return asNumbers ? !numbers.insert(getNumberValue(identifier)).second
                     : !texts.insert(getValueText(identifier)).second;
  };
  for (const FieldReference& reference : references) {
    if (!reference.isMulti()) {
      const RtInternalIdentifier identifier = resolveIdentifier(state, reference);
      // The state test must stand left of seenBefore, which inserts as it tests. Absent and
      // inapplicable fields would otherwise enter the set, and two of them would look like a
      // duplicate.
      if (getFieldState(identifier, kPlainMode) == FIELD_PRESENT && seenBefore(identifier)) {
        return trueOrIncomplete(filtered);
      }
      continue;
    }
    ResolvedFieldReference resolved(reference, state);
    capToData(resolved);
    const bool duplicate = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return false;
      // The mark stays set for the rest of the search: once a filtered reference has delivered a
      // present value, a later hit is incomplete even if it lies between unfiltered fields.
      if (reference.getFilter() != nullptr) filtered = true;
      return seenBefore(identifier);
    });
    if (duplicate) return trueOrIncomplete(filtered);
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::isRepetitionNotUnique(
    const IterationState& state, const std::vector<FieldReference>& references,
    const std::vector<int>& levels, RepetitionNotUniqueErrorCache& cache, int boundLevel) const {
  // Only the call that finds the cache unfilled walks the group. Later calls ignore their
  // references, levels and boundLevel, so one cache must serve one group and one state of the
  // data.
  if (!cache.isFilled()) {
    std::vector<int> lower = state.getIndices();
    std::vector<int> upper = state.getIndices();
    for (int level : levels) {
      // A level addresses its own position in the indices but asks for the maximum under level -
      // 1. With indices {3, 2, 5}, level 1, an occurrence maximum of 4 and a maximum row of 10,
      // the bounds become {3, 1, 1} and {3, 4, 10}. A level beyond the indices throws through
      // at().
      lower.at(static_cast<std::size_t>(level)) = 1;
      upper.at(static_cast<std::size_t>(level)) = dataContext_->getMaxOccurrence(level - 1);
    }
    if (!lower.empty()) {
      // The last index is the row and is opened to the full range after the loop, so this setting
      // wins even if a level names the same position.
      lower.back() = 1;
      upper.back() = dataContext_->getMaxRow();
    }
    const IterationSpec group(lower, std::move(upper), dataContext_->getOccurrenceTable(),
                              boundLevel);

    // Formats are looked up once per key field here, not again for each occurrence of the walk.
    // Entry i belongs to references[i].
    std::vector<bool> numberKeys;
    numberKeys.reserve(references.size());
    for (const FieldReference& reference : references) {
      numberKeys.push_back(hasNumberFormat(*meta_, reference.getName()));
    }
    std::vector<std::pair<std::vector<int>, KeyTuple>> kept;
    for (IterationStateIterator walk = group.iterator(); walk.hasNext();) {
      const IterationState occurrence = walk.next();
      KeyTuple tuple;
      bool applicable = true;
      for (std::size_t i = 0; i < references.size() && applicable; ++i) {
        const RtInternalIdentifier identifier =
            ResolvedFieldReference(references[i], occurrence).firstIdentifier();
        const int fieldState = getFieldState(identifier, kPlainMode);
        // One inapplicable key field drops the whole occurrence: it is neither compared nor kept
        // for later comparisons.
        if (fieldState == FIELD_NOT_APPLICABLE) {
          applicable = false;
        } else if (numberKeys[i]) {
          const bool present = fieldState == FIELD_PRESENT;
          // The zero only holds the position, so that the tuples stay aligned; compareKeys reads
          // the flag before it looks at the number.
          tuple.numbers.emplace_back(present ? getNumberValue(identifier)
                                             : IXURationalNumber(0, false, false, false, false),
                                     present);
        } else {
          const bool present = fieldState == FIELD_PRESENT;
          tuple.texts.emplace_back(present ? getValueText(identifier) : std::string(), present);
        }
      }
      // An occurrence without a present key is not kept either, so wholly empty repetitions never
      // conflict with each other.
      if (!applicable || !tuple.anyPresent()) continue;
      // Every earlier occurrence is compared, with no stop at the first match, so that each
      // conflicting pair is recorded. Four identical keys give 1 + 2 + 3 = 6 pairs. Matches with
      // shared absent fields count too.
      for (const auto& [indices, earlier] : kept) {
        if (compareKeys(tuple, earlier) != COND_FALSE) {
          cache.addDuplicatePair(occurrence.getIndices(), indices);
        }
      }
      // The tuple is added after its comparisons, which keeps an occurrence from matching itself.
      kept.emplace_back(occurrence.getIndices(), std::move(tuple));
    }
    // The mark is set even when no pair was found, so a group without duplicates is not walked
    // again. An exception on the way leaves the cache unfilled.
    cache.setFilled();
  }
  // The answer concerns the current occurrence only, and a match that was incomplete is reported
  // as plain COND_TRUE.
  return cache.contains(state.getIndices()) ? COND_TRUE : COND_FALSE;
}

namespace {

// Caps each level of the reference (the last one of a relative reference excepted) to the data's
// count of that level; true when a bound was lowered.
bool capEachLevel(ResolvedFieldReference& resolved, const RuntimeDataContext& data) {
  const int levels = resolved.levelCount() - (resolved.isRelative() ? 1 : 0);
  bool lowered = false;
  for (int level = 0; level < levels; ++level) {
    // capUpperBound must stay left of the ||. With the operands swapped, the first lowered level
    // would short-circuit the rest and leave their bounds uncapped.
    lowered = resolved.getSpec().capUpperBound(level, data.getLevelCount(level)) || lowered;
  }
  return lowered;
}

}  // namespace

// Returns false as soon as one reference meets an inapplicable field; texts is then only partly
// filled and the callers discard it. The incomplete flag is reset here, whereas texts is added to
// and has to arrive empty if nothing else is to be in it.
bool RuntimeController::collectValues(const IterationState& state,
                                      const std::vector<FieldReference>& others,
                                      std::set<std::string>& texts, bool& incomplete) const {
  incomplete = false;
  for (const FieldReference& reference : others) {
    // A filter counts as incomplete by its presence alone, whether or not it leaves out a value.
    if (reference.getFilter() != nullptr) incomplete = true;
    ResolvedFieldReference resolved(reference, state);
    if (capEachLevel(resolved, *dataContext_)) incomplete = true;
    const bool notApplicable = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      const int fieldState = getFieldState(identifier, kPlainMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      if (fieldState == FIELD_ABSENT) {
        incomplete = true;
      } else {
        texts.insert(getValueText(identifier));
      }
      return false;
    });
    if (notApplicable) return false;
  }
  return true;
}

// The lenient counterpart of collectValues: absent and inapplicable fields are skipped without a
// trace. The result is true only if a filtered reference delivered a present value, so a filter
// that lets nothing through does not weaken the later answer.
bool RuntimeController::collectPresentValues(const IterationState& state,
                                             const std::vector<FieldReference>& others,
                                             std::set<std::string>& texts) const {
  bool filteredContribution = false;
  for (const FieldReference& reference : others) {
    ResolvedFieldReference resolved(reference, state);
    capToData(resolved);
    resolved.attachOccurrenceTable(*dataContext_);
    // The callback always returns false because no value ends the collection; the walk's result
    // therefore carries nothing.
    walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      if (getFieldState(identifier, kPlainMode) == FIELD_PRESENT) {
        texts.insert(getValueText(identifier));
        if (reference.getFilter() != nullptr) filteredContribution = true;
      }
      return false;
    });
  }
  return filteredContribution;
}

std::set<IXURationalNumber> RuntimeController::toNumberSet(const std::set<std::string>& texts,
                                                           bool asNumbers) const {
  std::set<IXURationalNumber> numbers;
  // In a text comparison the numbers are never read, so texts that are not numeric are not parsed
  // at all.
  if (!asNumbers) return numbers;
  for (const std::string& text : texts) numbers.insert(IXURationalNumber(text));
  return numbers;
}

namespace {

// The decision of the value-set tests: the first reference of the tested list.
bool comparesAsNumbers(const IMetaDataValidierung& meta,
                       const std::vector<FieldReference>& references) {
  return !references.empty() && hasNumberFormat(meta, references.front().getName());
}

}  // namespace

ConditionResult RuntimeController::isNoValueIn(const IterationState& state,
                                               const std::vector<FieldReference>& references,
                                               const std::vector<FieldReference>& others) const {
  std::set<std::string> texts;
  bool incomplete = false;
  const bool applicable = collectValues(state, others, texts, incomplete);
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  // An inapplicable field among the others settles the answer as false before the incomplete text
  // set is used.
  if (!applicable) return COND_FALSE;
  return isNoValueIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers, incomplete,
                     false);
}

ConditionResult RuntimeController::isNoValueIn(const IterationState& state,
                                               const std::vector<FieldReference>& references,
                                               const std::set<std::string>& texts) const {
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  return isNoValueIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers, false,
                     false);
}

ConditionResult RuntimeController::isNoValueIn(const IterationState& state,
                                               const std::vector<FieldReference>& references,
                                               const std::set<std::string>& texts,
                                               const std::set<IXURationalNumber>& numbers,
                                               bool asNumbers, bool incomplete,
                                               bool notApplicable) const {
  if (notApplicable) return COND_FALSE;
  bool ownIncomplete = false;
  for (const FieldReference& reference : references) {
    ResolvedFieldReference resolved(reference, state);
    // The capping call stands first because it changes the bounds; behind the filter test it would
    // be skipped for filtered references.
    if (capEachLevel(resolved, *dataContext_) || reference.getFilter() != nullptr) {
      ownIncomplete = true;
    }
    const bool found = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      const int fieldState = getFieldState(identifier, kPlainMode);
      // An inapplicable tested field is reported like a hit and makes the whole answer COND_FALSE.
      // An absent one only weakens it: tested values A and absent against the set {B} give
      // COND_TRUE_INCOMPLETE.
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      if (fieldState == FIELD_ABSENT) {
        ownIncomplete = true;
        return false;
      }
      return asNumbers ? numbers.count(getNumberValue(identifier)) != 0
                       : texts.count(getValueText(identifier)) != 0;
    });
    if (found) return COND_FALSE;
  }
  // Reached when nothing was found, which includes an empty reference list. Incompleteness on
  // either side, collected or tested, is enough to weaken the result.
  return incompleteIf(incomplete, trueOrIncomplete(ownIncomplete));
}

ConditionResult RuntimeController::isAnyValueIn(const IterationState& state,
                                                const std::vector<FieldReference>& references,
                                                const std::vector<FieldReference>& others) const {
  std::set<std::string> texts;
  const bool filteredContribution = collectPresentValues(state, others, texts);
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  return isAnyValueIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers,
                      filteredContribution);
}

ConditionResult RuntimeController::isAnyValueIn(const IterationState& state,
                                                const std::vector<FieldReference>& references,
                                                const std::set<std::string>& texts) const {
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  return isAnyValueIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers, false);
}

ConditionResult RuntimeController::isAnyValueIn(const IterationState& state,
                                                const std::vector<FieldReference>& references,
                                                const std::set<std::string>& texts,
                                                const std::set<IXURationalNumber>& numbers,
                                                bool asNumbers, bool filteredContribution) const {
  // Nothing can lie in an empty set, so the tested fields need not be resolved.
  if (texts.empty()) return COND_FALSE;
  const auto inSets = [&](const RtInternalIdentifier& identifier) {
    if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return false;
    return asNumbers ? numbers.count(getNumberValue(identifier)) != 0
                     : texts.count(getValueText(identifier)) != 0;
  };
  for (const FieldReference& reference : references) {
    if (!reference.isMulti()) {
      if (inSets(resolveIdentifier(state, reference))) {
        return incompleteIf(filteredContribution, COND_TRUE);
      }
      continue;
    }
    ResolvedFieldReference resolved(reference, state);
    capToData(resolved);
    resolved.attachOccurrenceTable(*dataContext_);
    if (walkResolved(resolved, inSets)) {
      // The first hit decides. A match through a filter returns COND_TRUE_INCOMPLETE even if a
      // later unfiltered reference would match as well.
      return incompleteIf(filteredContribution, trueOrIncomplete(reference.getFilter() != nullptr));
    }
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::isAnyValueNotIn(
    const IterationState& state, const std::vector<FieldReference>& references,
    const std::vector<FieldReference>& others) const {
  // Tested before collecting, since without a present value the other fields cannot change the
  // answer. The shared overload repeats the test for callers that bring a finished text set.
  if (isNonePresent(state, references)) return COND_FALSE;
  std::set<std::string> texts;
  bool incomplete = false;
  const bool applicable = collectValues(state, others, texts, incomplete);
  if (!applicable) return COND_FALSE;
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  return isAnyValueNotIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers,
                         incomplete, false);
}

ConditionResult RuntimeController::isAnyValueNotIn(const IterationState& state,
                                                   const std::vector<FieldReference>& references,
                                                   const std::set<std::string>& texts) const {
  const bool asNumbers = comparesAsNumbers(*meta_, references);
  return isAnyValueNotIn(state, references, texts, toNumberSet(texts, asNumbers), asNumbers, false,
                         false);
}

ConditionResult RuntimeController::isAnyValueNotIn(const IterationState& state,
                                                   const std::vector<FieldReference>& references,
                                                   const std::set<std::string>& texts,
                                                   const std::set<IXURationalNumber>& numbers,
                                                   bool asNumbers, bool incomplete,
                                                   bool notApplicable) const {
  if (notApplicable || isNonePresent(state, references)) return COND_FALSE;
  // Absent and inapplicable fields never count as outside the set. An empty set, unlike in
  // isAnyValueIn, makes the first present value a hit.
  const auto notInSets = [&](const RtInternalIdentifier& identifier) {
    if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return false;
    return asNumbers ? numbers.count(getNumberValue(identifier)) == 0
                     : texts.count(getValueText(identifier)) == 0;
  };
  for (const FieldReference& reference : references) {
    if (!reference.isMulti()) {
      if (notInSets(resolveIdentifier(state, reference)))
        return incompleteIf(incomplete, COND_TRUE);
      continue;
    }
    ResolvedFieldReference resolved(reference, state);
    capToData(resolved);
    if (walkResolved(resolved, notInSets)) {
      return incompleteIf(incomplete, trueOrIncomplete(reference.getFilter() != nullptr));
    }
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::isInTableValues(const IterationState& state,
                                                   const std::vector<FieldReference>& references,
                                                   const std::vector<IXUString>& keys) const {
  std::vector<std::string> keyTexts;
  keyTexts.reserve(keys.size());
  for (const IXUString& key : keys) {
    // One unusable key rejects the lookup. The remaining texts keep the order of the keys, as
    // getTableValues receives them as one list.
    if (key.isMissing() || key.isInvalid() || key.getText().empty()) return COND_FALSE;
    keyTexts.push_back(key.getText());
  }
  // Only the first reference is tested. An empty list throws std::out_of_range here, though not if
  // a key has already led to COND_FALSE.
  const FieldReference& reference = references.at(0);
  const IXUString value = getStringValue(state, reference);
  if (value.isMissing() || value.isInvalid() || value.getText().empty()) return COND_FALSE;
  const auto* format =
      dynamic_cast<const FormatDefinitionString*>(meta_->getFormatDefinition(reference.getName()));
  if (format == nullptr) return COND_FALSE;
  return format->getTableValues(keyTexts).count(value.getText()) != 0 ? COND_TRUE : COND_FALSE;
}

}  // namespace kalvorrules_54_0
