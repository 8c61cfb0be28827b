#include "generated/common/RuleToolkit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/IdentifierOperations.h"
#include "kalvorrules/core/RuntimeDataContext.h"

namespace vopa::generated {

namespace {

FieldReference buildReference(const char* name, int kind, Layers layers, FilterPredicate* filter) {
  if (layers.size() == 0 || layers.begin()->isRange) {
    throw std::invalid_argument(std::string("Referenz ohne einfache Wurzelebene: ") + name);
  }
  kalvorrules_54_0::FieldReferenceBuilder builder;
  builder.setName(name).setKind(kind).setFirstLayer(layers.begin()->from);
  for (auto layer = layers.begin() + 1; layer != layers.end(); ++layer) {
    if (layer->isRange) {
      builder.addLayerRange(layer->from, layer->to);
    } else {
      builder.addLayer(layer->from);
    }
  }
  if (filter != nullptr) builder.setFilter(filter);
  return builder.build();
}

// What a reference is built from, so what decides it: kind, name, layers, filter (by address,
// as the reference keeps it).
struct ReferenceKey {
  int kind;
  std::string_view name;
  std::span<const Layer> layers;
  FilterPredicate* filter;
};

struct StoredKey {
  int kind;
  std::string name;
  std::vector<Layer> layers;
  FilterPredicate* filter;

  explicit StoredKey(const ReferenceKey& key)
      : kind(key.kind),
        name(key.name),
        layers(key.layers.begin(), key.layers.end()),
        filter(key.filter) {}
  ReferenceKey view() const { return {kind, name, layers, filter}; }
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(const ReferenceKey& key) const {
    std::size_t hash = std::hash<std::string_view>{}(key.name);
    auto mix = [&hash](std::size_t value) { hash = (hash ^ value) * 0x100000001b3ULL; };
    mix(static_cast<std::size_t>(key.kind));
    for (const Layer& layer : key.layers) {
      mix(static_cast<std::size_t>(layer.from));
      mix(static_cast<std::size_t>(layer.to) << 1 | (layer.isRange ? 1 : 0));
    }
    mix(reinterpret_cast<std::size_t>(key.filter));
    return hash;
  }
  std::size_t operator()(const StoredKey& key) const { return (*this)(key.view()); }
};

struct KeyEqual {
  using is_transparent = void;
  static bool same(const ReferenceKey& a, const ReferenceKey& b) {
    if (a.kind != b.kind || a.filter != b.filter || a.name != b.name) return false;
    if (a.layers.size() != b.layers.size()) return false;
    for (std::size_t i = 0; i < a.layers.size(); ++i) {
      const Layer& x = a.layers[i];
      const Layer& y = b.layers[i];
      if (x.from != y.from || x.to != y.to || x.isRange != y.isRange) return false;
    }
    return true;
  }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return same(view(a), view(b));
  }
  static ReferenceKey view(const ReferenceKey& key) { return key; }
  static ReferenceKey view(const StoredKey& key) { return key.view(); }
};

// Every reference a rule has asked for, built on its first request and immutable after; shared
// by all threads. A rule gets an uncounted view, so its copies and their destruction cost
// nothing. Entries live as long as the library, at a fixed address.
class ReferenceCache {
 public:
  const FieldReference& get(const char* name, int kind, Layers layers, FilterPredicate* filter) {
    const ReferenceKey key{kind, name, std::span<const Layer>(layers.begin(), layers.size()),
                           filter};
    {
      std::shared_lock lock(mutex_);
      if (auto found = references_.find(key); found != references_.end()) return found->second;
    }
    // Built outside the lock; a reference that cannot be built throws and is not kept.
    FieldReference built = buildReference(name, kind, layers, filter);
    std::unique_lock lock(mutex_);
    auto [entry, added] = references_.try_emplace(StoredKey(key), std::move(built));
    return entry->second;
  }

