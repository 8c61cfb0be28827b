/*
 * Collects the values of one validation run and answers the rules' questions about them: values,
 * exclusions, counts and keys. Storing a value feeds the key registry, the occurrence counts and
 * the value table together. Formal errors gather in external form until applyFormalErrors turns
 * them into internal exclusions, so the USB numbering has to be ready by then. Queries by
 * identifier first replace a keyed index with the occurrence the registry knows for that key, then
 * search the value table or the exclusion sets. Queries by OccurrenceView skip that step, because
 * a view counts as having no semantic index.
 */
#include "kalvorrules/core/RuntimeDataContext.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/core/IdentifierOperations.h"
#include "kalvorrules/core/RuntimeTexts.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {
namespace {

// An index of -4 marks a position whose occurrence is still to be found by key; the key itself
// comes from the identifier's semantic index.
constexpr int kKeyed = -4;
// Put in place of -4 when the registry does not know the key; isApplicable looks for it after
// resolving.
constexpr int kKeyNotFound = -5;

// Position of the first -4 among the indices, or -1.
int firstKeyedPosition(const std::vector<int>& indices) {
  auto it = std::find(indices.begin(), indices.end(), kKeyed);
  return it == indices.end() ? -1 : static_cast<int>(it - indices.begin());
}

}  // namespace

RuntimeDataContext::RuntimeDataContext(const IMetaDataValidierung& metadata,
                                       const IDefdatenSteuernummer* taxNumberDefinitions,
                                       const DarstellungsOptionen* displayOptions)
    : metadata_(&metadata),
      taxNumberDefinitions_(taxNumberDefinitions),
      displayOptions_(displayOptions),
      usbNumbering_(metadata),
      keyRegistry_(metadata) {}

void RuntimeDataContext::setApplicationConditions(ApplicationConditions conditions) {
  applicationConditions_ = std::move(conditions);
}

// A name stored with a null pointer gives the same answer as a name that is missing.
IApplikationsBed* RuntimeDataContext::findApplicationCondition(const std::string& name) const {
  auto it = applicationConditions_.find(name);
  return it == applicationConditions_.end() ? nullptr : it->second;
}

// The targets are elements of a std::set, whose addresses stay valid when markStructuralError
// inserts more later.
void RuntimeDataContext::collectErrorIdentifiers(IdentifierRefSet& target) const {
  for (const RtExternalIdentifier& identifier : errorIdentifiers_) target.insert(&identifier);
}

// The first occurrence fixes the indices and root index that are kept; later ones only raise the
// count, which stops at INT32_MAX instead of overflowing.
void RuntimeDataContext::recordUndefinedField(const IIdentifier& identifier) {
  const std::string& name = identifier.getName();
  if (const auto known = undefinedByName_.find(name); known != undefinedByName_.end()) {
    if (known->second.count < INT32_MAX) ++known->second.count;
    return;
  }
  undefinedByName_.emplace(name,
                           UndefinedField{identifier.getIndizes(), identifier.getRootIndex(), 1});
}

// Kept in external form and once per identifier; nothing is excluded until applyFormalErrors runs.
void RuntimeDataContext::recordFormalError(const IIdentifier& identifier) {
  errorIdentifiers_.insert(RtExternalIdentifier(identifier));
}

void RuntimeDataContext::storeValue(RtInternalIdentifier identifier, std::string deliveredText,
                                    std::string internalText) {
  // One lookup answers what registry and counts ask about the name.
  const MetaNameRecord* record = metadata_->findNameRecord(identifier.getName());
  storeValue(identifier, std::move(deliveredText), std::move(internalText), record);
}

