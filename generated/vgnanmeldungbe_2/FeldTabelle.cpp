// Field table of VGNAnmeldungBE_2 with the format parameter records and value lists of its own;
// the records and annotation lists that every dataset has are shared.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanmeldungbe_2/MetaTabellen.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace kalvorrules_54_0;
using vopa::generated::explizitPflicht;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// The month of a monthly return: no year to check.
constexpr FormatDatumDef kMonth{"MM", false, 0};

// A corrected return is ticked with "X"; an exchanged device with "1".
constexpr FormatJaDef kTicked{"X"};
// Used by "Austausch_U" alone, while "Berichtigt" takes kTicked, so the two tick marks are not
// interchangeable. The filters in DeviceCategories ask only whether "Austausch_U" is present and
// never compare its value, so a change of the mark here would not touch them. What they rely on is
// that an entry without an exchange has no such field.
constexpr FormatJaDef kExchanged{"1"};

// Names of firms and sites, device and licence numbers; the running number of a meter printout.
constexpr FormatStringDef kText100{-1, 100, 1, 100, "", "", false, false};
// The four leading numbers are the same as in kText100; what sets this record apart is the pattern
// with its own message. The pattern takes digits only and at least one of them: "0042" fits, "42a"
// and "4-2" do not. Leading zeros survive because the value is treated as text, not as a number.
// "Lfd_Nummer_Ausdruck_G" is the one field with this format; device and licence numbers use
// kText100 and may contain letters.
constexpr FormatStringDef kDigits100{
    -1, 100, 1, 100, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};

// One text for the tax office, test office and salutation records, so its wording must fit each of
// them. '$Feld$' is a placeholder and has to be kept exactly as written, as in the message of
// kDigits100. The two category records do not use this text.
constexpr const char* kInvalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
// The list ends with nullptr because no length is handed on with it; without that last element a
// reader could not tell where to stop. A new office needs its code here, before the nullptr, and
// its name at the same position in the display list. With a single code listed, "1123" is the one
// value that "Finanzamt" can take.
constexpr const char* kFinanzamtValues[] = {"1123", nullptr};
// Runs parallel to the value list: the text at a position belongs to the code at the same
// position, so "Wedding" stands for "1123". Both lists must keep the same length, the closing
// nullptr included.
constexpr const char* kFinanzamtDisplayValues[] = {"Wedding", nullptr};
// The members are set by position: message, values, display texts. Values and display texts have
// the same type, so swapping them would compile and make "Wedding" the accepted value. The record
// stores pointers to the lists, which works in a constant expression because the arrays at
// namespace level have static storage.
constexpr FormatEnumerationDef kFinanzamt{kInvalidValue, kFinanzamtValues, kFinanzamtDisplayValues,
                                          nullptr,       nullptr,          ""};
// Kept apart from kFinanzamtValues although both hold office codes, because they serve two
// different fields. "1197" belongs in "TestFA" and is not in the list of "Finanzamt", just as
// "1123" is not in this one. Merging the lists would let the test office pass as a real one.
constexpr const char* kTestFAValues[] = {"1197", nullptr};
// The same pairing by position as for the tax office: this text belongs to "1197". It is for
// display only and is not a value that the field accepts.
constexpr const char* kTestFADisplayValues[] = {"Berlin - Testsystem", nullptr};
// Used by field 1 alone. It shares the message with kFinanzamt, and the '$Feld$' placeholder is
// what lets one text serve both fields.
constexpr FormatEnumerationDef kTestFA{kInvalidValue, kTestFAValues, kTestFADisplayValues,
                                       nullptr,       nullptr,       ""};

// Firm or natural person; this return knows no "no salutation".
constexpr const char* kSalutationValues[] = {"5", "2", "1", nullptr};
// The codes run downwards, "5", "2", "1", and the texts follow that order: "Firma" is "5", "Frau"
// is "2" and "Herr" is "1". Sorting only one of the two lists would still compile and would show
// the wrong salutation for a code, so they have to be moved together.
constexpr const char* kSalutationDisplayValues[] = {"Firma", "Frau", "Herr", nullptr};
// Serves both "AnredeId_1" (field 6) and "AnredeId_0" (field 96), so a salutation added or removed
// changes both blocks of personal details at once. Codes outside the list, such as "3" or "4", are
// not valid in either of them.
constexpr FormatEnumerationDef kSalutation{
    kInvalidValue, kSalutationValues, kSalutationDisplayValues, nullptr, nullptr, ""};

