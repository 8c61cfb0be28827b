// Field table of UENSTAnzeigeBE_3 with the format records of its own fields; the others are the
// shared records.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/uenstanzeigebe_3/MetaTabellen.h"

namespace vopa_uenstanzeigebe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::explizitPflicht;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
namespace shared = vopa::generated::shared;
using namespace vopa::generated::shared;

namespace {

// Shared by both enumerations below. '$Feld$' stands for the field in the text, so the token has
// to survive any rewording.
constexpr const char* kUngueltigerWert = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

// The tax office and the test tax office, one value each.
constexpr const char* kFinanzamtWerte[] = {"1133", nullptr};
// Runs parallel to kFinanzamtWerte: position 0 pairs the value "1133" with this display text. Each
// list ends with its own null pointer, so a further office needs an entry at the same position in
// both lists, before the null. The value is also written out in the rules 1023 and 1001 of the
// notification, which do not read this table.
constexpr const char* kFinanzamtOberflaechenwerte[] = {"Marzahn-Hellersdorf", nullptr};
// The record holds pointers to the two lists, not copies. They are constexpr arrays at namespace
// scope and so live as long as the program, which keeps the pointers valid for whoever reads the
// field table.
constexpr FormatEnumerationDef kFinanzamt{
    kUngueltigerWert, kFinanzamtWerte, kFinanzamtOberflaechenwerte, nullptr, nullptr, ""};
// The test office has an enumeration and a field of its own instead of a second entry under
// kFinanzamt. That is why rule 1020 has to look at two fields to see that exactly one office is
// named. The literal "1197" appears again in rule 1001 as an accepted beginning of the tax number.
constexpr const char* kTestFAWerte[] = {"1197", nullptr};
// Same pairing by position as for the tax office: "1197" is shown as this text, and both lists end
// with null.
constexpr const char* kTestFAOberflaechenwerte[] = {"Berlin - Testsystem", nullptr};
// Differs from kFinanzamt only in its two lists; the message is the same, with the field filled in
// by its token.
constexpr FormatEnumerationDef kTestFA{kUngueltigerWert, kTestFAWerte, kTestFAOberflaechenwerte,
                                       nullptr,          nullptr,      ""};

// 34 characters is the longest an IBAN can be under its standard. Real lengths differ by country,
// so the bounds are wide and the name "IBAN" selects the predefined format.
constexpr FormatVordefiniertDef kIban{5, 34, "IBAN"};
// 8 and 11 are the two lengths a BIC can have, without and with the branch code.
constexpr FormatVordefiniertDef kBic{8, 11, "BIC"};

// A tick: absent or "X".
constexpr FormatJaDef kAnkreuzen{"X"};
// Whether the operator is advised on tax: "1" yes, "2" no.
constexpr FormatJaNeinDef kBeratung{"1", "2"};

}  // namespace

