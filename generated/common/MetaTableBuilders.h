#pragma once

#include <cstdint>

#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"

// Builders of the static metadata records that every generated dataset writes, so a table reads
// one line per record and the members that are alike in every record are written once.
namespace vopa::generated {

// The Feldtyp code and parameter record of a field. One constructor per record type, so the code
// always matches the record it points to.
struct FeldFormat {
  std::int32_t feldtyp;
  const void* parameter;

  constexpr FeldFormat(const kalvorrules_54_0::FormatZahlDef& r) : feldtyp(0), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatStringDef& r) : feldtyp(1), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatDatumDef& r) : feldtyp(2), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatJaDef& r) : feldtyp(4), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatJaNeinDef& r) : feldtyp(5), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatVordefiniertDef& r)
      : feldtyp(6), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatEnumerationDef& r)
      : feldtyp(7), parameter(&r) {}
  constexpr FeldFormat(const kalvorrules_54_0::FormatOffeneEnumerationDef& r)
      : feldtyp(8), parameter(&r) {}
};

// A field record with the members that no dataset sets: one line, no flags, no SbKz table.
constexpr kalvorrules_54_0::MetaFeldDef feld(
    std::int32_t nummer, const char* uniqueName, const char* pfad, FeldFormat format,
    const char* vordruckZeilennummer,
    const kalvorrules_54_0::AnnotationDef* annotations = nullptr) {
  return {
      .nummer = nummer,
      .uniqueName = uniqueName,
      .pfad = pfad,
      .maxZeile = 1,
      .feldtyp = format.feldtyp,
      .formatParameter = format.parameter,
      .formatKennzeichen = "",
      .sonderdruck = "",
      .eingefuegtKennzeichen = "",
      .vordruckZeilennummer = vordruckZeilennummer,
      .transientField = false,
      .explicitlyMandatory = false,
      .indexFieldRequired4SbKzQuery = nullptr,
      .indexField = false,
      .hierarchyLevel4UsbMapping = -1,
      .sbKzRepetition1Anzahl = 0,
      .sbKzRepetition1 = nullptr,
      .sbKzAnzahl = 0,
      .sbKz = nullptr,
      .customErrorMessageForRequired = "",
      .annotations = annotations,
  };
}

constexpr kalvorrules_54_0::MetaFeldDef explizitPflicht(kalvorrules_54_0::MetaFeldDef f) {
  f.explicitlyMandatory = true;
  return f;
}

constexpr kalvorrules_54_0::MetaFeldDef indexFeld(kalvorrules_54_0::MetaFeldDef f) {
  f.indexField = true;
  return f;
}

// A field that the data carry but the writer leaves out, with the mark of who inserts it.
constexpr kalvorrules_54_0::MetaFeldDef transientFeld(kalvorrules_54_0::MetaFeldDef f,
                                                      const char* eingefuegtKennzeichen) {
  f.transientField = true;
  f.eingefuegtKennzeichen = eingefuegtKennzeichen;
  return f;
}

// Ends a field table; only its null path is read. Members not set here are null, zero or false.
inline constexpr kalvorrules_54_0::MetaFeldDef kFeldTabellenEnde = [] {
  kalvorrules_54_0::MetaFeldDef ende{};
  ende.feldtyp = 10;
  ende.hierarchyLevel4UsbMapping = -1;
  ende.customErrorMessageForRequired = "";
  return ende;
}();

// A container record without USB data or annotations, as all of them are.
constexpr kalvorrules_54_0::MetaContainerDef container(const char* pfad, std::int32_t maxVorkommen,
                                                       const char* indexFelder = "") {
  return {
      .pfad = pfad,
      .maxVorkommen = maxVorkommen,
      .indexFelder = indexFelder,
      .maxUSB = -1,
      .usbIndexFeld = "",
      .annotations = nullptr,
  };
}

// Ends a container table; only its null path is read. Members not set here are null.
inline constexpr kalvorrules_54_0::MetaContainerDef kContainerTabellenEnde = [] {
  kalvorrules_54_0::MetaContainerDef ende{};
  ende.maxVorkommen = -1;
  ende.maxUSB = -1;
  return ende;
}();

}  // namespace vopa::generated
