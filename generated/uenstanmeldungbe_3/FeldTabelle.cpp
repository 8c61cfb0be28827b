// Field table of UENSTAnmeldungBE_3 with the format parameter records and value lists of its own;
// the records and annotation lists that every dataset has are shared.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/uenstanmeldungbe_3/MetaTabellen.h"

namespace vopa_uenstanmeldungbe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::explizitPflicht;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
using namespace vopa::generated::shared;

namespace {

// The month of a monthly return: no year to check.
constexpr FormatDatumDef kMonth{"MM", false, 0};

// Ticked with "X"; the third person's help answered "1" yes or "2" no.
constexpr FormatJaDef kTicked{"X"};
// Used by field 57, Mitwirkung. The two texts are told apart by position, yes first, so swapping
// them would turn every answer round without a compile error. FormatJaDef above holds a single
// text and so has none for a no, while this record lets the field state a no outright.
constexpr FormatJaNeinDef kMitwirkung{"1", "2"};

// Shared by kFinanzamt and kTestFA, so an edit here changes what both report. The text names no
// field itself but carries the placeholder $Feld$, which has to stay spelled exactly so. kQuarter
// and kKindOfReturn do not use this text.
constexpr const char* kInvalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
// The list ends at nullptr. The format record below is given the array without a count, so the end
// mark is what tells a reader where to stop, and a new value has to go before it. "1133" is the
// one value listed for field 0, and it is kept as text, not as a number.
constexpr const char* kFinanzamtValues[] = {"1133", nullptr};
// Runs parallel to kFinanzamtValues: index 0 here is the display text for "1133" at index 0 there.
// A value added to one list needs its partner at the same position in the other.
constexpr const char* kFinanzamtDisplayValues[] = {"Marzahn-Hellersdorf", nullptr};
// The values come before the display texts. Both arrays have the same type, so the compiler would
// accept them in the wrong order, and "Marzahn-Hellersdorf" would then stand as the value and
// "1133" as its label. The arrays are at namespace scope because a constexpr record can only point
// to objects with static storage.
constexpr FormatEnumerationDef kFinanzamt{kInvalidValue, kFinanzamtValues, kFinanzamtDisplayValues,
                                          nullptr,       nullptr,          ""};
// The test office has a list and a field of its own, TestFA (field 1), beside Finanzamt (field 0).
// That keeps "1197" out of the values listed for Finanzamt, and "1133" out of those listed for
// TestFA. Adding the test number to kFinanzamtValues would mix the two.
constexpr const char* kTestFAValues[] = {"1197", nullptr};
// The display text for "1197", paired by index as in the office list above, with its own end mark.
constexpr const char* kTestFADisplayValues[] = {"Berlin - Testsystem", nullptr};
// Built like kFinanzamt and with the same message. Sharing works because $Feld$ stands in for the
// field, so neither field is named in the wording. The order of arguments matters here too:
// message, values, display texts.
constexpr FormatEnumerationDef kTestFA{kInvalidValue, kTestFAValues, kTestFADisplayValues,
                                       nullptr,       nullptr,       ""};
// The quarters are one-digit texts, so "1" is listed while "01" is not. Field 5 uses them, next to
// the separate month field 4, which takes the format "MM" instead. The array has five entries:
// four values and the end mark.
constexpr const char* kQuarterValues[] = {"1", "2", "3", "4", nullptr};
// Matched to kQuarterValues by position: "3" at index 2 there belongs to "3. Quartal" at index 2
// here. Both arrays therefore need the same length and the same order, and sorting or shortening
// one alone would label quarters wrongly.
constexpr const char* kQuarterDisplayValues[] = {"1. Quartal", "2. Quartal", "3. Quartal",
                                                 "4. Quartal", nullptr};
// The format of field 5, Anm_vierteljaehrlich. The four quarters are the same in any year, so the
// record holds no year; that stands in field 3, Anm_Jahr.
constexpr FormatEnumerationDef kQuarter{"",      kQuarterValues, kQuarterDisplayValues,
                                        nullptr, nullptr,        ""};
// "11" marks a first return and "12" a corrected one, as the texts below say. They are codes,
// compared as written, and not a count of corrections, so a second correction is "12" again.
constexpr const char* kKindOfReturnValues[] = {"11", "12", nullptr};
// Index 0 describes "11" and index 1 describes "12". Exchanging the two texts would present a
// corrected return as a first one while the stored code stayed the same.
constexpr const char* kKindOfReturnDisplayValues[] = {"erstmalige Anmeldung",
                                                      "berichtigte Anmeldung", nullptr};
// The format of field 6, Anm_Art, with values before display texts as in the lists above.
constexpr FormatEnumerationDef kKindOfReturn{
    "", kKindOfReturnValues, kKindOfReturnDisplayValues, nullptr, nullptr, ""};

}  // namespace

