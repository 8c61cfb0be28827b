/*
 * Records which key text names which container occurrence, and which occurrences exist at all.
 * noteValue feeds both maps for a stored value; keys and occurrences are filed under the same
 * index prefix, so the two can be compared. resolve answers from the key map alone, while
 * collectMissingIndexFields looks for occurrences that have no key and then empties the occurrence
 * records, so it belongs after the last value has been noted. Error marks live in a separate map
 * and influence neither of these lookups.
 */
#include "kalvorrules/core/IndexFieldKeyRegistry.h"

#include <algorithm>
#include <boost/any.hpp>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {
namespace {

constexpr int kKeyNotFound = -5;

// Indices 0 to count - 1; fewer when the identifier has fewer.
std::vector<int> leadingIndices(const std::vector<int>& indices, int count) {
  // Callers pass n - 2, which is negative for an identifier with fewer than two indices; the clamp
  // turns that into an empty prefix.
  const auto n = static_cast<std::size_t>(std::max(0, count));
  return {indices.begin(), indices.begin() + static_cast<long>(std::min(n, indices.size()))};
}

// The pointer form of any_cast yields null for a value of another type instead of throwing. The
// result points into the entity's own value, so it must not be kept longer than that value.
const std::string* textWert(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<std::string>(&entity.getWert(key));
}

}  // namespace

// No format, no value and a value that is no string all end in "", which collectMissingIndexFields
// takes as having no default.
std::string defaultValueOf(const IMetaDataValidierung& metadata, const std::string& uniqueName) {
  const IFormatDefinition* format = metadata.getFormatDefinition(uniqueName);
  if (!format) return {};
  const std::string* value =
      boost::any_cast<std::string>(&format->getWert(MetaFeldKeys::KEY_SValue));
  return value ? *value : std::string();
}

IndexFieldKeyRegistry::IndexFieldKeyRegistry(const IMetaDataValidierung& metadata)
    : metadata_(&metadata) {}

void IndexFieldKeyRegistry::noteValue(const RtInternalIdentifier& identifier,
                                      const std::string& internalText) {
  noteValue(identifier, internalText, metadata_->findNameRecord(identifier.getName()));
}

void IndexFieldKeyRegistry::noteValue(const RtInternalIdentifier& identifier,
                                      const std::string& internalText,
                                      const MetaNameRecord* record) {
  // The record spares a second lookup by name; without one the metadata is asked directly.
  const bool indexField =
      record != nullptr ? record->indexField : metadata_->isIndexField(identifier.getName());
  if (indexField) registerKey(identifier, internalText);
  registerOccurrence(identifier, record);
}

void IndexFieldKeyRegistry::registerKey(const RtInternalIdentifier& identifier,
                                        const std::string& text) {
  // With the indices {2, 3, 1} the prefix is {2}, the occurrence number is 3, and the final 1 is
  // the field's own index, which is not stored.
  const std::vector<int>& indices = identifier.getIndices();
  const int n = static_cast<int>(indices.size());
  // A key names a container occurrence, so the field needs its own row and the container's index.
  if (n < 2) return;
  const std::string container = parentPath(metadata_->getPfadName(identifier.getName()));
  keysByContainer_[container][leadingIndices(indices, n - 2)][normalizeKey(
      identifier.getName(), text)] = indices[static_cast<std::size_t>(n - 2)];
}

void IndexFieldKeyRegistry::registerOccurrence(const RtInternalIdentifier& identifier) {
  registerOccurrence(identifier, metadata_->findNameRecord(identifier.getName()));
}

void IndexFieldKeyRegistry::registerOccurrence(const RtInternalIdentifier& identifier,
                                               const MetaNameRecord* record) {
  // Without index fields nothing is recorded, so collectMissingIndexFields later has nothing to go
  // through.
  if (!metadata_->hasIndexFields()) return;
  const std::set<std::string>* paths =
      record != nullptr && record->hasIndexFieldPaths ? &record->indexFieldPaths : nullptr;
  // The paths come from the record when it carries them, otherwise from the cache. A name that is
  // itself a container counts with its own path, any other with the path of its parent.
  if (paths == nullptr) {
    const std::string& pfad = metadata_->getPfadName(identifier.getName());
    paths = &indexFieldPathsOf(metadata_->isContainerDefiniert(pfad) ? std::string_view(pfad)
                                                                     : parentPathView(pfad));
  }
  const std::vector<int>& indices = identifier.getIndices();
  for (const std::string& d : *paths) {
    // The number of slashes gives the depth of the index field. For a path with three of them and
    // the indices {2, 3, 4, 1}, the prefix is {2} and the occurrence is 3, the same places
    // registerKey uses for a field with three indices. The check before the access keeps k - 2
    // from being negative or beyond the indices.
    const int k = static_cast<int>(std::count(d.begin(), d.end(), '/'));
    if (k < 2 || static_cast<int>(indices.size()) < k - 1) continue;
    occurrencesByIndexField_[d][leadingIndices(indices, k - 2)].insert(
        indices[static_cast<std::size_t>(k - 2)]);
  }
}

const std::set<std::string>& IndexFieldKeyRegistry::indexFieldPaths(
    const std::string& containerPath) {
  return indexFieldPathsOf(containerPath);
}

