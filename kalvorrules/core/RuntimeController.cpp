/*
 * Answers whether the occurrences a field reference denotes are present, absent or not applicable,
 * and tests containers and value sets against the same data. A single reference is looked up
 * directly; a multi reference goes through walkOccurrences, which tries the stack bounds of
 * resolveFlat first and falls back to a ResolvedFieldReference with a cursor. The visitor on
 * either route asks for the field state and ends the walk once the test is settled.
 * COND_TRUE_INCOMPLETE marks a true answer that a filter, a missing element or undelivered data
 * leaves in doubt. The const methods share mutable buffers, so calls on one controller must not
 * overlap.
 */
#include "kalvorrules/core/RuntimeController.h"

#include <cstddef>
#include <utility>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IXUValue.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/OccurrenceIdentifiers.h"
#include "kalvorrules/core/FlatWalk.h"
#include "kalvorrules/core/ResolvedFieldReference.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"
#include "kalvorrules/core/ValidationParameters.h"

// The presence tests and what they share with the getters and aggregates.
namespace kalvorrules_54_0 {
namespace {

// The mode decides whether applicability may also depend on the containers above: plain mode does
// not ask them, absence mode may (see asksAncestors).
constexpr int kPlainMode = 0;
constexpr int kAbsenceMode = 1;
// Codes in the place of an index that stand for a key: resolveSemanticIndex resolves -4 through a
// relative reference and -6 through the state.
constexpr int kKeyed = -4;
constexpr int kEveryKey = -6;

// One shared instance, built at the first call, so that overloads without a state can pass a
// reference that stays valid.
const IterationState& emptyState() {
  static const IterationState empty;
  return empty;
}

const FieldReference& emptyReference() {
  static const FieldReference empty;
  return empty;
}

}  // namespace

// Fills one lower and upper bound per level, the root at 0 and layers[p - 1] at p. False sends the
// caller to the general walk, and bounds may then be partly filled and must not be used. Example:
// the state's indices are {1, 3} and the levels are from-state, from-state, 1 to 50; the bounds
// become 1..1, 3..3 and 1..50.
bool resolveFlat(const IterationState& state, const FieldReference& reference,
                 FlatBounds& bounds) {
  constexpr int kFromState = -1;
  const SemanticIndexTemplate* key = reference.getSemanticIndex();
  if (key != nullptr && key->getKind() != SemanticIndexTemplate::kNone) return false;
  const std::vector<LayerSpec>& layers = reference.getLayers();
  // The root takes a level of its own, hence the + 1; the check must come before the loop writes
  // into the bounds.
  if (layers.size() + 1 > FlatBounds::kMaxLevels) return false;
  // A parent is asked for but the state has none, so this must be ruled out before flatParent is
  // called.
  if (reference.getUseParentState() && !state.isEmpty() && state.getParent() == nullptr) {
    return false;
  }
  const std::vector<int>& given = flatParent(state, reference).getIndices();
  bounds.levels = layers.size() + 1;
  for (std::size_t p = 0; p < bounds.levels; ++p) {
    const LayerSpec& layer = p == 0 ? reference.getFirstLayer() : layers[p - 1];
    if (layer.start == kFromState) {
      // The state is too short to supply this level; reading given[p] would run past its end.
      if (p >= given.size()) return false;
      bounds.lower[p] = bounds.upper[p] = given[p];
    } else {
      bounds.lower[p] = layer.start;
      bounds.upper[p] = layer.end;
    }
    // A key level, or a range across its code, is walked by keys.
    if (bounds.lower[p] <= kEveryKey && kEveryKey <= bounds.upper[p]) return false;
    // Takes the case the check above lets through: a level that starts at -6 and whose upper bound
    // lies below that. Both checks come after the branch, so a -6 copied from the state is caught
    // as well.
    if (bounds.lower[p] == kEveryKey) return false;
  }
  return true;
}

void capFlat(const IMetaDataValidierung& meta, const RuntimeDataContext& context,
             const FieldReference& reference, FlatBounds& bounds) {
  // As capToData: the root to the data's highest root index, then the levels below.
  const std::string& path = meta.getPfadName(reference.getName());
  // A root fixed to one index keeps its bounds, which also saves the lookup of the root
  // occurrences.
  if (bounds.lower[0] != bounds.upper[0]) {
    // Stays 0 as the limit when the data record no occurrence of the element.
    int highestRoot = 0;
    if (const RuntimeDataContext::RootOccurrences* roots =
            context.getRootOccurrences(firstPathElement(path));
        roots && !roots->empty()) {
      // The occurrences are ordered by root index, so the last entry has the highest: roots 1, 2
      // and 5 give 5.
      highestRoot = roots->rbegin()->first;
    }
    bounds.cap(0, highestRoot);
  } else {
    firstPathElementView(path);  // refuses an empty path as capToData does
  }
  const std::size_t n = bounds.levels;
  const bool relative = reference.isRelative();
  // The last level of a relative reference counts rows, so it is limited by the maximum row and
  // left out of the loop below. With n = 3, level 2 gets the row limit and level 1 its level
  // count; for a reference that is not relative, levels 1 and 2 both get level counts. n is at
  // least 1, so n - 1 cannot wrap.
  if (relative) bounds.cap(n - 1, context.getMaxRow());
  const std::size_t end = relative ? n - 1 : n;
  for (std::size_t level = 1; level < end; ++level) {
    bounds.cap(level, context.getLevelCount(static_cast<int>(level)));
  }
}

// The parameters are read here, so that pointer must not be null even if no rule ever runs; the
// others are just stored. The initialisers follow the declaration order of the members.
RuntimeController::RuntimeController(IErgebnis* ergebnis, RuntimeDataContext* dataContext,
                                     ValidationLogger* logger,
                                     const ValidationParameters* parameters,
                                     const IMetaDataValidierung* meta)
    : meta_(meta),
      ergebnis_(ergebnis),
      logger_(logger),
      parameters_(parameters),
      dataContext_(dataContext),
      referenceTime_(parameters->referenzzeit) {}

RuntimeController::~RuntimeController() = default;

// Applicability is asked first, so a value stored for an occurrence that does not apply never
// counts as present.
int RuntimeController::getFieldState(const RtInternalIdentifier& identifier, int mode) const {
  if (!isApplicable(identifier, mode)) return FIELD_NOT_APPLICABLE;
  return dataContext_->hasValue(identifier) ? FIELD_PRESENT : FIELD_ABSENT;
}

bool RuntimeController::asksAncestors(int mode) const {
  // isHModell answers the negation of the dataset's B77DV setting; it is not asked when no
  // ancestor is excluded, as the answer is the same either way.
  return mode != kPlainMode && dataContext_->hasExcludedAncestors() && !meta_->isHModell();
}

bool RuntimeController::isApplicable(const RtInternalIdentifier& identifier, int mode) const {
  return dataContext_->isApplicable(identifier, asksAncestors(mode));
}

// When this returns false, neither output has been written and the caller has to resolve the
// reference itself. On true, a null text has two meanings that applicable tells apart: no value,
// or an occurrence that does not apply.
bool RuntimeController::plainText(const IterationState& state, const FieldReference& reference,
                                  bool& applicable, const std::string*& text) const {
  if (!reference.getText().empty()) return false;
  // The view refers to this array, so it must not leave the function.
  int indices[kMaxPlainLevels];
  OccurrenceView occurrence;
  if (!viewOfPlainReference(reference, state, indices, occurrence)) return false;
  applicable = dataContext_->isApplicable(occurrence, asksAncestors(kPlainMode));
  text = applicable ? dataContext_->findInternalText(occurrence) : nullptr;
  return true;
}

int RuntimeController::singleFieldState(const IterationState& state,
                                        const FieldReference& reference, int mode) const {
  // A plain reference is looked up through a view of its name and indices: nothing is copied.
  int indices[kMaxPlainLevels];
  if (OccurrenceView occurrence; viewOfPlainReference(reference, state, indices, occurrence)) {
    if (!dataContext_->isApplicable(occurrence, asksAncestors(mode))) return FIELD_NOT_APPLICABLE;
    return dataContext_->hasValue(occurrence) ? FIELD_PRESENT : FIELD_ABSENT;
  }
  // The scratch identifier is read to the end here before anything resolves again.
  return getFieldState(resolveInScratch(state, reference), mode);
}

RtInternalIdentifier RuntimeController::resolveIdentifier(const IterationState& state,
                                                          const FieldReference& reference) const {
  return identifierOfReference(reference, state);
}

const RtInternalIdentifier& RuntimeController::resolveInScratch(
    const IterationState& state, const FieldReference& reference) const {
  // A plain reference is written straight into the buffer; any other is built as a new identifier
  // and assigned to it. Two calls return the same object, so the second changes what the first
  // caller still holds.
  if (!identifierOfPlainReference(reference, state, scratch_)) {
    scratch_ = identifierOfReference(reference, state);
  }
  return scratch_;
}

// Works on the reference's own spec, so it must run before a cursor is made from that reference. A
// spec without levels has no root to cap and is left alone.
bool RuntimeController::capToData(ResolvedFieldReference& reference) const {
  if (reference.levelCount() == 0) return false;
  const std::string element = firstPathElement(meta_->getPfadName(reference.getName()));
  int highestRoot = 0;
  if (const RuntimeDataContext::RootOccurrences* roots = dataContext_->getRootOccurrences(element);
      roots && !roots->empty()) {
    highestRoot = roots->rbegin()->first;
  }
  bool changed = reference.getSpec().capUpperBound(0, highestRoot);
  // The call stands left of the || so that it runs even when the root was already lowered;
  // swapped, the levels below would then stay uncapped. It starts at 1 because the root is done.
  changed = reference.capLevelsToData(*dataContext_, 1) || changed;
  return changed;
}

// An ordinary index such as 3 comes back as 3. A key code also comes back unchanged when there is
// nothing to take a key from: -6 with an empty state, -4 with a reference that is not relative or
// whose key spec is empty.
int RuntimeController::resolveSemanticIndex(const std::string& name, int code,
                                            const IterationState& state,
                                            const FieldReference& reference) const {
  if (code == kEveryKey) {
    if (state.isEmpty()) return code;
    return dataContext_->resolveTopLevelKey(name, state.getKey());
  }
  if (code == kKeyed && reference.isRelative()) {
    const SemanticIndexSpec spec = reference.semanticIndexSpecFor(state);
    if (spec.isEmpty()) return code;
    return dataContext_->resolveTopLevelKey(name, dataContext_->keyOf(spec));
  }
  return code;
}

// The visitor returns true to stop, and that is also the result; a walk that ends by itself, even
// without any occurrence, gives false. The two routes have to agree on order and filtering, as the
// tests cannot tell which one ran.
template <typename Visit>
bool RuntimeController::walkOccurrences(const IterationState& state,
                                        const FieldReference& reference, Walk walk,
                                        Visit&& visit) const {
  // A reference whose levels all count (no key level, no key template, no occurrence table) is
  // walked on the stack and the run's reused buffers.
  if (FlatBounds bounds; resolveFlat(state, reference, bounds)) {
    // Capping precedes the size check, so a wide range over little data can still take the flat
    // walk.
    if (walk != Walk::kFull) capFlat(*meta_, *dataContext_, reference, bounds);
    // A large walk takes the occurrence table, which the general walk consults.
    if (walk != Walk::kCappedWithTable || !bounds.isLarge()) {
      return walkFlat(scratchStore_, filterAnswers_, bounds, state, reference, visit);
    }
  }
  // The general route depends on its order: resolve, cap, attach the table, then create the
  // cursor. The table is attached for a large spec, and capping first lets the reduced size
  // decide.
  ResolvedFieldReference resolved(reference, state);
  if (walk != Walk::kFull) capToData(resolved);
  if (walk == Walk::kCappedWithTable) resolved.attachOccurrenceTable(*dataContext_);
  FieldReferenceCursor cursor(resolved);
  // One identifier is refilled for each step, so a visitor must copy what it wants to keep. The
  // cast to const below keeps it from altering the object the cursor writes to.
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), -2);
  while (cursor.hasNext()) {
    cursor.nextIdentifier(identifier);
    if (visit(static_cast<const RtInternalIdentifier&>(identifier))) return true;
  }
  return false;
}

