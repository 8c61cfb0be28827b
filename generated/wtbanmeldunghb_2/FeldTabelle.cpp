// Field table of WTBAnmeldungHB_2 with the format parameter records and value lists of its own;
// the records and annotation lists that every dataset has are shared.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/wtbanmeldunghb_2/MetaTabellen.h"

namespace vopa_wtbanmeldunghb_2 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// Describes the 25 fields of the dataset's own forms, followed by the shared attachment fields.
// Each entry ties a running index and a short name to a path and a format record; the records
// defined here serve these fields alone, the others come from the shared headers. The rules of the
// dataset address fields by the short name, so a name changed here has to change in the rule files
// too. Everything is constexpr and therefore ready before any dynamic initialisation runs.
constexpr const char* kInvalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
// Values and display texts are parallel arrays matched by position, here "2460" with "Bremen", and
// both end with nullptr. An office added to one list needs its text at the same place in the
// other.
constexpr const char* kFinanzamtValues[] = {"2460", nullptr};
constexpr const char* kFinanzamtDisplayValues[] = {"Bremen", nullptr};
// The message carries the placeholder $Feld$ instead of a field name, which lets this list and the
// test office list share one text.
constexpr FormatEnumerationDef kFinanzamt{kInvalidValue, kFinanzamtValues, kFinanzamtDisplayValues,
                                          nullptr,       nullptr,          ""};
// The tax number rule WTBAnmeld_HB_1010 repeats "2497" and "2460" as literals of its own, so a
// change of either list does not reach it.
constexpr const char* kTestFAValues[] = {"2497", nullptr};
constexpr const char* kTestFADisplayValues[] = {"Bremen - Schulungssystem", nullptr};
constexpr FormatEnumerationDef kTestFA{kInvalidValue, kTestFAValues, kTestFADisplayValues,
                                       nullptr,       nullptr,       ""};

// The tax period as month and two-digit year; a correction is ticked with "1".
constexpr FormatVordefiniertDef kMonthAndYear{5, 5, "DATUM_MMJJ"};
constexpr FormatJaDef kCorrection{"1"};

// Screens: at most four digits. The tax in whole euros: eight digits on the return, seven per
// site.
constexpr FormatZahlDef kScreens{false, true, false, -1, 0, 0, -1, 1, 4, 4, false, "", ""};
// Rule WTBAnmeld_HB_1302 compares this amount with the sum over the sites. The digit limit stands
// twice in the record, as it does in the one for a site.
constexpr FormatZahlDef kTaxOfTheReturn{false, true, false, 8, 0, 0, -1, 1, -1, 8, true, "", ""};
// Seven digits leave room for the largest amount rule WTBAnmeld_HB_1303 accepts: 9999 screens
// times 60 is 599940, six digits.
constexpr FormatZahlDef kTaxOfASite{false, true, false, 7, 0, 0, -1, 1, -1, 7, true, "", ""};
// The address of a site: free text, never empty.
constexpr FormatStringDef kSiteAddress{1, 99999, 1, 99999, "", "", false, false};

}  // namespace

// The indexes run without a gap from 0 to 24 and the attachment block continues at 25. A new field
// before that block shifts the later indexes, the 25 and the field count 34 in MetaTabellen.h; the
// extra array element holds the end marker. Screens and tax occur on the main form and on each
// site, so the suffixes _0 and _1 keep the names apart while the paths stay without them. The
// address, phone and fax entries also pass an annotation list.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/WTBAnmeldungHB/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/WTBAnmeldungHB/TestFA", kTestFA, ""),
    feld(2, "Steuernummer", "/WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer", kSteuernummer,
         "1"),
    feld(3, "Zeitraum", "/WTBAnmeldungHB/Besteuerungszeitraum/Zeitraum", kMonthAndYear, "2"),
    feld(4, "Berichtigung", "/WTBAnmeldungHB/Besteuerungszeitraum/Berichtigung", kCorrection, "2"),
    feld(5, "AnredeId", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/AnredeId", kSalutation,
         "3"),
    feld(6, "Vorname", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Vorname", kText72, "4"),
    feld(7, "Name", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Name", kText72, "5"),
    feld(8, "Firmenname", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firmenname", kText120,
         "6"),
    feld(9, "Str", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/Str", kText72,
         "7", kB77StreetDe),
    feld(10, "HausNr", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/HausNr",
         kHausNr, "8", kB77StreetNumber),
    feld(11, "HausNrZu",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/HausNrZu", kHausNrZu,
         "9", kB77StreetNumberAddition),
    feld(12, "AdressErg",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/AdressErg", kAdressErg,
         "10", kB77AddressAddition),
    feld(13, "Plz", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/Plz",
         kPlzInland, "11", kB77ZipcodeDe),
    feld(14, "Ort", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/Ort",
         kOrtInland, "12", kB77CityDe),
    feld(15, "IntVorw",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Tel/IntVorw", kIntVorw,
         "13", kB77PhoneInt),
    feld(16, "NatVorw",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Tel/NatVorw", kNatVorw,
         "14", kB77PhoneArea),
    feld(17, "RufNr", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Tel/RufNr",
         kRufNr, "15", kB77PhoneLocal),
    feld(18, "Adresse",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Email/Adresse", kEMail,
         "16"),
    feld(19, "FaxNummer",
         "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Fax/FaxNummer",
         kFaxNummer, "17", kB77Phone),
    feld(20, "Anzahl_Bildschirme_0", "/WTBAnmeldungHB/Anmeldung/Anzahl_Bildschirme", kScreens,
         "18"),
    feld(21, "Wettbuerosteuer_0", "/WTBAnmeldungHB/Anmeldung/Wettbuerosteuer", kTaxOfTheReturn,
         "19"),
    feld(22, "Anschrift", "/WTBAnmeldungHBA1/Aufstellorte/Anschrift", kSiteAddress, "1"),
    feld(23, "Anzahl_Bildschirme_1", "/WTBAnmeldungHBA1/Aufstellorte/Anzahl_Bildschirme", kScreens,
         "1"),
    feld(24, "Wettbuerosteuer_1", "/WTBAnmeldungHBA1/Aufstellorte/Wettbuerosteuer", kTaxOfASite,
         "1"),
    LM_ATTACHMENT_FIELDS(25),
    kFeldTabellenEnde,
};

// The list of tables ends with nullptr; this dataset has just one, hence the size 2.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_wtbanmeldunghb_2
