/*
 * Turns a numeric field type code and an untyped record into a format object. The code is the
 * index into a table of builder functions, and the chosen builder casts the record to the type its
 * row names and constructs the format from it. Two entry points share this path: one answers null
 * for an unknown code, the other throws. The table cache source is called for code 9 alone, so the
 * other codes work without one.
 */
#include "kalvorrules/meta/FormatDefinitionFactory.h"

#include <array>
#include <stdexcept>

#include "kalvorrules/base/ITableCache.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"
#include "kalvorrules/formats/FormatDefinitionJa.h"
#include "kalvorrules/formats/FormatDefinitionJaNein.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/verifiers/FormatDefinitionVordefiniert.h"

namespace kalvorrules_54_0 {
namespace {

using Builder = std::unique_ptr<IFormatDefinition> (*)(const void* record,
                                                       const TableCacheSource& tableCache);

// Def also selects the constructor: codes 1, 7 and 8 all produce a FormatDefinitionString, each
// from a different record type.
template <typename Format, typename Def>
std::unique_ptr<IFormatDefinition> build(const void* record, const TableCacheSource& /*cache*/) {
  // The cast is unchecked, so the caller must pass a non-null record whose type belongs to the
  // code; a mismatch is undefined behaviour, not an error result.
  return std::make_unique<Format>(*static_cast<const Def*>(record));
}

std::unique_ptr<IFormatDefinition> buildTabellenEnumeration(const void* record,
                                                            const TableCacheSource& tableCache) {
  // An empty source and a source that returns null are treated alike. Both end in the exception
  // below, because this format takes the cache by reference and cannot be built without one.
  ITableCache* cache = tableCache ? tableCache() : nullptr;
  if (cache == nullptr) {
    throw std::runtime_error("Feldtyp 9 ohne ITableCache: die Tabelle ist nicht verfuegbar");
  }
  return std::make_unique<FormatDefinitionString>(
      *static_cast<const FormatTabellenEnumerationDef*>(record), *cache);
}

// One row per Feldtyp code; null where the format class is still missing, so the code answers
// as an unknown one. A format built from more than its record gets a builder of its own.
constexpr std::array<Builder, 10> kBuilders = {
    &build<FormatDefinitionZahl, FormatZahlDef>,                  // 0 Zahl
    &build<FormatDefinitionString, FormatStringDef>,              // 1 String
    &build<FormatDefinitionDatum, FormatDatumDef>,                // 2 Datum
    &build<FormatDefinitionDatumBereich, FormatDatumBereichDef>,  // 3 DatumBereich
    &build<FormatDefinitionJa, FormatJaDef>,                      // 4 Ja
    &build<FormatDefinitionJaNein, FormatJaNeinDef>,              // 5 JaNein
    &build<FormatDefinitionVordefiniert, FormatVordefiniertDef>,  // 6 Vordefiniert
    &build<FormatDefinitionString, FormatEnumerationDef>,         // 7 Enumeration
    &build<FormatDefinitionString, FormatOffeneEnumerationDef>,  // 8 NichtAbgeschlosseneEnumeration
    &buildTabellenEnumeration,                                   // 9 table-backed Enumeration
};

}  // namespace

// Null means that no builder exists for the code; exceptions from a builder pass through, such as
// the one for code 9 without a cache.
std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t code, const void* record,
                                                          const TableCacheSource& tableCache) {
  // The table has ten rows, so codes 0 to 9 pass, while -1 and 10 give null before the table is
  // touched.
  if (code < 0 || static_cast<std::size_t>(code) >= kBuilders.size()) return nullptr;
  const Builder builder = kBuilders[static_cast<std::size_t>(code)];
  return builder != nullptr ? builder(record, tableCache) : nullptr;
}

// Never returns null. An unknown code such as 12 throws std::invalid_argument with the code in the
// message, while a missing table cache surfaces as the builder's std::runtime_error, so a caller
// can tell the two apart.
std::unique_ptr<IFormatDefinition> createCheckedFormatDefinition(
    std::int32_t code, const void* record, const TableCacheSource& tableCache) {
  std::unique_ptr<IFormatDefinition> format = createFormatDefinition(code, record, tableCache);
  if (format == nullptr) {
    throw std::invalid_argument("Unbekannter Feldtyp " + intToString(code) +
                                ": keine Formatdefinition vorhanden");
  }
  return format;
}

}  // namespace kalvorrules_54_0