// A single reference denotes one occurrence, so the kind of walk plays no part for it. A multi
// reference without occurrences gives false.
bool RuntimeController::anyOccurrenceInState(const IterationState& state,
                                             const FieldReference& reference, Walk walk, int mode,
                                             int fieldState) const {
  if (!reference.isMulti()) {
    return singleFieldState(state, reference, mode) == fieldState;
  }
  return walkOccurrences(state, reference, walk, [&](const RtInternalIdentifier& identifier) {
    return getFieldState(identifier, mode) == fieldState;
  });
}

// Not the negation of anyOccurrenceInState: for one present and one absent occurrence both are
// true with FIELD_PRESENT, and for an empty walk both are false. The tests for "all" rest on the
// latter, as no counterexample means they hold.
bool RuntimeController::anyOccurrenceNotInState(const IterationState& state,
                                                const FieldReference& reference, Walk walk,
                                                int mode, int fieldState) const {
  if (!reference.isMulti()) {
    return singleFieldState(state, reference, mode) != fieldState;
  }
  return walkOccurrences(state, reference, walk, [&](const RtInternalIdentifier& identifier) {
    return getFieldState(identifier, mode) != fieldState;
  });
}

// The walk is not capped, because an occurrence beyond the data is one that is not present. With a
// range of 1 to 3 and values at 1 and 2, occurrence 3 gives COND_FALSE; capped to 2, the walk
// would miss it. An occurrence that does not apply fails the test too.
ConditionResult RuntimeController::isPresent(const IterationState& state,
                                             const std::vector<FieldReference>& references) const {
  bool filtered = false;
  for (const FieldReference& reference : references) {
    // Noted before the walk, so a filter makes the answer incomplete even when it lets nothing
    // through.
    if (reference.isMulti() && reference.getFilter() != nullptr) filtered = true;
    if (anyOccurrenceNotInState(state, reference, Walk::kFull, kPlainMode, FIELD_PRESENT)) {
      return COND_FALSE;
    }
  }
  return filtered ? COND_TRUE_INCOMPLETE : COND_TRUE;
}

