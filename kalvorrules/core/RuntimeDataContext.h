#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/IApplikationsBed.h"
#include "kalvorrules/core/IndexFieldKeyRegistry.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/OccurrenceTable.h"
#include "kalvorrules/core/UsbNumbering.h"

namespace kalvorrules_54_0 {

class DarstellungsOptionen;
class IDaten;
class IDefdatenSteuernummer;
class IIdentifier;
class IMetaDataValidierung;

// The data of one validation run as the rules see it: every formally valid value in delivered
// and internal form by internal identifier, the occurrences excluded for errors, occurrence
// counts per level, the occurrence table, the USB numbering and the index-field keys. Filled by
// the validation command, then read by the rule context; belongs to that run and its thread.
// Lookups of unknown identifiers answer empty texts, absence or count 1; they never throw.
class RuntimeDataContext final {
 public:
  // Root occurrences of one top-level element: root index → first indices seen.
  using RootOccurrences = std::map<int, std::set<int>>;
  using ApplicationConditions = std::map<std::string, IApplikationsBed*>;

  // Borrows all three for its lifetime; definitions and options may be null.
  RuntimeDataContext(const IMetaDataValidierung& metadata,
                     const IDefdatenSteuernummer* taxNumberDefinitions,
                     const DarstellungsOptionen* displayOptions);
  RuntimeDataContext(const RuntimeDataContext&) = delete;
  RuntimeDataContext& operator=(const RuntimeDataContext&) = delete;

  // --- Set-up by the validation command ---

  // Replaces the conditions; they stay owned by the caller.
  void setApplicationConditions(ApplicationConditions conditions);
  // The condition of that name, or null.
  IApplikationsBed* findApplicationCondition(const std::string& name) const;
  // Adds a pointer to every identifier recorded with an error; valid while this context lives.
  void collectErrorIdentifiers(IdentifierRefSet& target) const;
  // The block, borrowed; may be null.
  void setDaten(IDaten* daten) { daten_ = daten; }
  IDaten* getDaten() const { return daten_; }

  // A name the metadata does not define: its first delivered occurrence and how many came.
  struct UndefinedField {
    std::vector<int> firstIndices;
    int firstRootIndex;
    std::int32_t count;
  };
  using UndefinedFields = std::map<std::string, UndefinedField, std::less<>>;
  // Records a delivered occurrence whose name the metadata does not define; a name written
  // again only counts.
  void recordUndefinedField(const IIdentifier& identifier);
  // By name, for the formal check's report.
  const UndefinedFields& getUndefinedFields() const { return undefinedByName_; }
  // Records a delivered occurrence that failed the formal check.
  void recordFormalError(const IIdentifier& identifier);

  // Stores a value: registers its key, counts its occurrence; the first value of an identifier
  // stays. The identifier must carry its internal USB number.
  void storeValue(RtInternalIdentifier identifier, std::string deliveredText,
                  std::string internalText);
  // As above with the metadata's record of the identifier's name (null: the metadata is asked),
  // whose name the stored value borrows; takes the texts over.
  void storeValue(const RtInternalIdentifier& identifier, std::string&& deliveredText,
                  std::string&& internalText, const MetaNameRecord* record);
  // Room for this many values in all, so that storing them does not grow the table step by step.
  void reserveValues(std::size_t count) { values_.reserve(count); }
  // After all values: the only occurrence of a keyed container without key gets the index
  // field's default, converted for display through its format.
  void fillDefaultIndexFields();
  // After the formal check: excludes every recorded error occurrence (internal form, internal
  // USB number) and marks index fields among them in the key registry. Throws what the
  // metadata throws for an undefined path.
  void applyFormalErrors();
  // A structural rule failed for the occurrence: excluded and recorded with an error.
  void markStructuralError(const RtInternalIdentifier& identifier);
  // Excludes the identifier and records the container occurrences above it.
  void exclude(const RtInternalIdentifier& identifier);

  UsbNumbering& getUsbNumbering() { return usbNumbering_; }
  const UsbNumbering& getUsbNumbering() const { return usbNumbering_; }
  IndexFieldKeyRegistry& getKeyRegistry() { return keyRegistry_; }
  const IndexFieldKeyRegistry& getKeyRegistry() const { return keyRegistry_; }

