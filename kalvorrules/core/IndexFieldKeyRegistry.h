#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;
struct MetaNameRecord;

// Which key (the value of an index field) names which occurrence of a repeated container, which
// occurrences of containers with index fields exist, and where index fields had errors. Filled
// while a run's values are stored; the data context resolves keys to occurrence numbers with it.
// An index prefix of a container at depth d is the entries 0 to d - 1 of an index vector.
class IndexFieldKeyRegistry final {
 public:
  // Number keys by text → occurrence number.
  using KeyMap = std::map<std::string, int>;

  // The metadata must outlive the registry.
  explicit IndexFieldKeyRegistry(const IMetaDataValidierung& metadata);
  IndexFieldKeyRegistry(const IndexFieldKeyRegistry&) = delete;
  IndexFieldKeyRegistry& operator=(const IndexFieldKeyRegistry&) = delete;

  // For every stored value: registers its key when the field is an index field, then the
  // occurrence of its containers.
  void noteValue(const RtInternalIdentifier& identifier, const std::string& internalText);
  // As above with the metadata's record of the identifier's name, null when it has none.
  void noteValue(const RtInternalIdentifier& identifier, const std::string& internalText,
                 const MetaNameRecord* record);

  // keys[parent path][indices 0..n-3][normalised text] = index n - 2; a later equal key wins.
  void registerKey(const RtInternalIdentifier& identifier, const std::string& text);

  // With the dataset annotation "IndexFields": notes the occurrence under each index field of the
  // value's container and the containers above it.
  void registerOccurrence(const RtInternalIdentifier& identifier);
  void registerOccurrence(const RtInternalIdentifier& identifier, const MetaNameRecord* record);

  // The paths of the index fields of the container and all containers above it; cached.
  const std::set<std::string>& indexFieldPaths(const std::string& containerPath);

  // The occurrence number with that key, -5 when container, prefix or key is unknown. Never
  // throws for unknown names.
  int resolve(const std::string& containerPath, const std::vector<int>& prefix,
              const std::string& key) const;

  // The keys at the prefix, or null.
  const KeyMap* keysAt(const std::string& containerPath, const std::vector<int>& prefix) const;

  // The unique name of the container's index field when it has exactly one, else "".
  std::string singleIndexFieldName(const std::string& containerPath) const;

  // The key as compared: for a number field without sign zeros and decimal zeros ("007" is "7",
  // "12.500" is "12.5", "-0" is "0"); other texts unchanged.
  std::string normalizeKey(const std::string& fieldName, const std::string& text) const;

  // Marks the identifier's index prefix (indices 0..n-3) erroneous for its field.
  void markError(const RtInternalIdentifier& identifier);
  bool hasErrorMark(const RtInternalIdentifier& identifier) const;

  // The index fields to fill with their default: the only occurrence of a container without any
  // key, whose field has an "SValue" and is not explicitly mandatory. Clears the occurrence
  // records afterwards.
  std::vector<RtInternalIdentifier> collectMissingIndexFields();

 private:
  // Lets the cache below be asked with a view, so a parent path needs no text of its own.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
      return std::hash<std::string_view>()(path);
    }
  };

  const std::set<std::string>& indexFieldPathsOf(std::string_view containerPath);

  const IMetaDataValidierung* metadata_;
  std::map<std::string, std::map<std::vector<int>, KeyMap>> keysByContainer_;
  std::map<std::string, std::map<std::vector<int>, std::set<int>>> occurrencesByIndexField_;
  std::unordered_map<std::string, std::set<std::string>, PathHash, std::equal_to<>>
      indexFieldsOfContainer_;
  std::map<std::string, std::set<std::vector<int>>> errorPrefixes_;
};

// The "SValue" default of the format in internal form; "" when it has none.
std::string defaultValueOf(const IMetaDataValidierung& metadata, const std::string& uniqueName);

}  // namespace kalvorrules_54_0