void RuntimeDataContext::storeValue(const RtInternalIdentifier& identifier,
                                    std::string&& deliveredText, std::string&& internalText,
                                    const MetaNameRecord* record) {
  // Registry and counts run before the insertion and do not depend on it, so a repeated identifier
  // reaches both again although its second text is dropped. The registry gets the internal text
  // here, before that text is moved into the table.
  keyRegistry_.noteValue(identifier, internalText, record);
  recordOccurrence(identifier, record);
  const std::vector<int>& indices = identifier.getIndices();
  const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndex();
  ValueKey key;
  if (record != nullptr) {
    // With a record the name is only a view into it, so the record has to outlive this context.
    // The hash continues from the record's ready name hash and must equal identifier.hash():
    // lookups by identifier hash that way, and a difference would make the stored value
    // unfindable.
    key.name = record->name;
    key.hash = RtInternalIdentifier::hashOf(record->nameHash, indices.data(), indices.size(),
                                            identifier.getFirstIndex(), semanticIndex);
  } else {
    const std::string& name = identifier.getName();
    // Without a record the name belongs to the caller's identifier, which may be gone after this
    // call. The copy has no terminating zero; the view carries its length.
    char* copy = static_cast<char*>(valueNodes_.allocate(name.size(), 1));
    std::copy(name.begin(), name.end(), copy);
    key.name = std::string_view(copy, name.size());
    key.hash = identifier.hash();
  }
  int* indexCopy = nullptr;
  if (!indices.empty()) {
    indexCopy = static_cast<int*>(valueNodes_.allocate(indices.size() * sizeof(int), alignof(int)));
    std::copy(indices.begin(), indices.end(), indexCopy);
  }
  key.indices = indexCopy;
  key.indexCount = static_cast<std::uint32_t>(indices.size());
  key.firstIndex = identifier.getFirstIndex();
  key.semanticIndex = nullptr;
  // A deque keeps its elements in place when it grows at the end, so pointers held by earlier keys
  // remain valid. A vector could move them.
  if (!semanticIndex.isEmpty()) key.semanticIndex = &semanticIndices_.emplace_back(semanticIndex);
  // A value of an identifier stored before leaves its copies unused in the buffer: such values
  // are rare, and the first one stays.
  values_.try_emplace(key, std::move(deliveredText), std::move(internalText));
}

namespace {

// The semantic index a key stands for.
const SemanticIndexSpec& semanticIndexOf(const SemanticIndexSpec* spec) {
  return spec != nullptr ? *spec : SemanticIndexSpec::none();
}

// As RtInternalIdentifier's equality compares semantic indices.
bool sameSemanticIndex(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
  // Two empty specs count as equal without asking their own comparison, so a null pointer in a key
  // matches an identifier whose spec is merely empty.
  return (a.isEmpty() && b.isEmpty()) || a == b;
}

}  // namespace

// The stored hashes come first because they settle most mismatches without touching indices or
// names. With a count of 0 the index pointers may be null; the range is then empty and nothing is
// read.
bool RuntimeDataContext::ValueKeyEqual::operator()(const ValueKey& a, const ValueKey& b) const {
  return a.hash == b.hash && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         std::equal(a.indices, a.indices + a.indexCount, b.indices) && a.name == b.name &&
         sameSemanticIndex(semanticIndexOf(a.semanticIndex), semanticIndexOf(b.semanticIndex));
}

bool RuntimeDataContext::ValueKeyEqual::operator()(const RtInternalIdentifier& a,
                                                   const ValueKey& b) const {
  const std::vector<int>& indices = a.getIndices();
  return a.getFirstIndex() == b.firstIndex && indices.size() == b.indexCount &&
         std::equal(indices.begin(), indices.end(), b.indices) && a.getName() == b.name &&
         sameSemanticIndex(a.getSemanticIndex(), semanticIndexOf(b.semanticIndex));
}

// A view has no semantic index, so it matches only stored keys without one, even if name and
// indices agree.
bool RuntimeDataContext::ValueKeyEqual::operator()(const OccurrenceView& a,
                                                   const ValueKey& b) const {
  return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         std::equal(a.indices, a.indices + a.indexCount, b.indices) && a.name == b.name &&
         sameSemanticIndex(SemanticIndexSpec::none(), semanticIndexOf(b.semanticIndex));
}

// Name, indices and first index decide before the semantic index, in which the view counts as
// none. This has to agree with the order of the identifiers themselves, or a search by view in the
// exclusion sets would take a wrong branch and miss an element.
bool RuntimeDataContext::IdentifierLess::operator()(const RtInternalIdentifier& a,
                                                    const OccurrenceView& b) const {
  const std::vector<int>& indices = a.getIndices();
  if (int c = RtInternalIdentifier::compareParts(a.getName(), indices.data(), indices.size(),
                                                 a.getFirstIndex(), b.name, b.indices, b.indexCount,
                                                 b.firstIndex);
      c != 0) {
    return c < 0;
  }
  // An empty spec is equivalent to the view's missing one, so neither is less and the set treats
  // them as a match.
  return !a.getSemanticIndex().isEmpty() && a.getSemanticIndex() < SemanticIndexSpec::none();
}