  // --- Queries of the rules ---

  // The internal text after key resolution, through the identifier's category when it carries
  // one; "" without entry.
  std::string getValue(const RtInternalIdentifier& identifier) const;
  // The stored internal text after key resolution, not through a category; null without entry.
  // Valid while the context lives.
  const std::string* findInternalText(const RtInternalIdentifier& identifier) const;
  // The same for the identifier the view stands for, without building it.
  const std::string* findInternalText(const OccurrenceView& occurrence) const;
  // The delivered text after key resolution; "" without entry.
  std::string getRawValue(const RtInternalIdentifier& identifier) const;
  // The key-resolved identifier has a value.
  bool hasValue(const RtInternalIdentifier& identifier) const;
  // The same for the identifier the view stands for, without building it.
  bool hasValue(const OccurrenceView& occurrence) const;
  // Excluded itself or, when asked, a container occurrence above an excluded one.
  bool isExcluded(const RtInternalIdentifier& identifier, bool alsoAncestors) const;
  // Some container occurrence is excluded for an excluded one below it: only then does asking
  // for ancestors change an answer.
  bool hasExcludedAncestors() const { return !excludedAncestors_.empty(); }
  // Not excluded, nor its key field or the index field that carries its key; an unresolved key
  // is not applicable where that index field had an error.
  bool isApplicable(const RtInternalIdentifier& identifier, bool alsoAncestors) const;
  bool isApplicable(const OccurrenceView& occurrence, bool alsoAncestors) const;
  // The host-facing identifier: path, key-resolved indices, external USB number as root index.
  RtExternalIdentifier toExternal(const RtInternalIdentifier& identifier) const;

  // Level 0: the highest root index; level k: the highest index at position k - 1; 1 beyond.
  int getLevelCount(int level) const;
  // The highest index at the position; 1 beyond the recorded positions.
  int getMaxOccurrence(int position) const;
  // The highest row of the fields marked MetaFeldEindeutig.
  int getMaxRow() const { return maxRow_; }
  // 0 without USB fields; the distinct USB values with USB index fields; else the highest root.
  int usbCount() const;
  bool hasUsbConflict() const { return usbNumbering_.hasConflict(); }

  // Null when the element has no data.
  const RootOccurrences* getRootOccurrences(const std::string& element) const;
  bool hasRootElement(const std::string& element) const;
  // Distinct first indices under the root index; 0 when unknown.
  int countFirstLevelOccurrences(const std::string& element, int rootIndex) const;
  // The highest root index with data over the elements; 0 when none.
  int maxRootIndex(const std::vector<std::string>& elements) const;
  const OccurrenceTable* getOccurrenceTable() const { return &occurrenceTable_; }

  // --- Keys of semantic levels ---

  // The key a spec names: the value of its identifier, or its text.
  std::string keyOf(const SemanticIndexSpec& spec) const;
  // The identifier with its first -4 replaced by the occurrence of the key (-5 when unknown) and
  // no semantic index; without semantic index a copy.
  RtInternalIdentifier resolveKeys(const RtInternalIdentifier& identifier) const;
  // The index field that carries the identifier's key: the first index field of the keyed
  // container, at the identifier's indices up to the -4, row 1; none without such a field.
  std::optional<RtInternalIdentifier> indexFieldIdentifier(
      const RtInternalIdentifier& identifier) const;
  bool indexFieldHadError(const RtInternalIdentifier& identifier) const;
  // The occurrence of the top-level container "/" + element with the key; -5 when unknown.
  int resolveTopLevelKey(const std::string& element, const std::string& key) const;
  // The keys of the containers under the tuple's prefix, sorted by text, each once; into out.
  void keyCandidates(const std::vector<std::string>& containerPaths, const std::vector<int>& tuple,
                     std::vector<std::string>& out) const;
  // The container's index prefix for an iteration tuple (root first): the tuple's entry per
  // level except the last, 1 for a level that does not repeat.
  std::vector<int> keyPrefix(const std::string& containerPath, const std::vector<int>& tuple) const;
  // The state with index v replaced by the occurrence of the key under the container and the
  // key as its key.
  IterationState stateWithResolvedKey(const IterationState& state, const std::string& containerPath,
                                      int v, const std::string& key) const;

