#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "kalvorrules/base/ITableCache.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatTabellenEnumerationDef.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {

// The format of free text (Feldtyp 1), of a closed list of values (7), of an open list of
// proposed values (8) and of a closed list from a table column (9). One class for the four
// forms: they differ only in what the constructor fills and in the "Feldtyp" text. Lengths are
// counted in code points. Immutable after construction.
class FormatDefinitionString final : public IFormatDefinition {
 public:
  explicit FormatDefinitionString(const FormatStringDef& def);
  // Throws std::out_of_range when categoryValues holds fewer than values × categoryNames texts.
  explicit FormatDefinitionString(const FormatEnumerationDef& def);
  explicit FormatDefinitionString(const FormatOffeneEnumerationDef& def);
  // The table belongs to the cache, which must outlive the format. Throws std::out_of_range
  // ("invalid map<K, T> key" for a missing table, value or key column; also for a key or category
  // column shorter than the value column) and std::invalid_argument "Inconsistent table for
  // columns …" when the display column's length differs from the value column's.
  FormatDefinitionString(const FormatTabellenEnumerationDef& def, const ITableCache& cache);

  // Line breaks, then pattern or list membership, then length; the first failure is reported.
  // A pattern that does not compile throws the pattern error.
  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung* metadata) const override;
  const boost::any& getWert(const std::string& key) const override;
  // Always "".
  std::string getLeerwert(const IMetaDataValidierung* metadata,
                          const DarstellungsInformation* information) const override;
  // 1 for all four forms; "Feldtyp" tells them apart.
  std::int32_t getTypeCode() const override { return 1; }
  // Swaps internal value and display text when the options ask for enumeration conversion and
  // the format has display texts; any other value stays as it is.
  std::string convert(const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
                      const IDefdatenSteuernummer* definitions) const override;
  // A closed list orders by list position (absent values last, equal among themselves); free
  // text and open lists compare ASCII-case-insensitively.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // The lengths the field metadata reports for a "String" field.
  std::int32_t getMinLaenge() const { return minLaenge_; }
  std::int32_t getMaxLaenge() const { return maxLaenge_; }
  // The value is exempt from the formal check and passed through unconverted.
  bool isUngeprueft() const { return ungeprueft_; }
  // The own error text, or the catalogue text of the invalid enumeration value when it is empty.
  std::string getFehlertext() const;
  // The category's value for an enumeration entry; "" when there is none. Lives as long as the
  // format.
  const std::string& getKategorieWert(const std::string& value, const std::string& category) const;
  // The column values of the table rows whose key columns hold exactly keys (table form only).
  std::set<std::string> getTableValues(const std::vector<std::string>& keys) const;
  const std::string& getColumnName() const { return columnName_; }
  const std::vector<std::string>& getKeyColumns() const { return keyColumns_; }

 private:
  enum class Form { kString, kEnumeration, kOffeneEnumeration, kTabellenEnumeration };
  using Row = std::map<std::string, std::string>;

  FormatDefinitionString(Form form, const char* feldtyp);
  // The list behind "EnumerationWerte"; null when the form has none.
  const std::vector<std::string>* values() const;
  bool isClosedList() const { return form_ != Form::kOffeneEnumeration; }
  bool isValidListValue(const std::string& value, const DarstellungsOptionen& options) const;
  void addDisplayPair(const std::string& value, const std::string& display);

  Form form_;
  boost::any feldtypValue_;
  std::int32_t minLength_ = -1;
  boost::any minLengthValue_;
  std::int32_t maxLength_ = -1;
  boost::any maxLengthValue_;
  std::int32_t minLaenge_ = -1;
  std::int32_t maxLaenge_ = -1;
  // As matched: the table's pattern or its linear equivalent (MatchedPattern.h).
  std::string pattern_;
  std::string errorText_;
  boost::any errorTextValue_;
  bool lineBreaksAllowed_ = false;
  bool ungeprueft_ = false;
  boost::any valuesValue_;
  boost::any displayValuesValue_;
  std::map<std::string, std::string> valueToDisplay_;
  std::map<std::string, std::string> displayToValue_;
  std::map<std::string, std::map<std::string, std::string>> categories_;
  boost::any categoriesValue_;
  std::string sValue_;
  boost::any sValueValue_;
  const Tabelle* table_ = nullptr;
  std::map<std::vector<std::string>, std::vector<Row>> rowsByKey_;
  std::vector<std::string> keyColumns_;
  std::string columnName_;
  std::string displayColumnName_;
  std::unordered_set<std::string> valueSet_;
};

// -1, 0 or 1 as a orders before, equal to or after b, byte by byte with a to z taken as upper
// case; shared with the formats that compare plain texts.
std::int32_t compareIgnoringCase(const std::string& a, const std::string& b);

}  // namespace kalvorrules_54_0
