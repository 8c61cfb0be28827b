#include "kalvorrules/formats/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/Regex.h"
#include "kalvorrules/base/RegexCache.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/formats/MatchedPattern.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

namespace kalvorrules_54_0 {
namespace {

using Fehler = IFormaleFehlerConstants;
using Keys = MetaFeldKeys;
using Texte = std::vector<std::string>;

const std::string kEmpty;

// The texts of a null-terminated list; a null list gives none.
Texte readList(const char* const* list) {
  Texte texts;
  for (; list != nullptr && *list != nullptr; ++list) texts.emplace_back(*list);
  return texts;
}

const Texte& column(const Tabelle& table, const std::string& name) {
  const auto it = table.find(name);
  if (it == table.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

std::string katalogText(std::int32_t fehlerId) { return getFehlertext(fehlerId); }

int sign(std::ptrdiff_t difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

}  // namespace

std::int32_t compareIgnoringCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  // The classic locale's upper case, which changes only a to z.
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<signed char>(toUpperAscii(a[i]));
    const auto y = static_cast<signed char>(toUpperAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return sign(static_cast<std::ptrdiff_t>(a.size()) - static_cast<std::ptrdiff_t>(b.size()));
}

FormatDefinitionString::FormatDefinitionString(Form form, const char* feldtyp)
    : form_(form), feldtypValue_(std::string(feldtyp)) {}

FormatDefinitionString::FormatDefinitionString(const FormatStringDef& def)
    : FormatDefinitionString(Form::kString, "String") {
  minLength_ = def.minLength;
  // -1 reports as a 64-bit 1: readers of "MinLaenge" of a String go through getMinLaenge.
  minLengthValue_ = minLength_ == -1 ? boost::any(std::int64_t{1}) : boost::any(minLength_);
  maxLength_ = def.maxLength;
  maxLengthValue_ = maxLength_;
  minLaenge_ = def.minLaenge;
  maxLaenge_ = def.maxLaenge;
  pattern_ = matchedPattern(def.pattern);
  errorText_ = def.patternErrorText;
  if (!errorText_.empty()) errorTextValue_ = errorText_;
  lineBreaksAllowed_ = def.lineBreaksAllowed;
  ungeprueft_ = def.ungeprueft;
}

FormatDefinitionString::FormatDefinitionString(const FormatEnumerationDef& def)
    : FormatDefinitionString(Form::kEnumeration, "Enumeration") {
  minLengthValue_ = std::int32_t{1};
  maxLengthValue_ = std::int32_t{-1};
  errorText_ = def.errorText;
  errorTextValue_ = errorText_;
  const Texte values = readList(def.values);
  const Texte displayValues = readList(def.displayValues);
  valueSet_.insert(values.begin(), values.end());
  for (std::size_t i = 0; i < values.size() && i < displayValues.size(); ++i) {
    addDisplayPair(values[i], displayValues[i]);
  }
  if (def.categoryNames != nullptr) {
    const Texte names = readList(def.categoryNames);
    const Texte categoryValues = readList(def.categoryValues);
    if (categoryValues.size() < values.size() * names.size()) {
      throw std::out_of_range("categoryValues: fewer texts than values times categories");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (std::size_t j = 0; j < names.size(); ++j) {
        categories_[values[i]][names[j]] = categoryValues[i * names.size() + j];
      }
    }
  }
  categoriesValue_ = categories_;
  valuesValue_ = values;
  displayValuesValue_ = displayValues;
  sValue_ = def.sValue;
  if (!sValue_.empty()) sValueValue_ = sValue_;
}

FormatDefinitionString::FormatDefinitionString(const FormatOffeneEnumerationDef& def)
    : FormatDefinitionString(Form::kOffeneEnumeration, "NichtAbgeschlosseneEnumeration") {
  minLengthValue_ = std::int32_t{1};
  maxLength_ = def.maxLength;
  maxLengthValue_ = maxLength_;
  maxLaenge_ = def.maxLength;
  valuesValue_ = readList(def.values);
}

FormatDefinitionString::FormatDefinitionString(const FormatTabellenEnumerationDef& def,
                                               const ITableCache& cache)
    : FormatDefinitionString(Form::kTabellenEnumeration, "Enumeration") {
  minLength_ = 1;
  minLengthValue_ = std::int32_t{1};
  maxLengthValue_ = std::int32_t{-1};
  errorText_ = def.errorText;
  errorTextValue_ = errorText_;
  table_ = &cache.getTabelle(def.tableName);
  columnName_ = def.columnName;
  keyColumns_ = readList(def.keyColumns);
  const std::string displayName = columnName_ + "_Display";
  displayColumnName_ = table_->count(displayName) != 0 ? displayName : columnName_;

  const Texte& cells = column(*table_, columnName_);
  const Texte& displayCells = column(*table_, displayColumnName_);
  if (displayCells.size() != cells.size()) {
    throw std::invalid_argument("Inconsistent table for columns " + columnName_ + " and " +
                                displayColumnName_);
  }
  std::vector<const Texte*> keyCells;
  for (const std::string& key : keyColumns_) keyCells.push_back(&column(*table_, key));

  Texte values;
  Texte displayValues;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Row row;
    for (const auto& [name, columnCells] : *table_) {
      if (startsWith(name, columnName_)) row.emplace(name, columnCells.at(i));
    }
    Texte key;
    for (const Texte* keyColumn : keyCells) key.push_back(keyColumn->at(i));
    rowsByKey_[key].push_back(std::move(row));

    if (valueSet_.insert(cells[i]).second) {
      values.push_back(cells[i]);
      displayValues.push_back(displayCells[i]);
    }
    if (displayColumnName_ != columnName_) addDisplayPair(cells[i], displayCells[i]);
  }
  valuesValue_ = values;
  if (displayColumnName_ != columnName_) displayValuesValue_ = displayValues;
}

void FormatDefinitionString::addDisplayPair(const std::string& value, const std::string& display) {
  valueToDisplay_.emplace(value, display);
  displayToValue_.emplace(display, value);
}

const std::vector<std::string>* FormatDefinitionString::values() const {
  return boost::any_cast<Texte>(&valuesValue_);
}

bool FormatDefinitionString::isValidListValue(const std::string& value,
                                              const DarstellungsOptionen& options) const {
  // Converted runs hold display texts; the internal values are then not accepted.
  if (options.isKonvertiereEnumerationen() && !valueToDisplay_.empty()) {
    const Texte& displays = boost::any_cast<const Texte&>(displayValuesValue_);
    return std::find(displays.begin(), displays.end(), value) != displays.end();
  }
  return valueSet_.count(value) != 0;
}

std::int32_t FormatDefinitionString::check(FormatCheckArgs& args,
                                           const IMetaDataValidierung* /*metadata*/) const {
  // Two searches for one byte each instead of a search of the set at every byte.
  if (!lineBreaksAllowed_ && (args.value.find('\n') != std::string::npos ||
                              args.value.find('\r') != std::string::npos)) {
    return reportFormatError(FehlerKeys::stringMitNewline, katalogText(Fehler::STRING_MIT_NEWLINE),
                             args);
  }
  std::string replaced;
  if (args.value.find('\r') != std::string::npos) replaced = replaceAll(args.value, "\r\n", "\n");
  const std::string& value = replaced.empty() ? args.value : replaced;
  if (!pattern_.empty()) {
    if (!RegexMatcher(value, getCachedRegex(pattern_)).matches()) {
      return reportFormatError(FehlerKeys::stringFalschesMuster,
                               substituteFeldPlaceholders(errorText_, args), args);
    }
  } else if (!valueSet_.empty() && isClosedList() && !isValidListValue(value, *args.options)) {
    return reportFormatError(FehlerKeys::stringFalschesMuster,
                             substituteFeldPlaceholders(getFehlertext(), args), args);
  }
  if (minLength_ <= 0 && maxLength_ <= 0) return 0;
  const auto length = static_cast<std::int64_t>(countUtf8Characters(value));
  if (minLength_ > 0 && length < minLength_) {
    return reportFormatError(
        FehlerKeys::stringZuKurz,
        replaceAll(katalogText(Fehler::STRING_ZU_KURZ), "<minLength>", intToString(minLength_)),
        args);
  }
  if (maxLength_ > 0 && length > maxLength_) {
    return reportFormatError(
        FehlerKeys::stringZuLang,
        replaceAll(katalogText(Fehler::STRING_ZU_LANG), "<maxLength>", intToString(maxLength_)),
        args);
  }
  return 0;
}

const boost::any& FormatDefinitionString::getWert(const std::string& key) const {
  if (key == Keys::KEY_Feldtyp) return feldtypValue_;
  if (key == Keys::KEY_MinLaenge) return minLengthValue_;
  if (key == Keys::KEY_MaxLaenge) return maxLengthValue_;
  if (key == Keys::KEY_Fehlertext) return errorTextValue_;
  if (key == Keys::KEY_EnumerationWerte) return valuesValue_;
  if (key == Keys::KEY_EnumerationOberflaechenwerte) return displayValuesValue_;
  if (key == Keys::KEY_EnumerationCategoryValues) return categoriesValue_;
  if (key == Keys::KEY_SValue) return sValueValue_;
  return emptyWert();
}

std::string FormatDefinitionString::getLeerwert(
    const IMetaDataValidierung* /*metadata*/,
    const DarstellungsInformation* /*information*/) const {
  return "";
}

std::string FormatDefinitionString::convert(const std::string& value,
                                            const DarstellungsOptionen* options, bool toDisplay,
                                            const IDefdatenSteuernummer* /*definitions*/) const {
  if (valueToDisplay_.empty() || !options->isKonvertiereEnumerationen()) return value;
  const auto& lookup = toDisplay ? valueToDisplay_ : displayToValue_;
  const auto it = lookup.find(value);
  return it != lookup.end() ? it->second : value;
}

std::int32_t FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
  const Texte* list = values();
  if (list != nullptr && !list->empty() && isClosedList()) {
    const auto position = [list](const std::string& x) {
      return std::find(list->begin(), list->end(), x) - list->begin();
    };
    return sign(position(a) - position(b));
  }
  return compareIgnoringCase(a, b);
}

std::string FormatDefinitionString::getFehlertext() const {
  return errorText_.empty() ? katalogText(Fehler::ENUMERATION_WERT_UNGUELTIG) : errorText_;
}

const std::string& FormatDefinitionString::getKategorieWert(const std::string& value,
                                                            const std::string& category) const {
  if (form_ == Form::kTabellenEnumeration) {
    const Texte& cells = column(*table_, columnName_);
    const auto cell = std::find(cells.begin(), cells.end(), value);
    const auto categoryColumn = table_->find(columnName_ + "." + category);
    if (cell == cells.end() || categoryColumn == table_->end()) return kEmpty;
    return categoryColumn->second.at(static_cast<std::size_t>(cell - cells.begin()));
  }
  const auto entry = categories_.find(value);
  if (entry == categories_.end()) return kEmpty;
  const auto categoryValue = entry->second.find(category);
  return categoryValue != entry->second.end() ? categoryValue->second : kEmpty;
}

std::set<std::string> FormatDefinitionString::getTableValues(
    const std::vector<std::string>& keys) const {
  std::set<std::string> result;
  const auto rows = rowsByKey_.find(keys);
  if (rows == rowsByKey_.end()) return result;
  for (const Row& row : rows->second) result.insert(row.at(columnName_));
  return result;
}

}  // namespace kalvorrules_54_0
