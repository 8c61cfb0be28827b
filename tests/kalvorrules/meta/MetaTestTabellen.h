/*
 * Builds one constant dataset for tests: a header, a list of containers and a list of fields whose
 * records point to format, annotation and SbKz objects. feld fills a complete record, and the
 * small functions after it take a record by value, change some members and return it, so they nest
 * inside the table and still run at compile time. buildDatenart hands the finished tables to a
 * MetaDatenartVZApp, while messageOf turns a thrown exception into text to compare. Tables without
 * a separate count end in an entry of null pointers, so new rows go before that one.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaDatenartDef.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/formats/FormatDatumBereichDef.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"

// A small dataset in the shape of the generated tables: a return root with a repeating group
// and the attachments part, whose attachment container has "Dateibezeichnung" as index field.
namespace kalvorrules_54_0::testing {

inline constexpr MetaDatenartDef kKopf{
    "54.0.1",
    '.',
    "KTTAnmeldungHH",
    0,
    2000,
    "3",
    "vopa",
    "3.1",
    "",
    false,
    false,
    "KTTAnmeldungHH",
    "2.0",
    "http://example.org/kalvor/kalvoranmeldung/kttanmeldunghh/v3",
    "3",
    "http://example.org/kalvor/anhaenge/simple/v3",
    true,
    nullptr,
};

inline constexpr AnnotationDef kGruppenAnnotation[] = {{"Gruppe", "Zeitraum"}, {nullptr, nullptr}};

// The end row is known by its null path: "/Anmeldung_der_KTT/Leer" has a null index field too, so
// that member cannot mark the end. The index field of Anhang repeats the unique name of field 7 in
// kFelder, so a rename has to touch both.
inline constexpr MetaContainerDef kContainer[] = {
    {"/Anmeldung_der_KTT", 1, "", -1, "", nullptr},
    {"/Anmeldung_der_KTT/AnZr", 8, "", -1, "", kGruppenAnnotation},
    {"/Anmeldung_der_KTT/Leer", 0, nullptr, -1, "", nullptr},
    {"/Anhaenge", 1, "", -1, "", nullptr},
    {"/Anhaenge/Anhaenge", 1, "", -1, "", nullptr},
    {"/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung", -1, "", nullptr},
    {"/Anhaenge/Anhaenge/Rueckmeldung", 1, "", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

inline constexpr FormatStringDef kStNrFormat{
    10, 13, 11, 13, "[0-9]{10,13}", "Steuernummer $Feld.Wert$ ungueltig", false, false};
inline constexpr FormatZahlDef kJahrFormat{false, false, false, 4,     0,  -1, -1,
                                           4,     -1,    4,     false, "", ""};
inline constexpr FormatZahlDef kBetragFormat{true, true, false, 9,    2,  -1, -1,
                                             4,    -1,   13,    true, "", ""};
inline constexpr FormatJaNeinDef kKorrekturFormat{"true", "false"};
inline constexpr const char* kArtWerte[] = {"A", "B", nullptr};
inline constexpr FormatEnumerationDef kArtFormat{"", kArtWerte, nullptr, nullptr, nullptr, ""};
// Shared by the fields Dateibezeichnung, Kennzahl and Zuschlag, so a new limit here changes all
// three.
inline constexpr FormatStringDef kDateibezeichnungFormat{1, 99, 1, 99, "", "", false, false};
inline constexpr const char* kDateitypWerte[] = {"pdf", "jpg", "\xC3\x9C", nullptr};
// Lines up by position with kDateitypWerte, so "jpg" goes with "JPEG-Bild". The third text is
// split into two literals because a hex escape takes in every hex digit that follows it, and the b
// of "brige" is one.
inline constexpr const char* kDateitypAnzeige[] = {"PDF-Dokument", "JPEG-Bild",
                                                   "\xC3\x9C"
                                                   "brige",
                                                   nullptr};
inline constexpr const char* kDateitypKategorien[] = {"Gruppe", nullptr};
// Holds one value per entry of kDateitypWerte for the single category: "pdf" is a "Dokument",
// "jpg" a "Bild".
inline constexpr const char* kDateitypKategorieWerte[] = {"Dokument", "Bild", "Sonstiges", nullptr};
inline constexpr FormatEnumerationDef kDateitypFormat{
    "", kDateitypWerte, kDateitypAnzeige, kDateitypKategorien, kDateitypKategorieWerte, ""};
inline constexpr FormatStringDef kDateiinhaltFormat{-1, -1, 0, 0, "", "", false, true};
inline constexpr FormatZahlDef kDateigroesseFormat{false, true, false, 9,     0,  -1, -1,
                                                   1,     -1,   9,     false, "", ""};
inline constexpr FormatJaDef kRueckmeldungFormat{"true"};

inline constexpr FormatDatumDef kBeginnFormat{"yyyy-MM-dd", false, 0};
inline constexpr FormatDatumBereichDef kZeitraumFormat{"dd.MM.yyyy", false, "-", 0};
inline constexpr FormatVordefiniertDef kSteuernummerFormat{-1, -1, "Steuernummer"};
inline constexpr FormatVordefiniertDef kIdNrFormat{-1, -1, "IDNr"};

inline constexpr AnnotationDef kStNrAnnotation[] = {{"B77_TDG_TDH", "STREET_DE"},
                                                    {nullptr, nullptr}};
// The first entry is a real one despite its null second member; the end row differs by its null
// first member.
inline constexpr AnnotationDef kJahrAnnotation[] = {{"B77_TDG_TDH", nullptr}, {nullptr, nullptr}};

// Has no end row, unlike the annotation lists: the length is passed separately through mitSbKz.
inline constexpr SbKzDef kKennzahlSbKz[] = {
    {{2, 0, 0, 0, 0}, "K2", "Kennzahl im zweiten Zeitraum"},
    {{3, 0, 0, 0, 0}, "K3", "Kennzahl im dritten Zeitraum"},
};
inline constexpr SbKzDef kZuschlagSbKz[] = {{{2, 0, 0, 0, 0}, "ZB", "Zuschlag der Art B"}};

// A record as the generator writes it: every text set, no flag, no SbKz.
constexpr MetaFeldDef feld(std::int32_t nummer, const char* uniqueName, const char* pfad,
                           std::int32_t feldtyp, const void* format) {
  // The values are positional, so their order must follow the members of MetaFeldDef. Since format
  // is an untyped pointer, the compiler cannot check that it suits feldtyp; the caller pairs them,
  // as in 0 with FormatZahlDef, 1 with FormatStringDef and 7 with FormatEnumerationDef.
  return MetaFeldDef{nummer, uniqueName, pfad,    1,     feldtyp, format,  "",
                     "",     "",         "",      false, false,   nullptr, false,
                     -1,     0,          nullptr, 0,     nullptr, "",      nullptr};
}

// An empty meldung still marks the field as mandatory, as for Dateibezeichnung and Dateityp.
constexpr MetaFeldDef pflicht(MetaFeldDef def, const char* meldung) {
  def.explicitlyMandatory = true;
  def.customErrorMessageForRequired = meldung;
  return def;
}

constexpr MetaFeldDef annotiert(MetaFeldDef def, const AnnotationDef* annotations) {
  def.annotations = annotations;
  return def;
}

// anzahl must equal the length of the array, 2 for kKennzahlSbKz and 1 for kZuschlagSbKz.
// indexFeld is either null or a full field path, such as that of Art.
constexpr MetaFeldDef mitSbKz(MetaFeldDef def, const SbKzDef* eintraege, std::uint64_t anzahl,
                              const char* indexFeld) {
  def.sbKz = eintraege;
  def.sbKzAnzahl = anzahl;
  def.indexFieldRequired4SbKzQuery = indexFeld;
  return def;
}

constexpr MetaFeldDef indexFeld(MetaFeldDef def) {
  def.indexField = true;
  return def;
}

constexpr MetaFeldDef transient(MetaFeldDef def) {
  def.transientField = true;
  def.eingefuegtKennzeichen = "P";
  return def;
}

// The numbers run from 0 to 15 in row order. The end row repeats number 0, so its null name and
// path are what tell it from StNr.
inline constexpr MetaFeldDef kFelder[] = {
    annotiert(feld(0, "StNr", "/Anmeldung_der_KTT/StNr", 1, &kStNrFormat), kStNrAnnotation),
    feld(1, "Korrektur", "/Anmeldung_der_KTT/Korrektur", 5, &kKorrekturFormat),
    annotiert(feld(2, "Jahr", "/Anmeldung_der_KTT/AnZr/Jahr", 0, &kJahrFormat), kJahrAnnotation),
    feld(3, "Betrag", "/Anmeldung_der_KTT/AnZr/Betrag", 0, &kBetragFormat),
    feld(4, "Art", "/Anmeldung_der_KTT/AnZr/Art", 7, &kArtFormat),
    mitSbKz(feld(5, "Kennzahl", "/Anmeldung_der_KTT/AnZr/Kennzahl", 1, &kDateibezeichnungFormat),
            kKennzahlSbKz, 2, nullptr),
    mitSbKz(feld(6, "Zuschlag", "/Anmeldung_der_KTT/AnZr/Zuschlag", 1, &kDateibezeichnungFormat),
            kZuschlagSbKz, 1, "/Anmeldung_der_KTT/AnZr/Art"),
    indexFeld(pflicht(feld(7, "Dateibezeichnung", "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", 1,
                           &kDateibezeichnungFormat),
                      "")),
    pflicht(feld(8, "Dateityp", "/Anhaenge/Anhaenge/Anhang/Dateityp", 7, &kDateitypFormat), ""),
    feld(9, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", 1, &kDateiinhaltFormat),
    transient(feld(10, "Dateigroesse", "/Anhaenge/Anhaenge/Anhang/Dateigroesse", 0,
                   &kDateigroesseFormat)),
    pflicht(feld(11, "RueckmeldungGewuenscht",
                 "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", 4, &kRueckmeldungFormat),
            "Bitte angeben, ob eine Rueckmeldung gewuenscht ist."),
    feld(12, "Beginn", "/Anmeldung_der_KTT/AnZr/Beginn", 2, &kBeginnFormat),
    feld(13, "Zeitraum", "/Anmeldung_der_KTT/AnZr/Zeitraum", 3, &kZeitraumFormat),
    feld(14, "Steuernummer", "/Anmeldung_der_KTT/Steuernummer", 6, &kSteuernummerFormat),
    feld(15, "IdNr", "/Anmeldung_der_KTT/IdNr", 6, &kIdNrFormat),
    feld(0, nullptr, nullptr, 10, nullptr),
};

inline constexpr const MetaFeldDef* kFeldTabellen[] = {kFelder, nullptr};

// The message of the exception of type E that call throws; "(none)" when it throws none.
template <class E = std::exception>
std::string messageOf(const std::function<void()>& call) {
  // An exception that is not an E passes through to the caller, so a wrong type does not end up as
  // "(none)".
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "(none)";
}

// The dataset of the tables above; a header may be changed for one test.
inline std::unique_ptr<MetaDatenartVZApp> buildDatenart(const MetaDatenartDef& kopf = kKopf) {
  // The header goes in by address, so a changed copy should be a named object that lives as long
  // as the result.
  return std::make_unique<MetaDatenartVZApp>(&kopf, kFeldTabellen, kContainer, nullptr);
}

}  // namespace kalvorrules_54_0::testing
