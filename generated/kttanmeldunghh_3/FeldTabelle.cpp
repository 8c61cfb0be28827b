// Field table of KTTAnmeldungHH_3 with the format parameter records and value lists of its own;
// the records and annotation lists that every dataset has are shared.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/kttanmeldunghh_3/MetaTabellen.h"

namespace vopa_kttanmeldunghh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// Ja, JaNein
constexpr FormatJaDef kFormatJa1{"1"};

// Enumeration
constexpr const char* kFormatEnumeration1Werte[] = {"2293", nullptr};
// Paired by position with the value list above: "2293" is shown as "Testfinanzamt Hamburg". No
// count is passed along with either list, so each must keep its closing nullptr, and both need the
// same number of entries.
constexpr const char* kFormatEnumeration1Oberflaechenwerte[] = {"Testfinanzamt Hamburg", nullptr};
// The format of "TestFA". The record holds pointers to the two arrays, so these have to stand
// before it and have static storage; otherwise their addresses could not be used in a constexpr
// record.
constexpr FormatEnumerationDef kFormatEnumeration1{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kFormatEnumeration1Werte,
    kFormatEnumeration1Oberflaechenwerte,
    nullptr,
    nullptr,
    ""};
// The only office in this list is the number that hamburgTaxOffice compares "Finanzamt" with.
// Together with "2293" from the list for "TestFA" it also forms the pair of prefixes that
// hamburgTaxNumber accepts, so a change of an office number concerns the rules as well as these
// lists.
constexpr const char* kFormatEnumeration2Werte[] = {"2210", nullptr};
// Index 0 belongs to "2210", so that office is shown as "Hamburg".
constexpr const char* kFormatEnumeration2Oberflaechenwerte[] = {"Hamburg", nullptr};
// The format of "Finanzamt". Its last member repeats the single entry of the value list, so the
// number stands twice in this format and both places have to change together. The other
// enumeration records in this table have no such number there.
constexpr FormatEnumerationDef kFormatEnumeration2{
    "", kFormatEnumeration2Werte, kFormatEnumeration2Oberflaechenwerte, nullptr, nullptr, "2210"};
// The order carries meaning, because the texts below are matched by position. "0" stands last
// although it is the smallest value: at index 4 it meets "Jahresanmeldung". Sorting this list
// alone would put "0" at index 0 and pair it with "1. Quartal", shifting the quarters as well.
constexpr const char* kFormatEnumeration3Werte[] = {"1", "2", "3", "4", "0", nullptr};
// Five texts for the five values, closed by nullptr like them. The value "3" is at index 2 and
// therefore reads "3. Quartal". A new period needs an entry at the same position in both lists.
constexpr const char* kFormatEnumeration3Oberflaechenwerte[] = {
    "1. Quartal", "2. Quartal", "3. Quartal", "4. Quartal", "Jahresanmeldung", nullptr};
// The format of "AnmZR", the period within the year. The year itself is a separate field, "Jahr",
// with a shared format, so this list needs no change from one year to the next.
constexpr FormatEnumerationDef kFormatEnumeration3{
    "", kFormatEnumeration3Werte, kFormatEnumeration3Oberflaechenwerte, nullptr, nullptr, ""};
// The entries are strings of two digits, not numbers. "11" at index 0 stands for a first
// registration and "12" at index 1 for a corrected one, as the texts below say.
constexpr const char* kFormatEnumeration4Werte[] = {"11", "12", nullptr};
// Has to follow the order of the values: swapping only these two texts would show a corrected
// registration as "erstmalig".
constexpr const char* kFormatEnumeration4Oberflaechenwerte[] = {"erstmalig", "berichtigt", nullptr};
// The format of "ArtA", which sits in the same group as "Jahr" and "AnmZR".
constexpr FormatEnumerationDef kFormatEnumeration4{
    "", kFormatEnumeration4Werte, kFormatEnumeration4Oberflaechenwerte, nullptr, nullptr, ""};