bool RuntimeDataContext::IdentifierLess::operator()(const OccurrenceView& a,
                                                    const RtInternalIdentifier& b) const {
  const std::vector<int>& indices = b.getIndices();
  if (int c = RtInternalIdentifier::compareParts(a.name, a.indices, a.indexCount, a.firstIndex,
                                                 b.getName(), indices.data(), indices.size(),
                                                 b.getFirstIndex());
      c != 0) {
    return c < 0;
  }
  return !b.getSemanticIndex().isEmpty() && SemanticIndexSpec::none() < b.getSemanticIndex();
}

// Updates the maxima per level, the highest row and root, the USB flag, the first indices per
// top-level element and the occurrence table. For a field marked eindeutig the last index is a row
// and not a level: indices {2, 7} raise maxRow_ to 7 and only position 0 to 2. For another field
// the same indices raise position 0 to 2 and position 1 to 7.
void RuntimeDataContext::recordOccurrence(const RtInternalIdentifier& identifier,
                                          const MetaNameRecord* record) {
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndices();
  std::size_t taking = indices.size();
  const bool eindeutig =
      record != nullptr ? record->metaFeldEindeutig : metadata_->isMetaFeldEindeutig(name);
  // The test for emptiness also keeps the unsigned taking from wrapping below 0.
  if (eindeutig && !indices.empty()) {
    maxRow_ = std::max(maxRow_, indices.back());
    --taking;
  }
  // New positions start at 1, so a level never reports fewer than one occurrence, even if the
  // indices seen there are smaller.
  if (maxPerLevel_.size() < taking) maxPerLevel_.resize(taking, 1);
  for (std::size_t i = 0; i < taking; ++i) maxPerLevel_[i] = std::max(maxPerLevel_[i], indices[i]);
  maxRoot_ = std::max(maxRoot_, identifier.getFirstIndex());
  // One field whose maxUSB is not -2 is enough; once the flag is set the metadata is no longer
  // asked.
  if (!anyUsbField_ && (record != nullptr ? record->maxUSB : metadata_->getMaxUSB(name)) != -2) {
    anyUsbField_ = true;
  }
  if (!indices.empty()) {
    const std::string_view element = firstPathElementView(
        record != nullptr && record->pfadName != nullptr ? *record->pfadName
                                                         : metadata_->getPfadName(name));
    // Tries the element used last before searching the map. The iterator can be kept because
    // inserting into a std::map leaves existing iterators valid.
    auto it = lastRootOccurrences_;
    if (it == rootOccurrences_.end() || it->first != element) {
      it = rootOccurrences_.find(element);
      if (it == rootOccurrences_.end()) {
        it = rootOccurrences_.emplace(std::string(element), RootOccurrences()).first;
      }
      lastRootOccurrences_ = it;
    }
    // A set, so several fields of the same occurrence count once in countFirstLevelOccurrences.
    it->second[identifier.getFirstIndex()].insert(indices.front());
  }
  occurrenceTable_.add(identifier);
}

void RuntimeDataContext::fillDefaultIndexFields() {
  for (const RtInternalIdentifier& identifier : keyRegistry_.collectMissingIndexFields()) {
    const IFormatDefinition* format = metadata_->getFormatDefinition(identifier.getName());
    const std::string internal = defaultValueOf(*metadata_, identifier.getName());
    const std::string delivered =
        format->convert(internal, displayOptions_, true, taxNumberDefinitions_);
    // Goes through the normal storing path, so a default also registers its key and counts as an
    // occurrence, and rules find it like a delivered value.
    storeValue(identifier, delivered, internal);
  }
}

void RuntimeDataContext::applyFormalErrors() {
  for (const RtExternalIdentifier& external : errorIdentifiers_) {
    RtInternalIdentifier internal = internalFromExternal(external, *metadata_);
    // The recorded identifier carries the external USB number. It has to be replaced before
    // exclude and markError, since the first index is part of what the exclusion sets compare.
    internal.setFirstIndex(usbNumbering_.toInternal(internal));
    exclude(internal);
    if (metadata_->isIndexField(internal.getName())) keyRegistry_.markError(internal);
  }
}