// The device sub-categories: G 1 to G 3 in their own group, U 1 to U 3 and W 1, W 2 together.
constexpr const char* kCategoryGValues[] = {"1", "2", "3", nullptr};
// These texts contain a blank, "G 1", and are not what the rules compare. The filters kFilterG1 to
// kFilterG3 look for the codes "1" to "3", so the wording here can change without touching a rule.
constexpr const char* kCategoryGDisplayValues[] = {"G 1", "G 2", "G 3", nullptr};
// The format of "GKategorie_G", field 22. A fourth sub-category would take more than a new code
// here: it also needs a filter and a DeviceCategory of its own, plus its base sum and four stock
// figures in the field table. Without them the new code would be accepted but no rule of the
// categories would pick its entries.
constexpr FormatEnumerationDef kCategoryG{"",      kCategoryGValues, kCategoryGDisplayValues,
                                          nullptr, nullptr,          ""};
// U and W share one field, so the codes run on: "4" is W 1 and "5" is W 2. The filters kFilterU1
// to kFilterW2 depend on exactly these values. If a code were inserted in the middle and the rest
// renumbered, "4" would still be read as W 1 by the rules. Codes "1" to "3" also occur in
// "GKategorie_G" with another meaning, so a code says nothing without its field.
constexpr const char* kCategoryUWValues[] = {"1", "2", "3", "4", "5", nullptr};
// Five texts for five codes, matched by position. The letter is visible only here, since the
// stored code does not show whether a device belongs to U or W.
constexpr const char* kCategoryUWDisplayValues[] = {"U 1", "U 2", "U 3", "W 1", "W 2", nullptr};
// The format of "GKategorie_U_W", field 45. The U and W rules use this field both to pick the
// entries and to count them, so an entry without a category is missing from every one of their
// counts.
constexpr FormatEnumerationDef kCategoryUW{"",      kCategoryUWValues, kCategoryUWDisplayValues,
                                           nullptr, nullptr,           ""};

}  // namespace