// Not in numeric order: "2" at index 0 goes with "Frau" and "1" at index 1 with "Herr". Sorting
// the values without moving the texts would exchange the two salutations while the code still
// compiled.
constexpr const char* kFormatEnumeration5Werte[] = {"2", "1", "3", nullptr};
// The third text belongs to "3". The list for organisations below uses the same value and text for
// no salutation, so "3" reads alike in both.
constexpr const char* kFormatEnumeration5Oberflaechenwerte[] = {"Frau", "Herr", "Keine Anrede",
                                                                nullptr};
// The format of "AnredeId_1", the salutation of a natural person. The table has two more
// salutation fields: "AnredeId_0" for organisations uses the next record, and "AnredeId_2" uses
// the shared kSalutation. A value added here therefore reaches neither of them.
constexpr FormatEnumerationDef kFormatEnumeration5{
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    kFormatEnumeration5Werte,
    kFormatEnumeration5Oberflaechenwerte,
    nullptr,
    nullptr,
    ""};
// "5" at index 0 is "Firma" and "3" at index 1 is "Keine Anrede". The personal salutations "1" and
// "2" are left out, so this list is not a subset of the one for natural persons, nor the other way
// round.
constexpr const char* kFormatEnumeration6Werte[] = {"5", "3", nullptr};
// Only two texts, matched by position again; "Keine Anrede" is at index 1 here but at index 2 in
// the list for natural persons, so an index cannot be carried over between the lists.
constexpr const char* kFormatEnumeration6Oberflaechenwerte[] = {"Firma", "Keine Anrede", nullptr};
// The format of "AnredeId_0", the salutation under NNatPers.
constexpr FormatEnumerationDef kFormatEnumeration6{
    "", kFormatEnumeration6Werte, kFormatEnumeration6Oberflaechenwerte, nullptr, nullptr, ""};

}  // namespace