// Fields 0 to 79 stand here and LM_ATTACHMENT_FIELDS(80) continues the numbering; with the 89 of
// LM_DATASET_TABLES that leaves 80 to 88 for it, and the end mark takes the extra element. The
// second argument is the field's own name, the path's last part its XML name: Str_0 to Str_3 are
// all "Str". The suffixes don't follow table order: Str_1 is the first domestic address, Str_0 the
// first foreign one, Str_3 and Str_2 the second pair. Each path needs its parent in
// kContainerTabelle, or writeDatasetSchema throws. Table order sets the order of fields within a
// schema container.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/UENSTAnmeldungBE/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/UENSTAnmeldungBE/TestFA", kTestFA, ""),
    feld(2, "Steuernummer", "/UENSTAnmeldungBE/StNr/Steuernummer", kSteuernummer, ""),
    explizitPflicht(feld(3, "Anm_Jahr", "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Jahr", kYear, "")),
    feld(4, "Anm_Monat", "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Monat", kMonth, ""),
    feld(5, "Anm_vierteljaehrlich", "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_vierteljaehrlich",
         kQuarter, ""),
    feld(6, "Anm_Art", "/UENSTAnmeldungBE/Anmeldezeitraum/Anm_Art", kKindOfReturn, ""),
    feld(7, "BehBetrieb_StNr", "/UENSTAnmeldungBE/Beherbergungsbetrieb/BehBetrieb_StNr",
         kSteuernummer, ""),
    feld(8, "AnredeId_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/AnredeId", kSalutation,
         ""),
    feld(9, "Vorname_0", "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Vorname",
         kText72, ""),
    feld(10, "Name_0", "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Name",
         kText72, ""),
    feld(11, "Firmenname_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Firmenname", kText120,
         ""),
    feld(12, "Str_1",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/Str",
         kText72, "", kB77StreetDe),
    feld(13, "HausNr_1",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(14, "HausNrZu_1",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/HausNrZu",
         kHausNrZu, "", kB77StreetNumberAddition),
    feld(
        15, "AdressErg_1",
        "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/AdressErg",
        kAdressErg, "", kB77AddressAddition),
    feld(16, "Plz_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/Plz",
         kPlzInland, "", kB77ZipcodeDe),
    feld(17, "Ort_1",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/Ort",
         kOrtInland, "", kB77CityDe),
    feld(18, "Str_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/Str",
         kText72, "", kB77StreetInt),
    feld(19, "HausNr_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(
        20, "HausNrZu_0",
        "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/HausNrZu",
        kHausNrZu, "", kB77StreetNumberAddition),
    feld(21, "AdressErg_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/"
         "AdressErg",
         kAdressErg, "", kB77AddressAddition),
    feld(22, "AuslPlz_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/AuslPlz",
         kAuslPlz, "", kB77ZipcodeInt),
    feld(23, "Ort_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/Ort",
         kText72, "", kB77CityInt),
    feld(24, "StaatId_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/StaatId",
         kCountry, "", kB77Country),
    feld(25, "IntVorw_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Tel/"
         "IntVorw",
         kIntVorw, "", kB77PhoneInt),
    feld(26, "NatVorw_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Tel/"
         "NatVorw",
         kNatVorw, "", kB77PhoneArea),
    feld(27, "RufNr_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Tel/RufNr",
         kRufNr, "", kB77PhoneLocal),
    feld(28, "Adresse_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Email/"
         "Adresse",
         kEMail, ""),
    feld(29, "FaxNummer_0",
         "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Fax/"
         "FaxNummer",
         kFaxNummer, "", kB77Phone),
    feld(30, "BMG_Name", "/UENSTAnmeldungBE/BMG/BMG_Name", kText120, ""),
    feld(31, "BMG_Anschrift", "/UENSTAnmeldungBE/BMG/BMG_Anschrift", kText120, ""),
    feld(32, "BMG_Summe_UE_mit_Aufwand", "/UENSTAnmeldungBE/BMG/BMG_Summe_UE_mit_Aufwand",
         kGeldBetragMitCent, ""),
    feld(33, "BMG_Anzahl_UE_mit_Aufwand", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_UE_mit_Aufwand", kCount,
         ""),
    feld(34, "BMG_Summe_UE_mit_Aufwand_5", "/UENSTAnmeldungBE/BMG/BMG_Summe_UE_mit_Aufwand_5",
         kGeldBetragMitCent, ""),
    feld(35, "BMG_Anzahl_UE_mit_Aufwand_5", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_UE_mit_Aufwand_5",
         kCount, ""),
    feld(36, "BMG_Summe_UE_ohne_Aufwand", "/UENSTAnmeldungBE/BMG/BMG_Summe_UE_ohne_Aufwand",
         kGeldBetragMitCent, ""),
    feld(37, "BMG_Anzahl_UE_ohne_Aufwand", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_UE_ohne_Aufwand",
         kCount, ""),
    feld(38, "BMG_Summe_UE_ohne_Aufwand_5", "/UENSTAnmeldungBE/BMG/BMG_Summe_UE_ohne_Aufwand_5",
         kGeldBetragMitCent, ""),
    feld(39, "BMG_Anzahl_UE_ohne_Aufwand_5", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_UE_ohne_Aufwand_5",
         kCount, ""),
    feld(40, "BMG_Anzahl_stpfl_UE_gesamt", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_stpfl_UE_gesamt",
         kCount, ""),
    feld(41, "BMG_Anzahl_UE_berufl", "/UENSTAnmeldungBE/BMG/BMG_Anzahl_UE_berufl", kCount, ""),
    feld(42, "BMG_Gesamtzahl_UE", "/UENSTAnmeldungBE/BMG/BMG_Gesamtzahl_UE", kCount, ""),
    feld(43, "Summe_BMG_Par4_Abs1",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/Summe_BMG_Par4_Abs1",
         kGeldBetragMitCent, ""),
    feld(44, "Summe_BMG_Par4_Abs1_5",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/Summe_BMG_Par4_Abs1_5",
         kGeldBetragMitCent, ""),
    feld(45, "Summe_BMGxSteuersatz_Par4_Abs1",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
         "Summe_BMGxSteuersatz_Par4_Abs1",
         kGeldBetragMitCent, ""),
    feld(46, "Summe_BMGxSteuersatz_Par4_Abs1_5",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
         "Summe_BMGxSteuersatz_Par4_Abs1_5",
         kGeldBetragMitCent, ""),
    feld(47, "Summe_BMG_Par4_Abs2",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/Summe_BMG_Par4_Abs2",
         kGeldBetragMitCent, ""),
    feld(48, "Summe_BMG_Par4_Abs2_5",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/Summe_BMG_Par4_Abs2_5",
         kGeldBetragMitCent, ""),
    feld(49, "Summe_BMGxSteuersatz_Par4_Abs2",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
         "Summe_BMGxSteuersatz_Par4_Abs2",
         kGeldBetragMitCent, ""),
    feld(50, "Summe_BMGxSteuersatz_Par4_Abs2_5",
         "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
         "Summe_BMGxSteuersatz_Par4_Abs2_5",
         kGeldBetragMitCent, ""),
    feld(51, "Zu_entrichtende_UENST",
         "/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/Zu_entrichtende_UENST", kGeldBetragMitCent,
         ""),
    feld(52, "Stat_Anzahl_stpfl_UE", "/UENSTAnmeldungBE/Stat_Anzahl_UE/Stat_Anzahl_stpfl_UE",
         kCount, ""),
    feld(53, "Stat_Anzahl_berufl_UE", "/UENSTAnmeldungBE/Stat_Anzahl_UE/Stat_Anzahl_berufl_UE",
         kCount, ""),
    feld(54, "Stat_Gesamtzahl_UE", "/UENSTAnmeldungBE/Stat_Anzahl_UE/Stat_Gesamtzahl_UE", kCount,
         ""),
    feld(55, "Ueberschreitung_Bettengrenze",
         "/UENSTAnmeldungBE/Stat_Anzahl_UE/Ueberschreitung_Bettengrenze", kTicked, ""),
    feld(56, "Unterschreitung_Bettengrenze",
         "/UENSTAnmeldungBE/Stat_Anzahl_UE/Unterschreitung_Bettengrenze", kTicked, ""),
    feld(57, "Mitwirkung", "/UENSTAnmeldungBE/SonstigeAngaben/Mitwirkung", kMitwirkung, ""),
    feld(58, "AnredeId_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/AnredeId", kSalutation,
         ""),
    feld(59, "Vorname_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Vorname", kText72, ""),
    feld(60, "Name_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Name", kText72, ""),
    feld(61, "Firmenname_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Firmenname", kText120,
         ""),
    feld(62, "Str_3", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/Str", kText72,
         "", kB77StreetDe),
    feld(63, "HausNr_3", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(64, "HausNrZu_3", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/HausNrZu",
         kHausNrZu, "", kB77StreetNumberAddition),
    feld(65, "AdressErg_3",
         "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/AdressErg", kAdressErg, "",
         kB77AddressAddition),
    feld(66, "Plz_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/Plz",
         kPlzInland, "", kB77ZipcodeDe),
    feld(67, "Ort_3", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/Ort",
         kOrtInland, "", kB77CityDe),
    feld(68, "Str_2", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/Str", kText72,
         "", kB77StreetInt),
    feld(69, "HausNr_2", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/HausNr",
         kHausNr, "", kB77StreetNumber),
    feld(70, "HausNrZu_2", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/HausNrZu",
         kHausNrZu, "", kB77StreetNumberAddition),
    feld(71, "AdressErg_2",
         "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/AdressErg", kAdressErg, "",
         kB77AddressAddition),
    feld(72, "AuslPlz_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/AuslPlz",
         kAuslPlz, "", kB77ZipcodeInt),
    feld(73, "Ort_2", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/Ort", kText72,
         "", kB77CityInt),
    feld(74, "StaatId_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/StaatId",
         kCountry, "", kB77Country),
    feld(75, "IntVorw_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Tel/IntVorw",
         kIntVorw, "", kB77PhoneInt),
    feld(76, "NatVorw_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Tel/NatVorw",
         kNatVorw, "", kB77PhoneArea),
    feld(77, "RufNr_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Tel/RufNr",
         kRufNr, "", kB77PhoneLocal),
    feld(78, "Adresse_1",
         "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Email/Adresse", kEMail, ""),
    feld(79, "FaxNummer_1",
         "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Fax/FaxNummer", kFaxNummer,
         "", kB77Phone),
    LM_ATTACHMENT_FIELDS(80),
    kFeldTabellenEnde,
};

// A list of tables closed by nullptr, holding one table here. Readers such as the schema writer
// use two nested loops: the outer one stops at the null table pointer, the inner one at the entry
// whose pfad is null, which is why kFeldTabelle needs its end mark as well. A further table would
// go before the nullptr, with the array size raised to 3, and its fields would follow those of
// kFeldTabelle within any container they share.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_uenstanmeldungbe_3