 private:
  std::shared_mutex mutex_;
  std::unordered_map<StoredKey, FieldReference, KeyHash, KeyEqual> references_;
};

ReferenceCache& referenceCache() {
  static ReferenceCache cache;
  return cache;
}

// A rule asks for the same references from the same call sites on every run, with the same name
// pointers. Each thread keeps a small table by name address and layers in front of the shared
// cache, so a repeated request costs a few comparisons instead of a hash of the name and a lock.
// A slot only points into the shared cache; a name at a reused address is told apart by its text.
// 2,048 slots (208 KB per thread that runs rules): with 1,024 the larger rule sets' references
// shared slots often enough that a quarter of the requests went to the lock.
constexpr std::size_t kSlotCount = 2048;
constexpr std::size_t kSlotLayers = 8;

struct Slot {
  const char* name;
  const FieldReference* reference;
  FilterPredicate* filter;
  int kind;
  std::uint32_t layerCount;
  int from[kSlotLayers];
  int to[kSlotLayers];
  bool ranged[kSlotLayers];
};

thread_local Slot slots[kSlotCount];

bool sameLayers(const Slot& slot, Layers layers) {
  std::size_t i = 0;
  for (const Layer& layer : layers) {
    if (slot.from[i] != layer.from || slot.to[i] != layer.to || slot.ranged[i] != layer.isRange) {
      return false;
    }
    ++i;
  }
  return true;
}

FieldReference requestReference(const char* name, int kind, Layers layers,
                                FilterPredicate* filter) {
  if (layers.size() == 0 || layers.size() > kSlotLayers) {
    return referenceCache().get(name, kind, layers, filter).view();
  }
  // The name's and the filter's addresses and the last two layers tell the requests of a rule set
  // apart well enough (the references of one name that differ only in their filter or in the
  // layer above the field, one per category, take slots of their own); the slot's full
  // comparison decides.
  const Layer& last = *(layers.end() - 1);
  const Layer& above = layers.size() > 1 ? *(layers.end() - 2) : last;
  std::size_t hash = (reinterpret_cast<std::uintptr_t>(name) >> 3) ^
                     (static_cast<std::size_t>(last.to) * 0x9E3779B9U) ^ layers.size() ^
                     (reinterpret_cast<std::uintptr_t>(filter) >> 3) * 0x85EBCA6BU ^
                     static_cast<std::size_t>(above.to) * 0xC2B2AE35U;
  hash ^= hash >> 11;
  Slot& slot = slots[hash & (kSlotCount - 1)];
  if (slot.reference != nullptr && slot.name == name && slot.kind == kind &&
      slot.filter == filter && slot.layerCount == layers.size() && sameLayers(slot, layers) &&
      std::strcmp(slot.reference->getName().c_str(), name) == 0) {
    return slot.reference->view();
  }
  const FieldReference& reference = referenceCache().get(name, kind, layers, filter);
  slot.name = name;
  slot.reference = &reference;
  slot.filter = filter;
  slot.kind = kind;
  slot.layerCount = static_cast<std::uint32_t>(layers.size());
  std::size_t i = 0;
  for (const Layer& layer : layers) {
    slot.from[i] = layer.from;
    slot.to[i] = layer.to;
    slot.ranged[i] = layer.isRange;
    ++i;
  }
  return reference.view();
}

}  // namespace

FieldReference field(const char* uniqueName, Layers layers, FilterPredicate* filter) {
  return requestReference(uniqueName, 1, layers, filter);
}

FieldReference container(const char* path, Layers layers, FilterPredicate* filter) {
  return requestReference(path, 0, layers, filter);
}

RefList fields(std::initializer_list<const char*> uniqueNames, Layers layers) {
  RefList list;
  list.reserve(uniqueNames.size());
  for (const char* name : uniqueNames) list.push_back(field(name, layers));
  return list;
}

std::vector<int> templateOf(Layers layers) {
  std::vector<int> occurrenceTemplate;
  occurrenceTemplate.reserve(layers.size());
  for (const Layer& layer : layers) {
    if (layer.isRange) throw std::invalid_argument("Vorkommensschablone mit Bereich");
    occurrenceTemplate.push_back(layer.from);
  }
  return occurrenceTemplate;
}

bool substringIsNoneOf(const MainValidatorController& controller, const IterationState& state,
                       const FieldReference& reference, int from, int to,
                       std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    const kalvorrules_54_0::RtInternalIdentifier identifier =
        controller.resolveIdentifier(state, reference);
    const IXUString part = controller.getSubstring(identifier, from, to);
    if (!holds(controller.compareStrings(OP_NOT_EQUAL, part, std::string(code)))) return false;
  }
  return true;
}

RuleScope::RuleScope(MainValidatorController& controller, const char* rulePath,
                     std::int32_t severity)
    : controller_(controller), severity_(severity), scratch_(controller.getScratchStore()) {
  controller_.setCurrentRule(rulePath, severity_, false);
}

RuleScope::RuleScope(MainValidatorController& controller, const std::string& rulePath,
                     std::int32_t severity)
    : controller_(controller), severity_(severity), scratch_(controller.getScratchStore()) {
  controller_.setCurrentRule(rulePath, severity_, false);
}

void RuleScope::fixed(std::vector<int> occurrenceTemplate) {
  fixedFrom(occurrenceTemplate.data(), occurrenceTemplate.data() + occurrenceTemplate.size());
}

void RuleScope::fixed(std::initializer_list<int> occurrenceTemplate) {
  fixedFrom(occurrenceTemplate.begin(), occurrenceTemplate.end());
}