// Row numbers run without a gap from 0 to 96, and the attachment fields continue at 97. Inserting
// a row means renumbering those after it, the 97 and kFeldAnzahl; the extra slot is for the end
// entry. Too many rows do not compile, while too few leave blank ones after the end entry. Rules
// find fields by the unique name in the second argument, whose suffix does not follow row order:
// Stpfl_UE_25 has "AnzUe_4" because the groups 10, 100, 150 and 200 hold suffixes 0 to 3. Take a
// name from its path, not from neighbouring rows.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "TestFA", "/Anmeldung_der_KTT/TestFA", kFormatEnumeration1, "1a"),
    feld(1, "Finanzamt", "/Anmeldung_der_KTT/Finanzamt", kFormatEnumeration2, "1"),
    feld(2, "StNr", "/Anmeldung_der_KTT/StNr", kSteuernummer, "1"),
    feld(3, "Jahr", "/Anmeldung_der_KTT/AnZr/Jahr", kYear, "2"),
    feld(4, "AnmZR", "/Anmeldung_der_KTT/AnZr/AnmZR", kFormatEnumeration3, "2"),
    feld(5, "ArtA", "/Anmeldung_der_KTT/AnZr/ArtA", kFormatEnumeration4, "2"),
    feld(6, "IdNr", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/IdNr", kIdNr, "3"),
    feld(7, "GebDat", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/GebDat", kDate, "3"),
    feld(8, "AnredeId_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/AnredeId",
         kFormatEnumeration5, "4"),
    feld(9, "Vorname_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/Vorname", kText72,
         "4"),
    feld(10, "Name_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/Name", kText72, "4"),
    feld(11, "AnredeId_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/AnredeId",
         kFormatEnumeration6, "5"),
    feld(12, "Firmenname_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/Firmenname",
         kText120, "5"),
    feld(13, "Str_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/Str", kText72,
         "6", kB77StreetDe),
    feld(14, "HausNr_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/HausNr",
         kHausNr, "7", kB77StreetNumber),
    feld(15, "HausNrZu_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/HausNrZu",
         kHausNrZu, "7", kB77StreetNumberAddition),
    feld(16, "AdressErg_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/AdressErg",
         kAdressErg, "7", kB77AddressAddition),
    feld(17, "Plz_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/Plz", kPlzInland,
         "8", kB77ZipcodeDe),
    feld(18, "Ort_1", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/Ort", kOrtInland,
         "8", kB77CityDe),
    feld(19, "IntVorw_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Tel/IntVorw",
         kIntVorw, "9", kB77PhoneInt),
    feld(20, "NatVorw_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Tel/NatVorw",
         kNatVorw, "9", kB77PhoneArea),
    feld(21, "RufNr_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Tel/RufNr",
         kRufNr, "9", kB77PhoneLocal),
    feld(22, "Adresse_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Email/Adresse",
         kEMail, "10"),
    feld(23, "FaxNummer_0",
         "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Fax/FaxNummer", kFaxNummer,
         "11", kB77Phone),
    feld(24, "Str_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/Str", kText72, "12",
         kB77StreetInt),
    feld(25, "HausNr_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/HausNr", kHausNr,
         "12", kB77StreetNumber),
    feld(26, "HausNrZu_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/HausNrZu",
         kHausNrZu, "12", kB77StreetNumberAddition),
    feld(27, "AdressErg_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/AdressErg",
         kAdressErg, "12", kB77AddressAddition),
    feld(28, "AuslPlz", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/AuslPlz", kAuslPlz,
         "12", kB77ZipcodeInt),
    feld(29, "Ort_0", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/Ort", kText72, "12",
         kB77CityInt),
    feld(30, "StaatId", "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/StaatId", kCountry,
         "12", kB77Country),
    feld(31, "AnredeId_2", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/AnredeId",
         kSalutation, "13", kB77Salutation),
    feld(32, "Vorname_1", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Vorname", kText72,
         "13", kB77Firstname),
    feld(33, "Name_1", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Name", kText72, "13",
         kB77Lastname),
    feld(34, "Firmenname_1", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Firmenname",
         kText120, "14", kB77CompanyName),
    feld(35, "Str_2", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/Str",
         kText72, "15", kB77StreetDe),
    feld(36, "HausNr_2",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/HausNr", kHausNr, "16",
         kB77StreetNumber),
    feld(37, "HausNrZu_2",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/HausNrZu", kHausNrZu,
         "16", kB77StreetNumberAddition),
    feld(38, "AdressErg_2",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/AdressErg", kAdressErg,
         "16", kB77AddressAddition),
    feld(39, "Plz_1", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/Plz",
         kPlzInland, "17", kB77ZipcodeDe),
    feld(40, "Ort_2", "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/Ort",
         kOrtInland, "18", kB77CityDe),
    feld(41, "IntVorw_1",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Tel/IntVorw", kIntVorw,
         "19", kB77PhoneInt),
    feld(42, "NatVorw_1",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Tel/NatVorw", kNatVorw,
         "19", kB77PhoneArea),
    feld(43, "RufNr_1",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Tel/RufNr", kRufNr,
         "19", kB77PhoneLocal),
    feld(44, "Adresse_1",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Email/Adresse", kEMail,
         "20"),
    feld(45, "FaxNummer_1",
         "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Fax/FaxNummer",
         kFaxNummer, "21", kB77Phone),
    feld(46, "GesUe", "/Anmeldung_der_KTT/UeN/GesUe", kCount, "22"),
    feld(47, "NStb", "/Anmeldung_der_KTT/UeN/NStb", kCount, "22"),
    feld(48, "Stpfl", "/Anmeldung_der_KTT/UeN/Stpfl", kCount, "22"),
    feld(49, "AnzUe_12", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_10/AnzUe", kCount, "23"),
    feld(50, "AnzUe_16", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", kCount, "24"),
    feld(51, "SummeUE25_3", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25/SummeUE25",
         kGeldBetragMitCent, "24"),
    feld(52, "AnzUe_22", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50/AnzUe", kCount, "25"),
    feld(53, "SummeUE25_9", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50/SummeUE25",
         kGeldBetragMitCent, "25"),
    feld(54, "AnzUe_13", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100/AnzUe", kCount, "26"),
    feld(55, "SummeUE25_0", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100/SummeUE25",
         kGeldBetragMitCent, "26"),
    feld(56, "AnzUe_14", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150/AnzUe", kCount, "27"),
    feld(57, "SummeUE25_1", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150/SummeUE25",
         kGeldBetragMitCent, "27"),
    feld(58, "AnzUe_15", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200/AnzUe", kCount, "28"),
    feld(59, "SummeUE25_2", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200/SummeUE25",
         kGeldBetragMitCent, "28"),
    feld(60, "AnzUe_17", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250/AnzUe", kCount, "29"),
    feld(61, "SummeUE25_4", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250/SummeUE25",
         kGeldBetragMitCent, "29"),
    feld(62, "AnzUe_18", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300/AnzUe", kCount, "30"),
    feld(63, "SummeUE25_5", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300/SummeUE25",
         kGeldBetragMitCent, "30"),
    feld(64, "AnzUe_19", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350/AnzUe", kCount, "31"),
    feld(65, "SummeUE25_6", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350/SummeUE25",
         kGeldBetragMitCent, "31"),
    feld(66, "AnzUe_20", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400/AnzUe", kCount, "32"),
    feld(67, "SummeUE25_7", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400/SummeUE25",
         kGeldBetragMitCent, "32"),
    feld(68, "AnzUe_21", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus/AnzUe", kCount, "33"),
    feld(69, "SummeUE25_8", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus/SummeUE25",
         kGeldBetragMitCent, "33"),
    feld(70, "AnzUe_23", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG/AnzUe", kCount, "34"),
    feld(71, "SummeUE25_10", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG/SummeUE25",
         kGeldBetragMitCent, "34"),
    feld(72, "AnzUe_0", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10/AnzUe", kCount, "35"),
    feld(73, "AnzUe_4", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25/AnzUe", kCount, "36"),
    feld(74, "SummeUE_3", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25/SummeUE", kGeldBetragMitCent,
         "36"),
    feld(75, "AnzUe_10", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50/AnzUe", kCount, "37"),
    feld(76, "SummeUE_9", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50/SummeUE", kGeldBetragMitCent,
         "37"),
    feld(77, "AnzUe_1", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100/AnzUe", kCount, "38"),
    feld(78, "SummeUE_0", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100/SummeUE", kGeldBetragMitCent,
         "38"),
    feld(79, "AnzUe_2", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150/AnzUe", kCount, "39"),
    feld(80, "SummeUE_1", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150/SummeUE", kGeldBetragMitCent,
         "39"),
    feld(81, "AnzUe_3", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200/AnzUe", kCount, "40"),
    feld(82, "SummeUE_2", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200/SummeUE", kGeldBetragMitCent,
         "40"),
    feld(83, "AnzUe_5", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250/AnzUe", kCount, "41"),
    feld(84, "SummeUE_4", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250/SummeUE", kGeldBetragMitCent,
         "41"),
    feld(85, "AnzUe_6", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300/AnzUe", kCount, "42"),
    feld(86, "SummeUE_5", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300/SummeUE", kGeldBetragMitCent,
         "42"),
    feld(87, "AnzUe_7", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350/AnzUe", kCount, "43"),
    feld(88, "SummeUE_6", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350/SummeUE", kGeldBetragMitCent,
         "43"),
    feld(89, "AnzUe_8", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400/AnzUe", kCount, "44"),
    feld(90, "SummeUE_7", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400/SummeUE", kGeldBetragMitCent,
         "44"),
    feld(91, "AnzUe_9", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus/AnzUe", kCount, "45"),
    feld(92, "SummeUE_8", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus/SummeUE",
         kGeldBetragMitCent, "45"),
    feld(93, "AnzUe_11", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG/AnzUe", kCount, "46"),
    feld(94, "SummeUE_10", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG/SummeUE",
         kGeldBetragMitCent, "46"),
    feld(95, "SteuerGesamt", "/Anmeldung_der_KTT/StGesamt/SteuerGesamt", kGeldBetragMitCent, "47"),
    feld(96, "Hinweis", "/Anmeldung_der_KTT/StGesamt/Hinweis/Hinweis", kFormatJa1, ""),
    LM_ATTACHMENT_FIELDS(97),
    kFeldTabellenEnde,
};

// The list of field tables, closed by nullptr. This dataset has one table, so one entry and the
// end mark fill both slots; a further table would go before the nullptr and need a larger bound.
// There are two levels of end marks: kFeldTabellenEnde closes the rows of a table, and the null
// pointer closes the list of tables.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_kttanmeldunghh_3