// Here the identifier is already internal, so it is excluded as it is and converted the other way
// for the error list.
void RuntimeDataContext::markStructuralError(const RtInternalIdentifier& identifier) {
  exclude(identifier);
  errorIdentifiers_.insert(toExternal(identifier));
  if (metadata_->isIndexField(identifier.getName())) keyRegistry_.markError(identifier);
}

// Ancestors go into a set of their own: an excluded field does not exclude its container, and only
// queries with alsoAncestors see the container as affected.
void RuntimeDataContext::exclude(const RtInternalIdentifier& identifier) {
  excluded_.insert(identifier);
  std::string path = metadata_->getPfadName(identifier.getName());
  std::optional<RtInternalIdentifier> parent = parentIdentifier(identifier, path);
  // Stops at the first ancestor already recorded, because the call that recorded it also walked on
  // to everything above it. The name of a container identifier serves as its path for the next
  // step up.
  while (parent && !excludedAncestors_.count(*parent)) {
    excludedAncestors_.insert(*parent);
    path = parent->getName();
    parent = parentIdentifier(*parent, path);
  }
}

const std::pair<std::string, std::string>* RuntimeDataContext::find(
    const RtInternalIdentifier& identifier) const {
  // Most lookups carry no key; they are answered without a copy.
  auto it = identifier.getSemanticIndex().isEmpty() ? values_.find(identifier)
                                                    : values_.find(resolveKeys(identifier));
  return it == values_.end() ? nullptr : &it->second;
}

// With a category in the identifier's text, the stored value is passed through the string format
// to get that category's part. A category on a field with any other format gives the empty text,
// not the whole value.
std::string RuntimeDataContext::getValue(const RtInternalIdentifier& identifier) const {
  const auto* entry = find(identifier);
  if (!entry) return EMPTY_TEXT;
  if (identifier.getText().empty()) return entry->second;
  const auto* enumeration = dynamic_cast<const FormatDefinitionString*>(
      metadata_->getFormatDefinition(identifier.getName()));
  return enumeration ? enumeration->getKategorieWert(entry->second, identifier.getText())
                     : EMPTY_TEXT;
}

// The pointer survives later storing: growing the table does not move its entries, and a repeated
// identifier does not replace the text.
const std::string* RuntimeDataContext::findInternalText(
    const RtInternalIdentifier& identifier) const {
  const auto* entry = find(identifier);
  return entry ? &entry->second : nullptr;
}

std::string RuntimeDataContext::getRawValue(const RtInternalIdentifier& identifier) const {
  const auto* entry = find(identifier);
  return entry ? entry->first : EMPTY_TEXT;
}

bool RuntimeDataContext::hasValue(const RtInternalIdentifier& identifier) const {
  return find(identifier) != nullptr;
}

// Needs no key resolution, because without a semantic index resolveKeys would return the
// identifier unchanged.
const std::string* RuntimeDataContext::findInternalText(const OccurrenceView& occurrence) const {
  const auto it = values_.find(occurrence);
  return it == values_.end() ? nullptr : &it->second.second;
}

bool RuntimeDataContext::hasValue(const OccurrenceView& occurrence) const {
  return findInternalText(occurrence) != nullptr;
}

bool RuntimeDataContext::isExcluded(const OccurrenceView& occurrence, bool alsoAncestors) const {
  return excluded_.count(occurrence) || (alsoAncestors && excludedAncestors_.count(occurrence));
}

bool RuntimeDataContext::isApplicable(const OccurrenceView& occurrence, bool alsoAncestors) const {
  // Without semantic index only the exclusions decide.
  return !isExcluded(occurrence, alsoAncestors);
}

bool RuntimeDataContext::isExcluded(const RtInternalIdentifier& identifier,
                                    bool alsoAncestors) const {
  return excluded_.count(identifier) || (alsoAncestors && excludedAncestors_.count(identifier));
}