void RuleScope::fixedFrom(const int* begin, const int* end) {
  // The fixed form never narrows its bounds, so its lower bounds stay the iteration's own.
  makeSpec(begin, begin, static_cast<std::size_t>(end - begin), nullptr);
  fixedForm_ = true;
}

bool RuleScope::ranged(std::vector<int> lower, std::vector<int> upper,
                       const std::vector<vopa::Long>& contextIndex) {
  fixedForm_ = false;
  Buffers& b = scratch_.buffers();
  b.lower = std::move(lower);
  // Made as a new IterationSpec, which refuses bounds of different lengths.
  b.spec.emplace(b.lower, std::move(upper));
  hasSpec_ = true;
  return b.spec->matchesContextIndex(contextIndex);
}

bool RuleScope::bounded(std::vector<int> lower, std::initializer_list<Bound> bounds,
                        const std::vector<vopa::Long>& contextIndex) {
  return boundedFrom(lower.data(), lower.data() + lower.size(), bounds, contextIndex);
}

bool RuleScope::bounded(std::initializer_list<int> lower, std::initializer_list<Bound> bounds,
                        const std::vector<vopa::Long>& contextIndex) {
  return boundedFrom(lower.begin(), lower.end(), bounds, contextIndex);
}

bool RuleScope::boundedFrom(const int* begin, const int* end, std::initializer_list<Bound> bounds,
                            const std::vector<vopa::Long>& contextIndex) {
  fixedForm_ = false;
  Buffers& b = scratch_.buffers();
  b.lower.assign(begin, end);
  b.upper.assign(begin, end);
  for (const Bound& bound : bounds) {
    // The count is asked again for the value when it lies below the maximum.
    const int count = controller_.getOccurrenceCount(bound.level);
    b.upper.at(static_cast<std::size_t>(bound.level) + 1) =
        count < bound.max ? controller_.getOccurrenceCount(bound.level) : bound.max;
  }
  const kalvorrules_54_0::OccurrenceTable* table =
      controller_.getDataContext().getOccurrenceTable();
  return makeSpec(b.lower.data(), b.upper.data(), b.lower.size(), table)
      .matchesContextIndex(contextIndex);
}

IterationSpec& RuleScope::makeSpec(const int* lower, const int* upper, std::size_t n,
                                   const kalvorrules_54_0::OccurrenceTable* occurrenceTable) {
  Buffers& b = scratch_.buffers();
  if (b.spec) {
    b.spec->reset(lower, upper, n, occurrenceTable, -1);
  } else {
    b.spec.emplace(std::vector<int>(lower, lower + n), std::vector<int>(upper, upper + n),
                   occurrenceTable, -1);
  }
  hasSpec_ = true;
  return *b.spec;
}

IterationStateIterator& RuleScope::walkFromStart() {
  const IterationSpec& spec = requireSpec();
  Buffers& b = scratch_.buffers();
  if (b.cursor) {
    b.cursor->restart(spec);
  } else {
    b.cursor.emplace(spec);
  }
  return *b.cursor;
}

RefList& RuleScope::nextList() {
  std::deque<RefList>& lists = scratch_.buffers().lists;
  if (listsUsed_ == lists.size()) lists.emplace_back();
  RefList& list = lists[listsUsed_++];
  list.clear();
  return list;
}

void RuleScope::checkUnique(const char* reportedField, const RefList& references, int position) {
  IterationStateIterator& cursor = walkFromStart();
  try {
    kalvorrules_54_0::RepetitionNotUniqueErrorCache cache;
    const std::vector<int>& groupStart =
        fixedForm_ ? requireSpec().getLower() : scratch_.buffers().lower;
    const std::vector<int> levels{position};
    IterationState& state = scratch_.buffers().state;
    while (cursor.hasNext()) {
      cursor.next(state);
      if (kalvorrules_54_0::indicesEqualFrom(state.getIndices(), groupStart,
                                             static_cast<std::size_t>(position))) {
        cache.clear();
      }
      const int boundLevel = cursor.getBoundLevel();
      if (holds(controller_.isRepetitionNotUnique(state, references, levels, cache, boundLevel))) {
        controller_.reportFormalError(reportedField, state, "uniqueIndex", 95);
      }
    }
  } catch (const std::runtime_error& error) {
    reportEvaluationError(reportedField, "uniqueField", error);
  }
}

void RuleScope::reportEvaluationError(const char* reportedField, const char* ruleId,
                                      const std::runtime_error& error) {
  const IterationState first = requireSpec().firstStateOrDefault();
  controller_.reportEvaluationError(reportedField, first, ruleId, error);
}

const IterationSpec& RuleScope::requireSpec() const {
  if (!hasSpec_) throw std::logic_error("Regel ohne Vorkommensschablone");
  return *scratch_.buffers().spec;
}

}  // namespace vopa::generated