 private:
  // The value table's own form of a stored identifier, which owns nothing: the name is the
  // metadata record's (or copied into valueNodes_ where there is no record), the indices are
  // copied into valueNodes_, so that storing a value allocates nothing of its own and the name
  // is not hashed again. Equal to and hashed as the identifier it stands for.
  struct ValueKey {
    std::string_view name;
    const int* indices;
    std::uint32_t indexCount;
    std::int32_t firstIndex;
    std::uint64_t hash;
    // Null for none, as stored values nearly always have; else a copy in semanticIndices_.
    const SemanticIndexSpec* semanticIndex;
  };
  // Lookups by identifier need no key of their own.
  struct ValueKeyHash {
    using is_transparent = void;
    std::size_t operator()(const ValueKey& key) const { return key.hash; }
    std::size_t operator()(const RtInternalIdentifier& identifier) const {
      return identifier.hash();
    }
    std::size_t operator()(const OccurrenceView& occurrence) const { return occurrence.hash(); }
  };
  struct ValueKeyEqual {
    using is_transparent = void;
    bool operator()(const ValueKey& a, const ValueKey& b) const;
    bool operator()(const RtInternalIdentifier& a, const ValueKey& b) const;
    bool operator()(const ValueKey& a, const RtInternalIdentifier& b) const {
      return (*this)(b, a);
    }
    bool operator()(const OccurrenceView& a, const ValueKey& b) const;
    bool operator()(const ValueKey& a, const OccurrenceView& b) const { return (*this)(b, a); }
  };
  // RtInternalIdentifier's order, which views of occurrences are looked up by as well.
  struct IdentifierLess {
    using is_transparent = void;
    bool operator()(const RtInternalIdentifier& a, const RtInternalIdentifier& b) const {
      return a < b;
    }
    bool operator()(const RtInternalIdentifier& a, const OccurrenceView& b) const;
    bool operator()(const OccurrenceView& a, const RtInternalIdentifier& b) const;
  };
  using IdentifierSet = std::set<RtInternalIdentifier, IdentifierLess>;
  bool isExcluded(const OccurrenceView& occurrence, bool alsoAncestors) const;
  // Its nodes and keys come from valueNodes_: the table only grows during a run and goes as a
  // whole. It is looked up, never walked.
  using Values = std::pmr::unordered_map<ValueKey, std::pair<std::string, std::string>,
                                         ValueKeyHash, ValueKeyEqual>;

  // record: the metadata's record of the identifier's name, null when it has none.
  void recordOccurrence(const RtInternalIdentifier& identifier, const MetaNameRecord* record);
  // The entry of the key-resolved identifier, or null.
  const std::pair<std::string, std::string>* find(const RtInternalIdentifier& identifier) const;

  const IMetaDataValidierung* metadata_;
  const IDefdatenSteuernummer* taxNumberDefinitions_;
  const DarstellungsOptionen* displayOptions_;
  // Both declared before values_, so that they outlive the keys that point into them.
  std::pmr::monotonic_buffer_resource valueNodes_;
  // The semantic indices of stored identifiers that carry one.
  std::deque<SemanticIndexSpec> semanticIndices_;
  Values values_{&valueNodes_};
  IdentifierSet excluded_;
  IdentifierSet excludedAncestors_;
  std::set<RtExternalIdentifier> errorIdentifiers_;
  UndefinedFields undefinedByName_;
  std::vector<int> maxPerLevel_{1};
  int maxRoot_ = 0;
  int maxRow_ = 0;
  bool anyUsbField_ = false;
  std::map<std::string, RootOccurrences, std::less<>> rootOccurrences_;
  // The entry of rootOccurrences_ last used: the values of one element mostly come together.
  std::map<std::string, RootOccurrences, std::less<>>::iterator lastRootOccurrences_ =
      rootOccurrences_.end();
  UsbNumbering usbNumbering_;
  IndexFieldKeyRegistry keyRegistry_;
  OccurrenceTable occurrenceTable_;
  ApplicationConditions applicationConditions_;
  IDaten* daten_ = nullptr;
};

}  // namespace kalvorrules_54_0