bool RuntimeDataContext::isApplicable(const RtInternalIdentifier& identifier,
                                      bool alsoAncestors) const {
  const SemanticIndexSpec& semantic = identifier.getSemanticIndex();
  if (semantic.isEmpty()) return !isExcluded(identifier, alsoAncestors);
  // The key is the value of another field; if that field is excluded, its value cannot select an
  // occurrence.
  if (semantic.isIdentifier() && isExcluded(*semantic.getIdentifier(), alsoAncestors)) {
    return false;
  }
  const std::optional<RtInternalIdentifier> indexField = indexFieldIdentifier(identifier);
  // The index field still holds the -4 of the identifier it was built from, so it is resolved
  // before it is compared with the exclusions.
  if (indexField && isExcluded(resolveKeys(*indexField), alsoAncestors)) return false;
  const RtInternalIdentifier resolved = resolveKeys(identifier);
  const std::vector<int>& indices = resolved.getIndices();
  const bool unresolved = std::find(indices.begin(), indices.end(), kKeyNotFound) != indices.end();
  // An unknown key alone does not make the identifier inapplicable. It does so only when the index
  // field had an error, since the key may then be missing because of that error. Otherwise the
  // exclusion test below decides, with -5 among the indices.
  if (unresolved && indexField && indexFieldHadError(*indexField)) return false;
  return !isExcluded(resolved, alsoAncestors);
}

// Keys are resolved first, so that the path's indices and the USB number both belong to the
// occurrence actually meant.
RtExternalIdentifier RuntimeDataContext::toExternal(const RtInternalIdentifier& identifier) const {
  const RtInternalIdentifier resolved = resolveKeys(identifier);
  return RtExternalIdentifier(metadata_->getPfadName(resolved.getName()), resolved.getIndices(),
                              usbNumbering_.toExternal(resolved));
}

// With maxPerLevel_ {1, 3}, level 2 reads position 1 and gives 3, while level 3 gives 1. Level 0
// is the exception that can be 0, as long as no positive root index was stored.
int RuntimeDataContext::getLevelCount(int level) const {
  if (level == 0) return maxRoot_;
  return getMaxOccurrence(level - 1);
}

int RuntimeDataContext::getMaxOccurrence(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= maxPerLevel_.size()) return 1;
  return maxPerLevel_[static_cast<std::size_t>(position)];
}

int RuntimeDataContext::usbCount() const {
  if (!anyUsbField_) return 0;
  return usbNumbering_.hasUsbIndexFields() ? usbNumbering_.distinctExternalCount() : maxRoot_;
}

const RuntimeDataContext::RootOccurrences* RuntimeDataContext::getRootOccurrences(
    const std::string& element) const {
  auto it = rootOccurrences_.find(element);
  return it == rootOccurrences_.end() ? nullptr : &it->second;
}

bool RuntimeDataContext::hasRootElement(const std::string& element) const {
  const RootOccurrences* occurrences = getRootOccurrences(element);
  return occurrences && !occurrences->empty();
}

// Counts distinct indices and does not take the highest: first indices 1, 1 and 3 give 2.
int RuntimeDataContext::countFirstLevelOccurrences(const std::string& element,
                                                   int rootIndex) const {
  const RootOccurrences* occurrences = getRootOccurrences(element);
  if (!occurrences) return 0;
  auto it = occurrences->find(rootIndex);
  return it == occurrences->end() ? 0 : static_cast<int>(it->second.size());
}

int RuntimeDataContext::maxRootIndex(const std::vector<std::string>& elements) const {
  int highest = 0;
  for (const std::string& element : elements) {
    const RootOccurrences* occurrences = getRootOccurrences(element);
    if (occurrences && !occurrences->empty()) {
      // The map is ordered by root index, so its last entry is the highest.
      highest = std::max(highest, occurrences->rbegin()->first);
    }
  }
  return highest;
}

// An identifier in the spec may itself be keyed. getValue then calls resolveKeys, which comes back
// here, so nested keys are resolved from the inside out.
std::string RuntimeDataContext::keyOf(const SemanticIndexSpec& spec) const {
  if (spec.isIdentifier()) return getValue(*spec.getIdentifier());
  return spec.getKeyText();
}

// Only the first -4 is replaced; a later one stays in the indices. With indices {2, -4, 1} the
// position is 1, the container is cut from the path for that position and the prefix is {2}. If
// the registry finds the key at occurrence 3, the result has {2, 3, 1}.
RtInternalIdentifier RuntimeDataContext::resolveKeys(const RtInternalIdentifier& identifier) const {
  const SemanticIndexSpec& semantic = identifier.getSemanticIndex();
  const int p = firstKeyedPosition(identifier.getIndices());
  if (semantic.isEmpty() || p < 0) return identifier;
  std::vector<int> indices = identifier.getIndices();
  const std::string container = pathPrefix(metadata_->getPfadName(identifier.getName()), p);
  const std::vector<int> prefix(indices.begin(), indices.begin() + p);
  indices[static_cast<std::size_t>(p)] = keyRegistry_.resolve(container, prefix, keyOf(semantic));
  return RtInternalIdentifier(identifier.getName(), std::move(indices), identifier.getFirstIndex(),
                              identifier.getText(), SemanticIndexSpec());
}

