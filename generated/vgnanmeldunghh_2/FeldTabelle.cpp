// Field table of VGNAnmeldungHH_2 with the value lists of its own; the other format records and
// the annotation lists are shared with the other datasets.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanmeldunghh_2/MetaTabellen.h"

namespace vopa_vgnanmeldunghh_2 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// Used by both value lists below. The text holds $Feld$ literally; nothing in this table puts a
// field name in its place.
constexpr const char* kInvalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

// The code and its display text are paired by position: "11" is the first declaration, "12" the
// corrected one. A new code needs its text at the same index in the second list.
constexpr const char* kKindValues[] = {"11", "12", nullptr};
// No length is passed along with either list, so the closing nullptr is their only end mark and
// has to stay last.
constexpr const char* kKindDisplayValues[] = {"erstmalige Anmeldung", "berichtigte Anmeldung",
                                              nullptr};
// Codes come before display texts. Both lists have the same type, so swapping them would still
// compile and would make the display texts the permitted values.
constexpr FormatEnumerationDef kKind{kInvalidValue, kKindValues, kKindDisplayValues,
                                     nullptr,       nullptr,     ""};

// Months are text with a leading zero: March is "03", and a plain "3" is not in the list.
constexpr const char* kMonthValues[] = {"01", "02", "03", "04", "05", "06",   "07",
                                        "08", "09", "10", "11", "12", nullptr};
// Needs the same order and number of entries as kMonthValues: index 2 pairs "03" with "März",
// index 11 pairs "12" with "Dezember".
constexpr const char* kMonthDisplayValues[] = {
    "Januar", "Februar",   "März",    "April",    "Mai",      "Juni", "Juli",
    "August", "September", "Oktober", "November", "Dezember", nullptr};
constexpr FormatEnumerationDef kMonth{kInvalidValue, kMonthValues, kMonthDisplayValues,
                                      nullptr,       nullptr,      ""};

// The declaration, ticked with "X".
constexpr FormatJaDef kTicked{"X"};

}  // namespace

// The first argument is the running position, 0 to 31 here, and the attachment fields continue
// from 32. A field inserted in between shifts the numbers after it, the start passed to
// LM_ATTACHMENT_FIELDS and kFeldAnzahl; the extra element holds the end marker. Names equal the
// last path element, with a suffix where that element repeats. The suffix counts from 0 but the
// categories from 1, so Steuer_2 belongs to Kategorie3. Many personal and contact fields add an
// annotation list as last argument; the e-mail address has none.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/VGNAnmeldungHH/Finanzamt", kTaxOfficeHamburg, ""),
    feld(1, "TestFA", "/VGNAnmeldungHH/TestFA", kTestTaxOfficeHamburg, ""),
    feld(2, "Steuernummer", "/VGNAnmeldungHH/VGNAnmeldungHH_StNr/Steuernummer", kSteuernummer, ""),
    feld(3, "Jahr", "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Jahr", kYear, ""),
    feld(4, "Art", "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Art", kKind, ""),
    feld(5, "Monat", "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Monat", kMonth, ""),
    feld(6, "AnredeId", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/AnredeId", kSalutation,
         "", kB77Salutation),
    feld(7, "Vorname", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Vorname", kText72, "",
         kB77Firstname),
    feld(8, "Name", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Name", kText72, "",
         kB77Lastname),
    feld(9, "Firmenname", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Firmenname",
         kText120, "", kB77CompanyName),
    feld(10, "Str", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/Str",
         kText72, "", kB77StreetDe),
    feld(11, "HausNr", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(12, "HausNrZu",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/HausNrZu", kHausNrZu,
         "", kB77StreetNumberAddition),
    feld(13, "AdressErg",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/AdressErg", kAdressErg,
         "", kB77AddressAddition),
    feld(14, "Plz", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/Plz",
         kPlzInland, "", kB77ZipcodeDe),
    feld(15, "Ort", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/Ort",
         kOrtInland, "", kB77CityDe),
    feld(16, "IntVorw",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Tel/IntVorw", kIntVorw,
         "", kB77PhoneInt),
    feld(17, "NatVorw",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Tel/NatVorw", kNatVorw,
         "", kB77PhoneArea),
    feld(18, "RufNr", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Tel/RufNr",
         kRufNr, "", kB77PhoneLocal),
    feld(19, "Adresse",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Email/Adresse", kEMail,
         ""),
    feld(20, "FaxNummer",
         "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Fax/FaxNummer",
         kFaxNummer, "", kB77Phone),
    feld(21, "Spieleinsatz", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/Spieleinsatz",
         kGeldBetragMitCent, ""),
    feld(22, "AnzSpielgeraete_0",
         "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/AnzSpielgeraete", kCount, ""),
    feld(23, "Steuer_0", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/Steuer",
         kGeldBetragMitCent, ""),
    feld(24, "AnzSpielgeraete_1",
         "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2/AnzSpielgeraete", kCount, ""),
    feld(25, "Steuer_1", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2/Steuer",
         kGeldBetragMitCent, ""),
    feld(26, "AnzSpielgeraete_2",
         "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3/AnzSpielgeraete", kCount, ""),
    feld(27, "Steuer_2", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3/Steuer",
         kGeldBetragMitCent, ""),
    feld(28, "AnzSpielgeraete_3",
         "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4/AnzSpielgeraete", kCount, ""),
    feld(29, "Steuer_3", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4/Steuer",
         kGeldBetragMitCent, ""),
    feld(30, "SteuerGesamt", "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/SteuerGesamt",
         kGeldBetragMitCent, ""),
    feld(31, "Erklaerung", "/VGNAnmeldungHH/VGNAnmeldungHH_Unterschrift/Erklaerung", kTicked, ""),
    LM_ATTACHMENT_FIELDS(32),
    kFeldTabellenEnde,
};

// A list of tables with a single entry, again closed by nullptr. A second table would have to go
// before the nullptr, with the array size raised to 3.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_vgnanmeldunghh_2
