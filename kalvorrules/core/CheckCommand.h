#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/ILogger.h"
#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/IFormalFindingReporter.h"
#include "kalvorrules/core/LegalCharTester.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class FeldWerteIteratorWrapper;
class IDaten;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class IMetaDataValidierung;
class IValidatorIntern;
struct MetaNameRecord;

// The formal check of one data block: every value must name a defined field, lie within the
// field's occurrence limits, use allowed characters and fit its format. Faults become errors under
// "formalePruefung"; the values that pass reach the data context in internal form, which is all
// the rules of the run will see. One command per run, on the caller's stack, for one thread.
class CheckCommand : public IFormalFindingReporter {
 public:
  // Rule set, metadata and logger are borrowed and must outlive the command; the parameters are
  // copied. Throws UngueltigeDarstellungsInformationException for unusable display information.
  CheckCommand(const IValidatorIntern& regeln, const ValidationParameters& parameters,
               const IMetaDataValidierung& meta, ILogger* logger);
  // Default parameters (mode 2, all rule kinds, German local time now) over the given block.
  CheckCommand(const IValidatorIntern& regeln, const IMetaDataValidierung& meta, ILogger* logger,
               IDaten* daten);
  CheckCommand(const CheckCommand&) = delete;
  CheckCommand& operator=(const CheckCommand&) = delete;
  ~CheckCommand() override;

  // Checks every value of the data context's block and fills the context. The block must be set.
  // Throws std::runtime_error when the block's iterator fails.
  void runFormalCheck(IErgebnis& ergebnis);

  // Logs the finding and files it under "formalePruefung" with "<fieldName>" filled by the
  // occurrence's path; does nothing unless the run's rule kinds include errors.
  void reportFormalFinding(IErgebnis& ergebnis, const IIdentifier& identifier,
                           const std::string& key, const std::string& text) override;
  // As reportFormalFinding without the log line.
  void reportFormalFindingQuiet(IErgebnis& ergebnis, const IIdentifier& identifier,
                                const std::string& key, const std::string& text);

  RuntimeDataContext& getDataContext() { return dataContext_; }
  // Values whose format check ended with the key "testIDNummer".
  std::int32_t getTestIdFindingCount() const { return testIdFindingCount_; }

 protected:
  ValidationLogger logger_;
  ValidationParameters parameters_;
  DarstellungsOptionen darstellungsOptionen_;
  const IValidatorIntern* regeln_;
  const IMetaDataValidierung* meta_;
  RuntimeDataContext dataContext_;
  LegalCharTester legalCharTester_;
  bool reportFormalErrors_;
  std::int32_t testIdFindingCount_ = 0;
  const IDefdatenSteuernummer* steuernummerDefinitionen_;

 private:
  // Identifier → value as written, internal value; the first value of an identifier wins.
  struct RecordedValue {
    std::string delivered;
    std::string internal;
    // The metadata's record of the identifier's name; null where none was found.
    const MetaNameRecord* record;
  };
  // An identifier as recorded, owning nothing, so that recording a value allocates nothing of
  // its own: the name is the metadata record's (or one of Recorded::names where there is no
  // record), the indices a range of Recorded::indices, which a parent shares with its field.
  // Recorded identifiers carry no semantic index.
  struct RecordedIdentifier {
    std::string_view name;
    // hashBytes(name).
    std::uint64_t nameHash;
    std::uint32_t indexBegin;
    std::uint32_t indexCount;
    std::int32_t firstIndex;
  };
  struct RecordedEntry {
    RecordedIdentifier identifier;
    RecordedValue value;
  };
  // The values of a run in the order recorded, with their positions sorted by identifier: one
  // buffer instead of a tree node per value. Identifiers are unique; the sorted order, that of
  // RtInternalIdentifier, is the order in which parents are added and values committed.
  struct Recorded {
    std::vector<RecordedEntry> entries;
    std::vector<std::uint32_t> sorted;
    std::vector<int> indices;
    // The names of values recorded without a record of their name.
    std::deque<std::string> names;
    // Where an identifier is needed in full; refilled in place.
    RtInternalIdentifier scratch{{}, {}, 0};
    // Inline, as every search compares several.
    bool less(const RecordedIdentifier& a, const RecordedIdentifier& b) const {
      return RtInternalIdentifier::compareParts(a.name, indices.data() + a.indexBegin, a.indexCount,
                                                a.firstIndex, b.name, indices.data() + b.indexBegin,
                                                b.indexCount, b.firstIndex) < 0;
    }
    // The first place in sorted whose identifier is not less than the one given.
    std::vector<std::uint32_t>::iterator lowerBound(const RecordedIdentifier& identifier);
    // Adds the value unless its identifier is recorded, taking it over only then; the recorded
    // entry, and whether it is new.
    std::pair<const RecordedEntry*, bool> add(const RecordedIdentifier& identifier,
                                              RecordedValue&& value);
    // Fills scratch with the identifier, which it then stands for.
    RtInternalIdentifier& identifierOf(const RecordedIdentifier& identifier);
  };

  // values stands on the id's entry; record: the metadata's record of the id's name.
  void checkFieldValue(IErgebnis& ergebnis, const IDaten& daten,
                       const FeldWerteIteratorWrapper& values, const IIdentifier& id,
                       const MetaNameRecord& record, Recorded& recorded);
  void checkContainerEntry(IErgebnis& ergebnis, const FeldWerteIteratorWrapper& values,
                           const IIdentifier& id, const MetaNameRecord& record, Recorded& recorded);
  bool checkIndexCount(IErgebnis& ergebnis, const IIdentifier& id, std::size_t expected);
  bool checkLowerBounds(IErgebnis& ergebnis, const IIdentifier& id);
  bool checkUpperBounds(IErgebnis& ergebnis, const IIdentifier& id,
                        const std::vector<vopa::Long>& limits);
  // limit: the USB maximum of the id's field.
  bool checkUsb(IErgebnis& ergebnis, const IIdentifier& id, int limit);
  // 0 valid, 1 a finding, 2 a finding keyed "testIDNummer".
  std::int32_t checkValue(IErgebnis& ergebnis, const IDaten& daten, const IIdentifier& id,
                          const IFormatDefinition& format, const std::string& value);
  bool hasLegalCharacters(const IFormatDefinition& format, const std::string& value) const;
  // Records the value under name with the id's indices and root index; record: the metadata's
  // record of name, null where none was found.
  void recordValue(Recorded& recorded, const MetaNameRecord* record, const std::string& name,
                   const IIdentifier& id, std::string&& value, std::string&& internal);
  // Hands a newly recorded value of a USB form to the USB numbering.
  void noteUsbValue(Recorded& recorded, const RecordedEntry& entry);
  void addEnclosingContainers(Recorded& recorded);
  // Moves every recorded value into the data context, emptying recorded.
  void commit(Recorded& recorded);
  void reportUndefinedFields(IErgebnis& ergebnis);
  // The catalogue finding of the id with its key, logged or not.
  void reportCatalogueFinding(IErgebnis& ergebnis, const IIdentifier& id, const std::string& key,
                              std::int32_t fehlerId, bool logged);
};

}  // namespace kalvorrules_54_0
