#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the static metadata tables of each dataset hold beyond the invariants every dataset shares:
// one row per dataset of resources/Datasets.def, read by
// tests/generated/common/MetaTables_test.cpp. In the record rows an unset member is not checked; a
// dataset states what it pins down.
namespace vopa::generated::testing::meta_tables {

// A container at its place in the container table.
struct ContainerAt {
  std::size_t index{};
  const char* path = nullptr;
};

// A container that may occur more than once: its path, most occurrences and index fields.
struct RepeatedContainer {
  std::string path{};
  std::int32_t maxVorkommen{};
  std::string indexFelder{};
};

// A field record looked up by its unique name.
struct FieldRecord {
  const char* name = nullptr;
  const char* path = nullptr;
  const char* line = nullptr;  // vordruckZeilennummer
  std::optional<std::int32_t> feldtyp{};
  std::optional<std::int32_t> number{};
};

// A field and the B77 value of its one annotation; null: the field carries no annotation list.
struct Annotation {
  const char* field = nullptr;
  const char* value = nullptr;
};

// Two fields pointing at one format record (same) or at two (not same).
struct SameRecord {
  const char* field = nullptr;
  const char* other = nullptr;
  bool same = true;
};

// A field pointing at one of the records the datasets share (generated/common/SharedFormats.h).
struct SharedRecord {
  const char* field = nullptr;
  const void* record = nullptr;
};

// How many fields point at the record of that field.
struct RecordUsers {
  const char* field = nullptr;
  std::size_t users{};
};

// The format records by their kind (Feldtyp code): Zahl 0, String 1, Datum 2, Ja 4, JaNein 5,
// Vordefiniert 6, Enumeration 7, NichtAbgeschlosseneEnumeration 8.
struct NumberRecord {
  const char* field = nullptr;
  std::optional<bool> zeroAllowed{};
  std::optional<bool> negativeSignAllowed{};
  std::optional<bool> leadingZerosAllowed{};
  std::optional<bool> isMoneyAmount{};
  std::optional<std::int32_t> digitsBeforePoint{};
  std::optional<std::int32_t> decimalPlaces{};
  std::optional<std::int32_t> maxDecimalPlaces{};
  std::optional<std::int32_t> minLength{};
  std::optional<std::int32_t> minLaenge{};
  std::optional<std::int32_t> maxLength{};
  std::optional<std::int32_t> maxLaenge{};
  const char* minValue = nullptr;
  const char* maxValue = nullptr;
};

struct StringRecord {
  const char* field = nullptr;
  std::optional<std::int32_t> minLength{};
  std::optional<std::int32_t> maxLength{};
  std::optional<std::int32_t> minLaenge{};
  std::optional<std::int32_t> maxLaenge{};
  const char* pattern = nullptr;
  const char* patternErrorText = nullptr;
  std::optional<bool> lineBreaksAllowed{};
  std::optional<bool> ungeprueft{};
};

struct DateRecord {
  const char* field = nullptr;
  const char* pattern = nullptr;
  std::optional<bool> zusatzPruefung{};
  std::optional<std::int32_t> teilbekanntheit{};
};

struct YesRecord {
  const char* field = nullptr;
  const char* trueValue = nullptr;
};

struct YesNoRecord {
  const char* field = nullptr;
  const char* trueValue = nullptr;
  const char* falseValue = nullptr;
};

struct PredefinedRecord {
  const char* field = nullptr;
  std::optional<std::int32_t> minLength{};
  std::optional<std::int32_t> maxLength{};
  const char* typeName = nullptr;
};

// An enumeration with its values and display texts, paired by position; no categories.
struct EnumerationRecord {
  const char* field = nullptr;
  const char* errorText = nullptr;
  std::vector<std::string> values{};
  std::vector<std::string> display{};
  const char* sValue = nullptr;
};

struct MetaTablesRow {
  // The header: the metadata version and the end of the data namespace.
  const char* version = nullptr;
  const char* dataNamespace = nullptr;

  std::size_t containers{};
  std::vector<ContainerAt> containerPaths{};
  std::vector<std::string> roots{};  // empty: not checked
  std::vector<RepeatedContainer> repeated{};

  std::size_t fields{};
  std::vector<FieldRecord> fieldRecords{};
  bool noFormLines = false;  // every field's vordruckZeilennummer is empty

  std::optional<std::size_t> formatRecords{};                            // distinct records
  std::vector<std::pair<std::int32_t, std::size_t>> recordsByFeldtyp{};  // empty: not checked
  // The number fields with a lower or upper bound; nullopt: not checked.
  std::optional<std::vector<std::string>> boundedNumbers{};

  // The explicitly mandatory fields in table order.
  std::vector<std::string> mandatory{};

  std::size_t annotated{};
  std::vector<std::string> annotatedInOrder{};  // empty: not checked
  std::vector<Annotation> annotations{};

  std::vector<SameRecord> sameRecords{};
  std::vector<SharedRecord> sharedRecords{};
  std::vector<RecordUsers> recordUsers{};
  std::vector<NumberRecord> numbers{};
  std::vector<StringRecord> strings{};
  std::vector<DateRecord> dates{};
  std::vector<YesRecord> yes{};
  std::vector<YesNoRecord> yesNo{};
  std::vector<PredefinedRecord> predefined{};
  std::vector<EnumerationRecord> enumerations{};
  std::vector<const char*> countries{};  // fields offering the shared list of states
};

#define DATASET(name, lower, unit, validated) extern const MetaTablesRow lower;
#include "resources/Datasets.def"
#undef DATASET

}  // namespace vopa::generated::testing::meta_tables