// The first argument of each row is its position and has to stay without gaps; an inserted field
// shifts all later numbers, including the start passed to LM_ATTACHMENT_FIELDS. The rows written
// out fill 0 to 75. With 85 fields the attachment rows take 76 to 84 and the end marker stands at
// 85. Too many rows do not compile, but too few do: the rest of the array is then filled with
// empty records behind the marker. Rules address a field by its name, so suffixes matter: "Plz_1"
// is the object's postcode, "Plz_0" that of the inland address below it.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/UENSTAnzeigeBE/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/UENSTAnzeigeBE/TestFA", kTestFA, ""),
    feld(2, "StNr", "/UENSTAnzeigeBE/Steuernummer/StNr", shared::kSteuernummer, ""),
    feld(3, "StID", "/UENSTAnzeigeBE/AllgAngaben/StID", shared::kIdNr, ""),
    feld(4, "Str_2", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Str", shared::kText72, ""),
    feld(5, "HausNr_2", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/HausNr", shared::kHausNr, ""),
    feld(6, "HnrZ", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/HnrZ", shared::kHausNrZu, ""),
    feld(7, "Plz_1", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Plz", shared::kPlzInland, ""),
    feld(8, "Ort_2", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Ort", shared::kText72, ""),
    feld(9, "AnredeId_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/AnredeId",
         shared::kSalutation, ""),
    feld(10, "Vorname_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Vorname",
         shared::kText72, ""),
    feld(11, "Name_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", shared::kText72,
         ""),
    feld(12, "Firmenname_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Firmenname",
         shared::kText120, ""),
    feld(13, "Str_1", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/Str",
         shared::kText72, "", kB77StreetDe),
    feld(14, "HausNr_1",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(15, "HausNrZu_1",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(16, "AdressErg_1",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(17, "Plz_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/Plz",
         shared::kPlzInland, "", kB77ZipcodeDe),
    feld(18, "Ort_1", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/Ort",
         shared::kOrtInland, "", kB77CityDe),
    feld(19, "Str_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/Str",
         shared::kText72, "", kB77StreetInt),
    feld(20, "HausNr_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(21, "HausNrZu_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(22, "AdressErg_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(23, "AuslPlz",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/AuslPlz",
         shared::kAuslPlz, "", kB77ZipcodeInt),
    feld(24, "Ort_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/Ort",
         shared::kText72, "", kB77CityInt),
    feld(25, "StaatId",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/StaatId",
         shared::kCountry, "", kB77Country),
    feld(26, "IntVorw_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", kB77PhoneInt),
    feld(27, "NatVorw_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", kB77PhoneArea),
    feld(28, "RufNr_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", kB77PhoneLocal),
    feld(29, "Adresse_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(30, "FaxNummer_0",
         "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Fax/FaxNummer",
         shared::kFaxNummer, "", kB77Phone),
    feld(31, "Stnr_BetrFA", "/UENSTAnzeigeBE/BetriebsstaettenFA/Stnr_BetrFA", shared::kSteuernummer,
         ""),
    explizitPflicht(
        feld(32, "Beratung_j_n", "/UENSTAnzeigeBE/StlBeratung/Beratung_j_n", kBeratung, "")),
    feld(33, "AnredeId_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/AnredeId", shared::kSalutation,
         "", kB77Salutation),
    feld(34, "Vorname_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Vorname", shared::kText72, "",
         kB77Firstname),
    feld(35, "Name_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Name", shared::kText72, "",
         kB77Lastname),
    feld(36, "Firmenname_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Firmenname", shared::kText120,
         "", kB77CompanyName),
    feld(37, "Str_4", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/Str", shared::kText72,
         "", kB77StreetDe),
    feld(38, "HausNr_4", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(39, "HausNrZu_3", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(40, "AdressErg_3", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(41, "Plz_3", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/Plz",
         shared::kPlzInland, "", kB77ZipcodeDe),
    feld(42, "Ort_4", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/Ort",
         shared::kOrtInland, "", kB77CityDe),
    feld(43, "IntVorw_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", kB77PhoneInt),
    feld(44, "NatVorw_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", kB77PhoneArea),
    feld(45, "RufNr_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", kB77PhoneLocal),
    feld(46, "Adresse_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(47, "FaxNummer_2", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Fax/FaxNummer",
         shared::kFaxNummer, "", kB77Phone),
    feld(48, "AnredeId_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/AnredeId",
         shared::kSalutation, "", kB77Salutation),
    feld(49, "Vorname_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Vorname", shared::kText72,
         "", kB77Firstname),
    feld(50, "Name_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Name", shared::kText72, "",
         kB77Lastname),
    feld(51, "Firmenname_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Firmenname",
         shared::kText120, "", kB77CompanyName),
    feld(52, "Str_3", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/Str",
         shared::kText72, "", kB77StreetDe),
    feld(53, "HausNr_3", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(54, "HausNrZu_2", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(55, "AdressErg_2",
         "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(56, "Plz_2", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/Plz",
         shared::kPlzInland, "", kB77ZipcodeDe),
    feld(57, "Ort_3", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/Ort",
         shared::kOrtInland, "", kB77CityDe),
    feld(58, "IntVorw_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", kB77PhoneInt),
    feld(59, "NatVorw_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", kB77PhoneArea),
    feld(60, "RufNr_1", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", kB77PhoneLocal),
    feld(61, "Adresse_1",
         "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(62, "FaxNummer_1",
         "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Fax/FaxNummer",
         shared::kFaxNummer, "", kB77Phone),
    feld(63, "Geldinstitut", "/UENSTAnzeigeBE/Bankverbindung/Geldinstitut", shared::kFaxNummer, ""),
    feld(64, "Kto_Inhaber", "/UENSTAnzeigeBE/Bankverbindung/Kto_Inhaber", shared::kFaxNummer, ""),
    feld(65, "SEPA_j", "/UENSTAnzeigeBE/Bankverbindung/SEPA_j", kAnkreuzen, ""),
    feld(66, "IBAN", "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/IBAN", kIban, ""),
    feld(67, "BIC", "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", kBic, ""),
    feld(68, "Beginn_j", "/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/Beginn_j", kAnkreuzen, ""),
    feld(69, "Beginn_Datum", "/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/Beginn_Datum", shared::kDate,
         ""),
    feld(70, "Quartal", "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Quartal",
         kAnkreuzen, ""),
    feld(71, "Monat_Wahl", "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Monat_Wahl",
         kAnkreuzen, ""),
    feld(72, "Monat", "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Monat", kAnkreuzen,
         ""),
    feld(73, "Anzahl_Betten",
         "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten", shared::kCount,
         ""),
    feld(74, "Ende_j", "/UENSTAnzeigeBE/Anzeige_Betreiber/Ende/Ende_j", kAnkreuzen, ""),
    feld(75, "Ende_Datum", "/UENSTAnzeigeBE/Anzeige_Betreiber/Ende/Ende_Datum", shared::kDate, ""),
    LM_ATTACHMENT_FIELDS(76),
    kFeldTabellenEnde,
};

// A list of table parts closed by a null pointer, here with a single part. The size 2 counts that
// null, so a second part needs a larger array and has to stand before the null. The pointer leads
// to the array above, whose own end is marked by kFeldTabellenEnde.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_uenstanzeigebe_3