// The returned reference stays valid while further containers are cached, since unordered_map does
// not move its elements, but ends when collectMissingIndexFields clears the cache. An empty path
// gets the shared empty set and no cache entry.
const std::set<std::string>& IndexFieldKeyRegistry::indexFieldPathsOf(
    std::string_view containerView) {
  static const std::set<std::string> none;
  if (containerView.empty()) return none;
  auto cached = indexFieldsOfContainer_.find(containerView);
  if (cached != indexFieldsOfContainer_.end()) return cached->second;
  const std::string containerPath(containerView);
  return indexFieldsOfContainer_
      .emplace(containerPath, indexFieldPathsUpFrom(*metadata_, containerPath))
      .first->second;
}

const IndexFieldKeyRegistry::KeyMap* IndexFieldKeyRegistry::keysAt(
    const std::string& containerPath, const std::vector<int>& prefix) const {
  auto container = keysByContainer_.find(containerPath);
  if (container == keysByContainer_.end()) return nullptr;
  auto keys = container->second.find(prefix);
  return keys == container->second.end() ? nullptr : &keys->second;
}

int IndexFieldKeyRegistry::resolve(const std::string& containerPath, const std::vector<int>& prefix,
                                   const std::string& key) const {
  const KeyMap* keys = keysAt(containerPath, prefix);
  if (!keys) return kKeyNotFound;
  // Stored keys were normalised by their own field. With exactly one index field the requested key
  // gets the same treatment, so "007" finds "7"; with none or several the text is looked up as
  // given and must already have the stored form.
  const std::string field = singleIndexFieldName(containerPath);
  auto it = keys->find(field.empty() ? key : normalizeKey(field, key));
  return it == keys->end() ? kKeyNotFound : it->second;
}

std::string IndexFieldKeyRegistry::singleIndexFieldName(const std::string& containerPath) const {
  const auto* fields = metadata_->getIndexFields(containerPath);
  if (!fields || fields->size() != 1) return {};
  const std::string* name = textWert(*fields->front(), MetaFeldKeys::KEY_UniqueName);
  return name ? *name : std::string();
}

std::string IndexFieldKeyRegistry::normalizeKey(const std::string& fieldName,
                                                const std::string& text) const {
  if (text.empty()) return text;
  // The cast also gives null for a field without a format, so its text stays unchanged too.
  if (!dynamic_cast<const FormatDefinitionZahl*>(metadata_->getFormatDefinition(fieldName))) {
    return text;
  }

  // With "," as separator, "-0012,500" becomes "-12,5" and "0,50" becomes ",5", as the zero before
  // the separator goes too. Zeros at the end are dropped only if there is a separator, so "100"
  // stays "100".
  std::size_t begin = 0;
  const bool negative = text[0] == '-';
  if (negative) begin = 1;
  while (begin < text.size() && text[begin] == '0') ++begin;
  std::string rest = text.substr(begin);
  const char separator = metadata_->getDezimalTrenner();
  if (rest.find(separator) != std::string::npos) {
    while (!rest.empty() && rest.back() == '0') rest.pop_back();
    while (!rest.empty() && rest.back() == separator) rest.pop_back();
  }
  // Reached by "000", "-0" and "0,0" alike; returning before the sign is put back makes negative
  // zero equal to zero.
  if (rest.empty()) return "0";
  return negative ? "-" + rest : rest;
}

// The mark covers all occurrences under one prefix: after {2, 3, 1} is marked, hasErrorMark is
// also true for {2, 5, 1} of the same name, but not for {3, 3, 1}.
void IndexFieldKeyRegistry::markError(const RtInternalIdentifier& identifier) {
  const int n = static_cast<int>(identifier.getIndices().size());
  errorPrefixes_[identifier.getName()].insert(leadingIndices(identifier.getIndices(), n - 2));
}

bool IndexFieldKeyRegistry::hasErrorMark(const RtInternalIdentifier& identifier) const {
  auto it = errorPrefixes_.find(identifier.getName());
  if (it == errorPrefixes_.end()) return false;
  const int n = static_cast<int>(identifier.getIndices().size());
  return it->second.count(leadingIndices(identifier.getIndices(), n - 2)) != 0;
}

std::vector<RtInternalIdentifier> IndexFieldKeyRegistry::collectMissingIndexFields() {
  std::vector<RtInternalIdentifier> missing;
  for (const auto& [path, byPrefix] : occurrencesByIndexField_) {
    for (const auto& [prefix, occurrences] : byPrefix) {
      // With two or more occurrences the default would give several of them the same key, so only
      // a single one qualifies.
      if (occurrences.size() != 1) continue;
      // Keys are filed by container, so a key from another index field of the same container is
      // enough to skip this one.
      const KeyMap* keys = keysAt(parentPath(path), prefix);
      if (keys && !keys->empty()) continue;
      const std::string unique = metadata_->getUniqueName(path);
      if (defaultValueOf(*metadata_, unique).empty()) continue;
      if (metadata_->isExplicitlyMandatory(unique)) continue;
      // Rebuilds the full index vector: prefix {2} and occurrence 3 give {2, 3, 1}, the last entry
      // being the field's own index.
      std::vector<int> indices = prefix;
      indices.push_back(*occurrences.begin());
      indices.push_back(1);
      missing.emplace_back(unique, std::move(indices), -2);
    }
  }
  // Keys and error marks survive this, so resolve and hasErrorMark still answer afterwards.
  occurrencesByIndexField_.clear();
  indexFieldsOfContainer_.clear();
  return missing;
}

}  // namespace kalvorrules_54_0
