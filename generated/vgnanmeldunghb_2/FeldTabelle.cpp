// Field table of VGNAnmeldungHB_2 with the format parameter records and value lists of its own;
// the records and annotation lists that every dataset has are shared.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanmeldunghb_2/MetaTabellen.h"

namespace vopa_vgnanmeldunghb_2 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// The month and year of the period: a predefined type of five characters.
constexpr FormatVordefiniertDef kMonthAndYear{5, 5, "DATUM_MMJJ"};

// A corrected return is ticked with "1".
constexpr FormatJaDef kCorrection{"1"};

// The place of set-up and the device's numbers: never empty.
constexpr FormatStringDef kText100Required{1, 100, 1, 100, "", "", false, false};

// A device's takings (at least 1.00) and its tax (zero allowed), each at least one character.
constexpr FormatZahlDef kTakings{false, false, false, 12, 2, 2, 1, 1, -1, 15, true, "1.00", ""};
// Differs from kTakings in two places: the second flag is true instead of false, and the twelfth
// value is empty where kTakings has "1.00". The other values are equal, so takings and tax share
// the rest of their format. As the record is positional, a value added or dropped in the middle
// would shift all that follow.
constexpr FormatZahlDef kDeviceTax{false, true, false, 12, 2, 2, 1, 1, -1, 15, true, "", ""};

// Shared by both tax office lists. It names no particular field but carries the placeholder
// $Feld$, which is why one text can serve Finanzamt and TestFA.
constexpr const char* kInvalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
// The list carries no length; the null pointer ends it and must stay last, after any value added.
constexpr const char* kFinanzamtValues[] = {"2460", nullptr};
// Runs parallel to kFinanzamtValues, so the same position means the same office: "2460" is shown
// as "Bremen". A value added to one list needs its partner at the same place in the other.
constexpr const char* kFinanzamtDisplayValues[] = {"Bremen", nullptr};
// Holds the addresses of the two arrays, not copies of them. That works in a constexpr record
// because the arrays are at namespace scope and so have static storage, and they must be declared
// before it.
constexpr FormatEnumerationDef kFinanzamt{kInvalidValue, kFinanzamtValues, kFinanzamtDisplayValues,
                                          nullptr,       nullptr,          ""};
// Kept apart from kFinanzamtValues, so that the number of the training system is a value of the
// field TestFA and not one of the field Finanzamt.
constexpr const char* kTestFAValues[] = {"2497", nullptr};
constexpr const char* kTestFADisplayValues[] = {"Bremen - Schulungssystem", nullptr};
// Built like kFinanzamt and different from it in the two lists alone. Swapping the value list and
// the display list would still compile, as both have the same type.
constexpr FormatEnumerationDef kTestFA{kInvalidValue, kTestFAValues, kTestFADisplayValues,
                                       nullptr,       nullptr,       ""};

}  // namespace