// For indices {5, -4, 2, 1} the result has {5, -4, 1}: everything up to and including the -4, then
// row 1. The semantic index is kept, so the caller can resolve the result by the same key.
std::optional<RtInternalIdentifier> RuntimeDataContext::indexFieldIdentifier(
    const RtInternalIdentifier& identifier) const {
  const int p = firstKeyedPosition(identifier.getIndices());
  if (p < 0) return std::nullopt;
  const std::string container = pathPrefix(metadata_->getPfadName(identifier.getName()), p);
  const auto* fields = metadata_->getIndexFields(container);
  if (!fields || fields->empty()) return std::nullopt;
  // The pointer form of any_cast gives null for a value that is not a std::string, which ends in
  // "no index field" and not in an exception.
  const auto* name =
      boost::any_cast<std::string>(&fields->front()->getWert(MetaFeldKeys::KEY_UniqueName));
  if (!name) return std::nullopt;
  std::vector<int> indices(identifier.getIndices().begin(),
                           identifier.getIndices().begin() + p + 1);
  indices.push_back(1);
  return RtInternalIdentifier(*name, std::move(indices), -2, std::string(),
                              identifier.getSemanticIndex());
}

bool RuntimeDataContext::indexFieldHadError(const RtInternalIdentifier& identifier) const {
  return keyRegistry_.hasErrorMark(identifier);
}

int RuntimeDataContext::resolveTopLevelKey(const std::string& element,
                                           const std::string& key) const {
  return keyRegistry_.resolve("/" + element, {}, key);
}

// The set merges keys found under several containers and sorts them. Earlier contents of out are
// replaced, and out ends up empty when no container has keys under its prefix.
void RuntimeDataContext::keyCandidates(const std::vector<std::string>& containerPaths,
                                       const std::vector<int>& tuple,
                                       std::vector<std::string>& out) const {
  std::set<std::string> keys;
  for (const std::string& path : containerPaths) {
    if (const auto* found = keyRegistry_.keysAt(path, keyPrefix(path, tuple))) {
      for (const auto& entry : *found) keys.insert(entry.first);
    }
  }
  out.assign(keys.begin(), keys.end());
}

// The entry tuple[0] is the root, so level i reads tuple[i + 1]. Maxima {1, 5, 9} with tuple {1,
// 4, 2} give {1, 2}: the first level does not repeat, the second takes tuple[2], and the last is
// left out because its occurrence is what the key has to find. A tuple that is too short
// contributes 0.
std::vector<int> RuntimeDataContext::keyPrefix(const std::string& containerPath,
                                               const std::vector<int>& tuple) const {
  const std::vector<vopa::Long>& maxima = metadata_->getContainerMaxIndices(containerPath);
  std::vector<int> prefix;
  // Written as i + 1 < size so that empty maxima give an empty prefix; size() - 1 would wrap
  // around.
  for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
    if (maxima[i] == 1) {
      prefix.push_back(1);
    } else {
      prefix.push_back(i + 1 < tuple.size() ? tuple[i + 1] : 0);
    }
  }
  return prefix;
}

IterationState RuntimeDataContext::stateWithResolvedKey(const IterationState& state,
                                                        const std::string& containerPath, int v,
                                                        const std::string& key) const {
  std::vector<int> indices = state.getIndices();
  // Index 0 is the root and cannot be chosen by key, so v starts at 1. The check also keeps the
  // iterator range and the write below inside the vector.
  if (v < 1 || static_cast<std::size_t>(v) >= indices.size()) {
    throw std::out_of_range("stateWithResolvedKey: Ebene " + std::to_string(v) +
                            " ausserhalb des Zustands");
  }
  // The levels between root and v: indices {1, 2, 4} with v = 2 give the prefix {2}, and v = 1
  // gives an empty one. Entries after v stay as they were.
  const std::vector<int> prefix(indices.begin() + 1, indices.begin() + v);
  indices[static_cast<std::size_t>(v)] = keyRegistry_.resolve(containerPath, prefix, key);
  return IterationState(std::move(indices), key);
}

}  // namespace kalvorrules_54_0