ConditionResult RuntimeController::isFilled(const IterationState& state,
                                            const std::vector<FieldReference>& references) const {
  return isPresent(state, references);
}

// An occurrence that does not apply is not FIELD_ABSENT and so gives COND_FALSE. An empty list
// gives COND_TRUE_INCOMPLETE.
ConditionResult RuntimeController::isAbsent(const IterationState& state,
                                            const std::vector<FieldReference>& references) const {
  for (const FieldReference& reference : references) {
    if (anyOccurrenceNotInState(state, reference, Walk::kCapped, kAbsenceMode, FIELD_ABSENT)) {
      return COND_FALSE;
    }
  }
  // Absence rests on what was not delivered, so it is never certain.
  return COND_TRUE_INCOMPLETE;
}

ConditionResult RuntimeController::isEmpty(const IterationState& state,
                                           const std::vector<FieldReference>& references) const {
  return isAbsent(state, references);
}

// The first reference with a present occurrence decides, and its filter alone sets the certainty.
// If a filtered and an unfiltered reference both have one, the order of the list determines
// whether the answer is incomplete. Skipping what the occurrence table lacks suits a search for
// stored values.
ConditionResult RuntimeController::isAnyPresent(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  for (const FieldReference& reference : references) {
    if (anyOccurrenceInState(state, reference, Walk::kCappedWithTable, kPlainMode, FIELD_PRESENT)) {
      return reference.isMulti() && reference.getFilter() != nullptr ? COND_TRUE_INCOMPLETE
                                                                     : COND_TRUE;
    }
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::isAnyFilled(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  return isAnyPresent(state, references);
}

// Walks the full range for the same reason as isPresent: with a range of 1 to 3 and values at 1
// and 2, the absent occurrence is the third, which capping would hide.
ConditionResult RuntimeController::isAnyAbsent(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  for (const FieldReference& reference : references) {
    if (anyOccurrenceInState(state, reference, Walk::kFull, kAbsenceMode, FIELD_ABSENT)) {
      return COND_TRUE_INCOMPLETE;
    }
  }
  return COND_FALSE;
}

// Two separate searches, the first in plain mode and the second in absence mode. Their certainty
// is dropped, since the absent half can never be certain.
ConditionResult RuntimeController::isPartiallyFilled(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  if (isAnyPresent(state, references) == COND_FALSE) return COND_FALSE;
  if (isAnyAbsent(state, references) == COND_FALSE) return COND_FALSE;
  return COND_TRUE_INCOMPLETE;
}

// The count runs on across the references, so one present occurrence in each of two references is
// enough. An occurrence denoted by two references counts twice.
ConditionResult RuntimeController::isMoreThanOnePresent(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  int count = 0;
  bool filtered = false;
  for (const FieldReference& reference : references) {
    if (!reference.isMulti()) {
      if (singleFieldState(state, reference, kPlainMode) == FIELD_PRESENT) {
        ++count;
      }
    } else {
      // The walk's own result is not needed, as count carries it. filtered is set just for a
      // present occurrence, so a filtered reference that contributes nothing leaves the answer
      // certain.
      walkOccurrences(state, reference, Walk::kCapped, [&](const RtInternalIdentifier& id) {
        if (getFieldState(id, kPlainMode) != FIELD_PRESENT) return false;
        if (reference.getFilter() != nullptr) filtered = true;
        return ++count >= 2;
      });
    }
    if (count >= 2) return filtered ? COND_TRUE_INCOMPLETE : COND_TRUE;
  }
  return COND_FALSE;
}

// isAbsent is also COND_FALSE when some occurrence does not apply; the count of present ones then
// decides.
ConditionResult RuntimeController::isNotExactlyOnePresent(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  if (isAbsent(state, references) != COND_FALSE) return COND_TRUE_INCOMPLETE;
  return isMoreThanOnePresent(state, references);
}

// Weaker than isAbsent: occurrences that do not apply are no obstacle here, and the plain bool
// carries no doubt.
bool RuntimeController::isNonePresent(const IterationState& state,
                                      const std::vector<FieldReference>& references) const {
  for (const FieldReference& reference : references) {
    if (anyOccurrenceInState(state, reference, Walk::kCapped, kPlainMode, FIELD_PRESENT)) {
      return false;
    }
  }
  return true;
}

// With the empty state, a first index of -6 stays unresolved.
ConditionResult RuntimeController::containerExists(const std::string& name, int index,
                                                   int rootIndex) const {
  return containerExists(name, index, rootIndex, emptyState(), emptyReference());
}

// The data map each root index to the set of first indices below it. With {1: {1, 2}, 2: {3}},
// index 3 under any root is found through root 2, index 3 under root 1 is not, and index 0 under
// root 2 asks just for the root. The zero cases must come first, as 0 is a wildcard and not a
// recorded index.
ConditionResult RuntimeController::containerExists(const std::string& name, int index,
                                                   int rootIndex, const IterationState& state,
                                                   const FieldReference& reference) const {
  const RuntimeDataContext::RootOccurrences* roots = dataContext_->getRootOccurrences(name);
  if (!dataContext_->hasRootElement(name) || roots == nullptr) return COND_FALSE;
  if (index == 0 && rootIndex == 0) return COND_TRUE;
  if (index == 0) return roots->count(rootIndex) != 0 ? COND_TRUE : COND_FALSE;
  // Under any root the index is compared as passed; key codes are resolved further down, where the
  // root is fixed.
  if (rootIndex == 0) {
    for (const auto& [root, firstIndices] : *roots) {
      if (firstIndices.count(index) != 0) return COND_TRUE;
    }
    return COND_FALSE;
  }
  const auto atRoot = roots->find(rootIndex);
  if (atRoot == roots->end()) return COND_FALSE;
  const int resolved = resolveSemanticIndex(name, index, state, reference);
  // A key that no occurrence has resolves to -5, which is looked up like any other index.
  return atRoot->second.count(resolved) != 0 ? COND_TRUE : COND_FALSE;
}

ConditionResult RuntimeController::isContainerMissing(const std::string& name, int index,
                                                      int rootIndex, const IterationState& state,
                                                      const FieldReference& reference) const {
  if (containerExists(name, index, rootIndex, state, reference) != COND_FALSE) return COND_FALSE;
  // The container is addressed as a path with one index, resolved by the same call as in
  // containerExists so that both speak of the same occurrence.
  const RtInternalIdentifier container(
      withLeadingSlash(name), {resolveSemanticIndex(name, index, state, reference)}, rootIndex);
  return isApplicable(container, kAbsenceMode) ? COND_TRUE_INCOMPLETE : COND_FALSE;
}

ConditionResult RuntimeController::isContainerMissing(const std::string& name, int index,
                                                      int rootIndex,
                                                      const FieldReference& reference) const {
  return isContainerMissing(name, index, rootIndex, emptyState(), reference);
}

ConditionResult RuntimeController::isOneOf(const IterationState& state,
                                           const FieldReference& reference,
                                           const std::set<IXUString>& texts) const {
  // Passing the scratch buffer on requires that the identifier overload does not resolve another
  // reference while it still reads it. The other value tests below rely on this too.
  return isOneOf(resolveInScratch(state, reference), texts);
}

ConditionResult RuntimeController::isOneOf(const RtInternalIdentifier& identifier,
                                           const std::set<IXUString>& texts) const {
  const IXUString value = getStringValue(identifier);
  if (!value.hasValue()) return COND_FALSE;
  return texts.count(value) != 0 ? COND_TRUE : COND_FALSE;
}

ConditionResult RuntimeController::isOneOf(const IterationState& state,
                                           const FieldReference& reference, const std::string& a,
                                           const std::string& b) const {
  return isOneOf(state, reference, std::set<IXUString>{toIXUString(a), toIXUString(b)});
}

ConditionResult RuntimeController::isOneOf(const IterationState& state,
                                           const FieldReference& reference, const std::string& a,
                                           const std::string& b, const std::string& c) const {
  return isOneOf(state, reference,
                 std::set<IXUString>{toIXUString(a), toIXUString(b), toIXUString(c)});
}

ConditionResult RuntimeController::isOneOfValues(const IterationState& state,
                                                 const FieldReference& reference,
                                                 const std::set<IXUString>& values) const {
  return isOneOfValues(resolveInScratch(state, reference), values);
}

// Membership is settled first, then the whole set is scanned, since an invalid element spoils the
// answer even if another one matched. For the value "A", a set of "A" and an invalid element gives
// COND_FALSE, and "A" with a missing one COND_TRUE_INCOMPLETE.
ConditionResult RuntimeController::isOneOfValues(const RtInternalIdentifier& identifier,
                                                 const std::set<IXUString>& values) const {
  if (isOneOf(identifier, values) == COND_FALSE) return COND_FALSE;
  bool missing = false;
  for (const IXUString& element : values) {
    if (element.isInvalid()) return COND_FALSE;
    missing = missing || element.isMissing();
  }
  return missing ? COND_TRUE_INCOMPLETE : COND_TRUE;
}

ConditionResult RuntimeController::isOneOfNumbers(
    const IterationState& state, const FieldReference& reference,
    const std::set<IXURationalNumber>& numbers) const {
  return isOneOfNumbers(resolveInScratch(state, reference), numbers);
}

ConditionResult RuntimeController::isOneOfNumbers(
    const RtInternalIdentifier& identifier, const std::set<IXURationalNumber>& numbers) const {
  const std::string text = getValueText(identifier);
  // An absent value ends here, before the text is read as a number.
  if (text.empty()) return COND_FALSE;
  const IXURationalNumber number(text);
  // Scanned one by one because the flags of an element matter: an invalid or missing one is passed
  // over even if its number is equal.
  for (const IXURationalNumber& element : numbers) {
    if (!element.isInvalid() && !element.isMissing() && element == number) return COND_TRUE;
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::isNoneOfNumbers(
    const IterationState& state, const FieldReference& reference,
    const std::set<IXURationalNumber>& numbers) const {
  return isNoneOfNumbers(resolveInScratch(state, reference), numbers);
}

// Not the negation of isOneOfNumbers, as an absent value gives COND_FALSE in both. For the value
// 5, {3} gives COND_TRUE, {3, 5} COND_FALSE, and 3 with a missing element COND_TRUE_INCOMPLETE.
// The scan cannot stop at a missing element, because a later one may be equal or invalid.
ConditionResult RuntimeController::isNoneOfNumbers(
    const RtInternalIdentifier& identifier, const std::set<IXURationalNumber>& numbers) const {
  const std::string text = getValueText(identifier);
  if (text.empty()) return COND_FALSE;
  const IXURationalNumber number(text);
  bool missing = false;
  for (const IXURationalNumber& element : numbers) {
    if (element.isInvalid()) return COND_FALSE;
    if (element.isMissing()) {
      missing = true;
    } else if (element == number) {
      return COND_FALSE;
    }
  }
  return missing ? COND_TRUE_INCOMPLETE : COND_TRUE;
}

ConditionResult RuntimeController::hasUsableValue(const IXUValue& value) const {
  return value.hasValue() && !value.isInvalid() && !value.isMissing() ? COND_TRUE : COND_FALSE;
}

// Not the opposite of hasUsableValue: an invalid value, or one with content that is flagged
// missing, gives COND_FALSE in both.
ConditionResult RuntimeController::isEmptyValue(const IXUValue& value) const {
  if (value.hasValue() || value.isInvalid()) return COND_FALSE;
  return value.isMissing() ? COND_TRUE_INCOMPLETE : COND_TRUE;
}

}  // namespace kalvorrules_54_0