// The number given to feld is the row's position, 0 to 57; the attachment fields follow from 58.
// The extra place is for the end marker. Too many rows do not compile, but too few leave the last
// places zeroed without an error. Suffixes count repeated names, not annexes: Aufstellort_0
// belongs to VGNAnmeldungHBA1, but Aufstellung_0 to VGNAnmeldungHBA2, since the first has no such
// date. The number text after the format restarts at "1" in each annex and can repeat: both dates
// have "2" in HBA2 and HBA3, but "2" and "3" from HBA4 on.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/VGNAnmeldungHB/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/VGNAnmeldungHB/TestFA", kTestFA, ""),
    feld(2, "Steuernummer", "/VGNAnmeldungHB/Besteuerungszeitraum/Steuernummer", kSteuernummer,
         "1"),
    feld(3, "Angabe", "/VGNAnmeldungHB/Besteuerungszeitraum/Angabe", kMonthAndYear, "2"),
    feld(4, "Berichtigung", "/VGNAnmeldungHB/Besteuerungszeitraum/Berichtigung", kCorrection, "2"),
    feld(5, "AnredeId", "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/AnredeId",
         kSalutation, "3"),
    feld(6, "Vorname", "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Vorname",
         kText72, "4"),
    feld(7, "Name", "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Name", kText72,
         "5"),
    feld(8, "Firmenname",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Firmenname", kText120,
         "6"),
    feld(9, "Str",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/Str",
         kText72, "7", kB77StreetDe),
    feld(10, "HausNr",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/HausNr",
         kHausNr, "8", kB77StreetNumber),
    feld(11, "HausNrZu",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/HausNrZu",
         kHausNrZu, "9", kB77StreetNumberAddition),
    feld(12, "AdressErg",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/AdressErg",
         kAdressErg, "10", kB77AddressAddition),
    feld(13, "Plz",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/Plz",
         kPlzInland, "11", kB77ZipcodeDe),
    feld(14, "Ort",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse/Ort",
         kOrtInland, "12", kB77CityDe),
    feld(15, "IntVorw",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Tel/IntVorw",
         kIntVorw, "13", kB77PhoneInt),
    feld(16, "NatVorw",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Tel/NatVorw",
         kNatVorw, "14", kB77PhoneArea),
    feld(17, "RufNr",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Tel/RufNr",
         kRufNr, "15", kB77PhoneLocal),
    feld(18, "Adresse",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Email/"
         "Adresse",
         kEMail, "16"),
    feld(19, "FaxNummer",
         "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Fax/"
         "FaxNummer",
         kFaxNummer, "17", kB77Phone),
    feld(20, "A1", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A1", kGeldBetragMitCent, "18"),
    feld(21, "A2", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A2", kGeldBetragMitCent, "19"),
    feld(22, "A3", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A3", kGeldBetragMitCent, "20"),
    feld(23, "A4", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A4", kGeldBetragMitCent, "21"),
    feld(24, "A5", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A5", kGeldBetragMitCent, "22"),
    feld(25, "A6", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A6", kGeldBetragMitCent, "23"),
    feld(26, "A7", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/A7", kGeldBetragMitCent, "24"),
    feld(27, "Gesamt", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/Gesamt", kGeldBetragMitCent,
         "25"),
    feld(28, "Aufstellort_0", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Aufstellort", kText100Required,
         "1"),
    feld(29, "Zulassungsnummer", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Zulassungsnummer",
         kText100Required, "2"),
    feld(30, "Geraetenummer", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Geraetenummer",
         kText100Required, "3"),
    feld(31, "Einspielergebnis", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Einspielergebnis",
         kTakings, "4"),
    feld(32, "Vergnuegungssteuer_Geraet",
         "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Vergnuegungssteuer_Geraet", kDeviceTax, "5"),
    feld(33, "Vergnuegungssteuer_Summe_A1",
         "/VGNAnmeldungHBA1/Gesamtsumme/Vergnuegungssteuer_Summe_A1", kGeldBetragMitCent, "6"),
    feld(34, "Aufstellort_1", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Aufstellort", kText100Required,
         "1"),
    feld(35, "Aufstellung_0", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Aufstellung", kDate,
         "2"),
    feld(36, "Herausnahme_0", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Herausnahme", kDate,
         "2"),
    feld(37, "Vergnuegungssteuer_Summe_A2",
         "/VGNAnmeldungHBA2/Gesamtsumme/Vergnuegungssteuer_Summe_A2", kGeldBetragMitCent, "3"),
    feld(38, "Aufstellort_2", "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Aufstellort",
         kText100Required, "1"),
    feld(39, "Aufstellung_1", "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/Aufstellung",
         kDate, "2"),
    feld(40, "Herausnahme_1", "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/Herausnahme",
         kDate, "2"),
    feld(41, "Vergnuegungssteuer_Summe_A3",
         "/VGNAnmeldungHBA3/Gesamtsumme/Vergnuegungssteuer_Summe_A3", kGeldBetragMitCent, "3"),
    feld(42, "Aufstellort_3", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Aufstellort", kText100Required,
         "1"),
    feld(43, "Aufstellung_2", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet/Aufstellung", kDate, "2"),
    feld(44, "Herausnahme_2", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet/Herausnahme", kDate, "3"),
    feld(45, "Vergnuegungssteuer_Summe_A4",
         "/VGNAnmeldungHBA4/Gesamtsumme/Vergnuegungssteuer_Summe_A4", kGeldBetragMitCent, "4"),
    feld(46, "Aufstellort_4", "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Aufstellort",
         kText100Required, "1"),
    feld(47, "Aufstellung_3", "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet/Aufstellung", kDate,
         "2"),
    feld(48, "Herausnahme_3", "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet/Herausnahme", kDate,
         "3"),
    feld(49, "Vergnuegungssteuer_Summe_A5",
         "/VGNAnmeldungHBA5/Gesamtsumme/Vergnuegungssteuer_Summe_A5", kGeldBetragMitCent, "4"),
    feld(50, "Aufstellort_5", "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Aufstellort",
         kText100Required, "1"),
    feld(51, "Aufstellung_4", "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Geraet/Aufstellung",
         kDate, "2"),
    feld(52, "Herausnahme_4", "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Geraet/Herausnahme",
         kDate, "3"),
    feld(53, "Vergnuegungssteuer_Summe_A6",
         "/VGNAnmeldungHBA6/Gesamtsumme/Vergnuegungssteuer_Summe_A6", kGeldBetragMitCent, "4"),
    feld(54, "Aufstellort_6", "/VGNAnmeldungHBA7/Musikautomaten/Aufstellort", kText100Required,
         "1"),
    feld(55, "Aufstellung_5", "/VGNAnmeldungHBA7/Musikautomaten/Geraet/Aufstellung", kDate, "2"),
    feld(56, "Herausnahme_5", "/VGNAnmeldungHBA7/Musikautomaten/Geraet/Herausnahme", kDate, "3"),
    feld(57, "Vergnuegungssteuer_Summe_A7",
         "/VGNAnmeldungHBA7/Gesamtsumme/Vergnuegungssteuer_Summe_A7", kGeldBetragMitCent, "4"),
    LM_ATTACHMENT_FIELDS(58),
    kFeldTabellenEnde,
};

// A list of tables, ended by a null pointer like the value lists; this dataset has one table. A
// second one would go before the null, and the size would have to grow with it. A constexpr
// variable at namespace scope is local to its file unless an earlier declaration makes it extern,
// so use from elsewhere by name depends on such a declaration.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_vgnanmeldunghb_2