// One slot per field plus one for the end mark; more rows than that do not compile. The running
// numbers follow the position, so a field inserted in the middle shifts those after it, including
// the 110 handed to LM_ATTACHMENT_FIELDS. The rules find fields by the names given here, so a
// renamed field must also be renamed in DeviceCategories. Fields 6 to 19 and 96 to 109 are the
// same personal details with the same formats, 90 numbers apart. The base sums of G are amounts
// with cents, those of U and W counts, which is why their rules differ.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/VGNAnmeldungBE/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/VGNAnmeldungBE/TestFA", kTestFA, ""),
    feld(2, "Steuernummer", "/VGNAnmeldungBE/StNr/Steuernummer", kSteuernummer, ""),
    explizitPflicht(feld(3, "Jahr", "/VGNAnmeldungBE/Anmeldezeitraum/Jahr", kYear, "")),
    feld(4, "Monat", "/VGNAnmeldungBE/Anmeldezeitraum/Monat", kMonth, ""),
    feld(5, "Berichtigt", "/VGNAnmeldungBE/Anmeldezeitraum/Berichtigt", kTicked, ""),
    feld(6, "AnredeId_1", "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/AnredeId",
         kSalutation, ""),
    feld(7, "Vorname_1", "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Vorname",
         kText72, ""),
    feld(8, "Name_1", "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Name", kText72,
         ""),
    feld(9, "Firmenname_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Firmenname", kText100, ""),
    feld(10, "Str_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/Str", kText72,
         "", kB77StreetDe),
    feld(11, "HausNr_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(12, "HausNrZu_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/HausNrZu",
         kHausNrZu, "", kB77StreetNumberAddition),
    feld(13, "AdressErg_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/AdressErg",
         kAdressErg, "", kB77AddressAddition),
    feld(14, "Plz_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/Plz",
         kPlzInland, "", kB77ZipcodeDe),
    feld(15, "Ort_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/Ort",
         kOrtInland, "", kB77CityDe),
    feld(16, "IntVorw_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/IntVorw",
         kIntVorw, "", kB77PhoneInt),
    feld(17, "NatVorw_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/NatVorw",
         kNatVorw, "", kB77PhoneArea),
    feld(18, "RufNr_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/RufNr", kRufNr,
         "", kB77PhoneLocal),
    feld(19, "Adresse_1",
         "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Email/Adresse",
         kEMail, ""),
    feld(20, "Aufstellort_G", "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Aufstellort_G",
         kText100, ""),
    feld(21, "Anschrift_Inhaber_G",
         "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Anschrift_Inhaber_G", kText100, ""),
    feld(22, "GKategorie_G", "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/GKategorie_G",
         kCategoryG, ""),
    feld(23, "Geraetenummer_G", "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Geraetenummer_G",
         kText100, ""),
    feld(24, "Zulassungsnummer_G",
         "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Zulassungsnummer_G", kText100, ""),
    feld(25, "Datum_ZAusdruck_G",
         "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Datum_ZAusdruck_G", kDate, ""),
    feld(26, "Lfd_Nummer_Ausdruck_G",
         "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Lfd_Nummer_Ausdruck_G", kDigits100, ""),
    feld(27, "Positiver_Saldo_G",
         "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Positiver_Saldo_G", kGeldBetragMitCent,
         ""),
    feld(28, "Summe_BMG_G1", "/VGNAnmeldungBE/Summe_BMG_G/Summe_BMG_G1", kGeldBetragMitCent, ""),
    feld(29, "Summe_BMG_G2", "/VGNAnmeldungBE/Summe_BMG_G/Summe_BMG_G2", kGeldBetragMitCent, ""),
    feld(30, "Summe_BMG_G3", "/VGNAnmeldungBE/Summe_BMG_G/Summe_BMG_G3", kGeldBetragMitCent, ""),
    feld(31, "Bestandsentwicklung_G1_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G1_AB", kCount, ""),
    feld(32, "Bestandsentwicklung_G1_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G1_Zugang", kCount, ""),
    feld(33, "Bestandsentwicklung_G1_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G1_Abgang", kCount, ""),
    feld(34, "Bestandsentwicklung_G1_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G1_EB", kCount, ""),
    feld(35, "Bestandsentwicklung_G2_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G2_AB", kCount, ""),
    feld(36, "Bestandsentwicklung_G2_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G2_Zugang", kCount, ""),
    feld(37, "Bestandsentwicklung_G2_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G2_Abgang", kCount, ""),
    feld(38, "Bestandsentwicklung_G2_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G2_EB", kCount, ""),
    feld(39, "Bestandsentwicklung_G3_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G3_AB", kCount, ""),
    feld(40, "Bestandsentwicklung_G3_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G3_Zugang", kCount, ""),
    feld(41, "Bestandsentwicklung_G3_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G3_Abgang", kCount, ""),
    feld(42, "Bestandsentwicklung_G3_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G3_EB", kCount, ""),
    feld(43, "Aufstellort_U_W",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Aufstellort_U_W", kText100, ""),
    feld(44, "Anschrift_Inhaber_U_W",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Anschrift_Inhaber_U_W", kText100,
         ""),
    feld(45, "GKategorie_U_W",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/GKategorie_U_W", kCategoryUW, ""),
    feld(46, "Geraetenummer_U_W",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Geraetenummer_U_W", kText100, ""),
    feld(47, "Zulassungsnummer_U_W",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Zulassungsnummer_U_W", kText100,
         ""),
    feld(48, "Tag_Aufstellung",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Tag_Aufstellung", kDate, ""),
    feld(49, "Tag_Entfernung",
         "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Tag_Entfernung", kDate, ""),
    feld(50, "Austausch_U", "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Austausch_U",
         kExchanged, ""),
    feld(51, "Summe_BMG_U1", "/VGNAnmeldungBE/Summe_BMG_U_W/Summe_BMG_U1", kCount, ""),
    feld(52, "Summe_BMG_U2", "/VGNAnmeldungBE/Summe_BMG_U_W/Summe_BMG_U2", kCount, ""),
    feld(53, "Summe_BMG_U3", "/VGNAnmeldungBE/Summe_BMG_U_W/Summe_BMG_U3", kCount, ""),
    feld(54, "Summe_BMG_W1", "/VGNAnmeldungBE/Summe_BMG_U_W/Summe_BMG_W1", kCount, ""),
    feld(55, "Summe_BMG_W2", "/VGNAnmeldungBE/Summe_BMG_U_W/Summe_BMG_W2", kCount, ""),
    feld(56, "Bestandsentwicklung_U1_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U1_AB", kCount, ""),
    feld(57, "Bestandsentwicklung_U1_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U1_Zugang", kCount, ""),
    feld(58, "Bestandsentwicklung_U1_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U1_Abgang", kCount, ""),
    feld(59, "Bestandsentwicklung_U1_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U1_EB", kCount, ""),
    feld(60, "Bestandsentwicklung_U2_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U2_AB", kCount, ""),
    feld(61, "Bestandsentwicklung_U2_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U2_Zugang", kCount, ""),
    feld(62, "Bestandsentwicklung_U2_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U2_Abgang", kCount, ""),
    feld(63, "Bestandsentwicklung_U2_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U2_EB", kCount, ""),
    feld(64, "Bestandsentwicklung_U3_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U3_AB", kCount, ""),
    feld(65, "Bestandsentwicklung_U3_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U3_Zugang", kCount, ""),
    feld(66, "Bestandsentwicklung_U3_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U3_Abgang", kCount, ""),
    feld(67, "Bestandsentwicklung_U3_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_U3_EB", kCount, ""),
    feld(68, "Bestandsentwicklung_W1_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W1_AB", kCount, ""),
    feld(69, "Bestandsentwicklung_W1_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W1_Zugang", kCount, ""),
    feld(70, "Bestandsentwicklung_W1_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W1_Abgang", kCount, ""),
    feld(71, "Bestandsentwicklung_W1_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W1_EB", kCount, ""),
    feld(72, "Bestandsentwicklung_W2_AB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W2_AB", kCount, ""),
    feld(73, "Bestandsentwicklung_W2_Zugang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W2_Zugang", kCount, ""),
    feld(74, "Bestandsentwicklung_W2_Abgang",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W2_Abgang", kCount, ""),
    feld(75, "Bestandsentwicklung_W2_EB",
         "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W2_EB", kCount, ""),
    feld(76, "Berechnung_Summe_BMG_G1",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/Berechnung_Summe_BMG_G1", kGeldBetragMitCent,
         ""),
    feld(77, "Berechnung_Summe_BMG_G2",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/Berechnung_Summe_BMG_G2", kGeldBetragMitCent,
         ""),
    feld(78, "Berechnung_Summe_BMG_G3",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/Berechnung_Summe_BMG_G3", kGeldBetragMitCent,
         ""),
    feld(79, "ZWSumme_VGN_G1", "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/ZWSumme_VGN_G1",
         kGeldBetragMitCent, ""),
    feld(80, "ZWSumme_VGN_G2", "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/ZWSumme_VGN_G2",
         kGeldBetragMitCent, ""),
    feld(81, "ZWSumme_VGN_G3", "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/ZWSumme_VGN_G3",
         kGeldBetragMitCent, ""),
    feld(82, "Summe_VGN_G", "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/Summe_VGN_G",
         kGeldBetragMitCent, ""),
    feld(83, "Berechnung_Summe_BMG_U1",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/Berechnung_Summe_BMG_U1", kCount, ""),
    feld(84, "Berechnung_Summe_BMG_U2",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/Berechnung_Summe_BMG_U2", kCount, ""),
    feld(85, "Berechnung_Summe_BMG_U3",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/Berechnung_Summe_BMG_U3", kCount, ""),
    feld(86, "ZWSumme_VGN_U1", "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/ZWSumme_VGN_U1",
         kGeldBetragMitCent, ""),
    feld(87, "ZWSumme_VGN_U2", "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/ZWSumme_VGN_U2",
         kGeldBetragMitCent, ""),
    feld(88, "ZWSumme_VGN_U3", "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/ZWSumme_VGN_U3",
         kGeldBetragMitCent, ""),
    feld(89, "Summe_VGN_U", "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/Summe_VGN_U",
         kGeldBetragMitCent, ""),
    feld(90, "Berechnung_Summe_BMG_W1",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/Berechnung_Summe_BMG_W1", kCount, ""),
    feld(91, "Berechnung_Summe_BMG_W2",
         "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/Berechnung_Summe_BMG_W2", kCount, ""),
    feld(92, "ZWSumme_VGN_W1", "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/ZWSumme_VGN_W1",
         kGeldBetragMitCent, ""),
    feld(93, "ZWSumme_VGN_W2", "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/ZWSumme_VGN_W2",
         kGeldBetragMitCent, ""),
    feld(94, "Summe_VGN_W", "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/Summe_VGN_W",
         kGeldBetragMitCent, ""),
    feld(95, "SummeVGN", "/VGNAnmeldungBE/Berechnung/Sum/SummeVGN", kGeldBetragMitCent, ""),
    feld(96, "AnredeId_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/AnredeId", kSalutation, ""),
    feld(97, "Vorname_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Vorname", kText72, ""),
    feld(98, "Name_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Name", kText72, ""),
    feld(99, "Firmenname_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Firmenname", kText100, ""),
    feld(100, "Str_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/Str", kText72, "",
         kB77StreetDe),
    feld(101, "HausNr_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/HausNr", kHausNr,
         "", kB77StreetNumber),
    feld(102, "HausNrZu_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/HausNrZu",
         kHausNrZu, "", kB77StreetNumberAddition),
    feld(103, "AdressErg_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/AdressErg",
         kAdressErg, "", kB77AddressAddition),
    feld(104, "Plz_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/Plz", kPlzInland, "",
         kB77ZipcodeDe),
    feld(105, "Ort_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/Ort", kOrtInland, "",
         kB77CityDe),
    feld(106, "IntVorw_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/IntVorw", kIntVorw,
         "", kB77PhoneInt),
    feld(107, "NatVorw_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/NatVorw", kNatVorw,
         "", kB77PhoneArea),
    feld(108, "RufNr_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/RufNr", kRufNr, "",
         kB77PhoneLocal),
    feld(109, "Adresse_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Email/Adresse", kEMail,
         ""),
    LM_ATTACHMENT_FIELDS(110),
    kFeldTabellenEnde,
};

// The list of tables is itself closed by nullptr, while the rows inside a table end with
// kFeldTabellenEnde. The size is written out as 2, one table and the end mark, so a second table
// needs a larger size and must stand before the nullptr.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_vgnanmeldungbe_2
