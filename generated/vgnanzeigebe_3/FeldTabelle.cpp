// Field table of VGNAnzeigeBE_3 with the format records of its own fields; the others are the
// shared records.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanzeigebe_3/MetaTabellen.h"

namespace vopa_vgnanzeigebe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
namespace shared = vopa::generated::shared;
using namespace vopa::generated::shared;

namespace {

// Lists the fields of VGNAnzeigeBE_3, tying each index and short name to a path and a format
// record. The records for tax offices, salutations, device categories, bank details and ticks are
// built first, in the unnamed namespace, because the table below refers to them; further formats
// come from the shared namespace. kFeldTabelle gathers the rows and kFeldTabellen leads to that
// table. Everything is constant data without any run-time step, and both lists rely on a closing
// entry. In this text, $Feld$ is a placeholder and must keep its spelling.
constexpr const char* kUngueltigerWert = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

// The tax office and the test tax office, one value each.
constexpr const char* kFinanzamtWerte[] = {"1123", nullptr};
// Labels and values are matched by position, so "1123" is shown as "Wedding". Both arrays close
// with nullptr, which gives a reader the end of the list without a separate length. A new office
// needs one entry at the same place in both arrays, before the nullptr.
constexpr const char* kFinanzamtOberflaechenwerte[] = {"Wedding", nullptr};
// The record is filled by position: the message first, then the values, then the labels. Both
// arrays have the same type, so exchanging them would still compile and would make "Wedding" the
// permitted value in place of "1123".
constexpr FormatEnumerationDef kFinanzamt{
    kUngueltigerWert, kFinanzamtWerte, kFinanzamtOberflaechenwerte, nullptr, nullptr, ""};
// Kept apart from kFinanzamtWerte because Finanzamt and TestFA are two separate fields. "1197"
// belongs to the list for TestFA only, and "1123" to the list for Finanzamt only.
constexpr const char* kTestFAWerte[] = {"1197", nullptr};
// Has one label for the one value "1197" and the same nullptr at the end. Adding a value without a
// label would leave a reader that walks both lists at the terminator one step too early.
constexpr const char* kTestFAOberflaechenwerte[] = {"Berlin - Testsystem", nullptr};
// Shares the message with the tax office and salutation records, so rewording kUngueltigerWert
// changes the text for all three. The message stays general because the placeholder stands for the
// field concerned.
constexpr FormatEnumerationDef kTestFA{kUngueltigerWert, kTestFAWerte, kTestFAOberflaechenwerte,
                                       nullptr,          nullptr,      ""};

// The salutation of the three parties: a firm, a woman or a man; there is no "Keine Anrede".
constexpr const char* kAnredeWerte[] = {"5", "2", "1", nullptr};
// The order follows the values "5", "2", "1", not ascending numbers: index 0 pairs "5" with
// "Firma", index 1 "2" with "Frau", index 2 "1" with "Herr". Sorting one array without the other
// would give a person the wrong salutation while everything still compiles.
constexpr const char* kAnredeOberflaechenwerte[] = {"Firma", "Frau", "Herr", nullptr};
// One record serves AnredeId_2, AnredeId_1 and AnredeId_0, so a salutation added to its arrays
// becomes available to the party in AllgAngaben, the adviser and the authorised recipient at once.
// If one of them is to differ, it needs a record of its own.
constexpr FormatEnumerationDef kAnrede{kUngueltigerWert, kAnredeWerte, kAnredeOberflaechenwerte,
                                       nullptr,          nullptr,      ""};

// The eight device categories, at a site and in the stock development; a value outside them
// gets the catalogue's text.
constexpr const char* kKategorieWerte[] = {"1", "2", "3", "4", "5", "6", "7", "8", nullptr};
// The values run on from 1 to 8 while the labels start counting again in each group, so "4" is
// shown as "U 1" and "7" as "W 1". The digit in a label is therefore not the stored value. Nine
// entries in each array, the last of them nullptr, keep the two in step.
constexpr const char* kKategorieOberflaechenwerte[] = {"G 1", "G 2", "G 3", "U 1",  "U 2",
                                                       "U 3", "W 1", "W 2", nullptr};
// Used by two fields, GKategorie for a device at a site and Geraetekategorie for the development
// of the stock. Sharing the record keeps the permitted categories of both the same; a new category
// has to go into both arrays above and then applies to both fields.
constexpr FormatEnumerationDef kGeraetekategorie{
    "", kKategorieWerte, kKategorieOberflaechenwerte, nullptr, nullptr, ""};

// Free texts of up to 100 characters: the record the shared tables keep for the fax number.
constexpr const FormatStringDef& kText100 = shared::kFaxNummer;

// The two numbers bound the length, and 34 is the longest an IBAN may be under its standard. The
// length alone does not make an IBAN valid; the name passed as the third value selects the
// predefined format.
constexpr FormatVordefiniertDef kIban{5, 34, "IBAN"};
// A BIC has 8 characters, or 11 with the branch code, and these are the two bounds given here.
// IBAN and BIC are separate fields of the same bank container, each with its own record.
constexpr FormatVordefiniertDef kBic{8, 11, "BIC"};

// A tick: absent or "X".
constexpr FormatJaDef kAnkreuzen{"X"};
// The answers on earlier tax registrations: "1" yes, "2" no.
constexpr FormatJaNeinDef kJaNein{"1", "2"};

}  // namespace

// The first argument repeats the row's position. The dataset's own fields take 0 to 86 and the
// attachment fields start at 87, so inserting a row means renumbering all rows behind it and the
// argument of LM_ATTACHMENT_FIELDS, and adjusting kFeldAnzahl. Too few rows would compile and
// leave zero-filled ones after the end marker. The suffixes keep short names apart where paths end
// alike: _2 is AllgAngaben, _1 Angaben_Beratung, _0 Angaben_EmpfVollmacht. Salutation, name,
// address and telephone rows carry a kB77 value as an extra last argument; e-mail rows do not.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/VGNAnzeigeAngBE/Finanzamt", kFinanzamt, ""),
    feld(1, "TestFA", "/VGNAnzeigeAngBE/TestFA", kTestFA, ""),
    feld(2, "StNr", "/VGNAnzeigeAngBE/StNr", shared::kSteuernummer, ""),
    feld(3, "AnredeId_2", "/VGNAnzeigeAngBE/AllgAngaben/AnredeId", kAnrede, "", kB77Salutation),
    feld(4, "Vorname_2", "/VGNAnzeigeAngBE/AllgAngaben/Vorname", shared::kText72, "",
         kB77Firstname),
    feld(5, "Name_2", "/VGNAnzeigeAngBE/AllgAngaben/Name", shared::kText72, "", kB77Lastname),
    feld(6, "GebDat", "/VGNAnzeigeAngBE/AllgAngaben/GebDat", shared::kDate, ""),
    feld(7, "GebOrt", "/VGNAnzeigeAngBE/AllgAngaben/GebOrt", kText100, ""),
    feld(8, "Beruf", "/VGNAnzeigeAngBE/AllgAngaben/Beruf", kText100, ""),
    feld(9, "Firmenname_2", "/VGNAnzeigeAngBE/AllgAngaben/Firmenname", shared::kText120, "",
         kB77CompanyName),
    feld(10, "GeschFuehrer", "/VGNAnzeigeAngBE/AllgAngaben/GeschFuehrer", kText100, ""),
    feld(11, "Str_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/Str", shared::kText72, "",
         kB77StreetDe),
    feld(12, "HausNr_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/HausNr", shared::kHausNr, "",
         kB77StreetNumber),
    feld(13, "HausNrZu_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(14, "AdressErg_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(15, "Plz_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/Plz", shared::kPlzInland, "",
         kB77ZipcodeDe),
    feld(16, "Ort_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/Ort", shared::kOrtInland, "",
         kB77CityDe),
    feld(17, "IntVorw_2", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel/IntVorw", shared::kIntVorw, "",
         kB77PhoneInt),
    feld(18, "NatVorw_2", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel/NatVorw", shared::kNatVorw, "",
         kB77PhoneArea),
    feld(19, "RufNr_2", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel/RufNr", shared::kRufNr, "",
         kB77PhoneLocal),
    feld(20, "Adresse_2", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Email/Adresse", shared::kEMail, ""),
    feld(21, "Aufsteller_ja", "/VGNAnzeigeAllgBE/Grund_der_Anzeige/Aufsteller_ja", kAnkreuzen, ""),
    feld(22, "Inhaber_ja", "/VGNAnzeigeAllgBE/Grund_der_Anzeige/Inhaber_ja", kAnkreuzen, ""),
    feld(23, "Institut", "/VGNAnzeigeAllgBE/Bankverbindung/Institut", kText100, ""),
    feld(24, "Kto_Inhaber", "/VGNAnzeigeAllgBE/Bankverbindung/Kto_Inhaber", kText100, ""),
    feld(25, "IBAN", "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/IBAN", kIban, ""),
    feld(26, "BIC", "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC", kBic, ""),
    feld(27, "Est_Kst_erfasst_ja_nein",
         "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Est_Kst_erfasst/Est_Kst_erfasst_ja_nein", kJaNein,
         ""),
    feld(28, "Est_Kst_StNr", "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Est_Kst_erfasst/Est_Kst_StNr",
         shared::kSteuernummer, ""),
    feld(29, "Ust_erfasst_ja_nein",
         "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst/Ust_erfasst_ja_nein", kJaNein, ""),
    feld(30, "Ust_StNr", "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst/Ust_StNr",
         shared::kSteuernummer, ""),
    feld(31, "Ehem_selbstaendig_Aufsteller_ja_nein",
         "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ehem_selbstaendig_Aufsteller/"
         "Ehem_selbstaendig_Aufsteller_ja_nein",
         kJaNein, ""),
    feld(32, "Ehem_selbstaendig_Aufsteller_StNr",
         "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ehem_selbstaendig_Aufsteller/"
         "Ehem_selbstaendig_Aufsteller_StNr",
         shared::kSteuernummer, ""),
    feld(33, "AnredeId_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/AnredeId", kAnrede, "",
         kB77Salutation),
    feld(34, "Vorname_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Vorname", shared::kText72,
         "", kB77Firstname),
    feld(35, "Name_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Name", shared::kText72, "",
         kB77Lastname),
    feld(36, "Firmenname_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Firmenname",
         shared::kText120, "", kB77CompanyName),
    feld(37, "Str_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Str",
         shared::kText72, "", kB77StreetDe),
    feld(38, "HausNr_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(39, "HausNrZu_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(40, "AdressErg_1",
         "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(41, "Plz_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Plz",
         shared::kPlzInland, "", kB77ZipcodeDe),
    feld(42, "Ort_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Ort",
         shared::kOrtInland, "", kB77CityDe),
    feld(43, "IntVorw_1",
         "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", kB77PhoneInt),
    feld(44, "NatVorw_1",
         "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", kB77PhoneArea),
    feld(45, "RufNr_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", kB77PhoneLocal),
    feld(46, "Adresse_1",
         "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(47, "AnredeId_0", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/AnredeId",
         kAnrede, "", kB77Salutation),
    feld(48, "Vorname_0", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Vorname",
         shared::kText72, "", kB77Firstname),
    feld(49, "Name_0", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Name",
         shared::kText72, "", kB77Lastname),
    feld(50, "Firmenname_0", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Firmenname",
         shared::kText120, "", kB77CompanyName),
    feld(51, "Str_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/Str",
         shared::kText72, "", kB77StreetDe),
    feld(52, "HausNr_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/HausNr",
         shared::kHausNr, "", kB77StreetNumber),
    feld(53, "HausNrZu_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", kB77StreetNumberAddition),
    feld(54, "AdressErg_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", kB77AddressAddition),
    feld(55, "Plz_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/Plz",
         shared::kPlzInland, "", kB77ZipcodeDe),
    feld(56, "Ort_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/Ort",
         shared::kOrtInland, "", kB77CityDe),
    feld(57, "IntVorw_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", kB77PhoneInt),
    feld(58, "NatVorw_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", kB77PhoneArea),
    feld(59, "RufNr_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", kB77PhoneLocal),
    feld(60, "Adresse_0",
         "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(61, "Name_Adresse_Aufstellort",
         "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Name_Adresse_Aufstellort",
         kText100, ""),
    feld(62, "Name_Adresse_Inhaber_Raeume",
         "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Name_Adresse_Inhaber_Raeume",
         kText100, ""),
    feld(63, "Anzahl_Geraete",
         "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete",
         shared::kCount, ""),
    feld(64, "Datum_Aufstellung",
         "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Datum_Aufstellung",
         shared::kDate, ""),
    feld(65, "Aufsteller_Uebernahme_ja",
         "/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Aufsteller/Aufsteller_Uebernahme_ja",
         kAnkreuzen, ""),
    feld(66, "Aufsteller_Entfernung_ja",
         "/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Aufsteller/Aufsteller_Entfernung_ja",
         kAnkreuzen, ""),
    feld(67, "Inhaber_Uebernahme_ja",
         "/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Inhaber/Inhaber_Uebernahme_ja",
         kAnkreuzen, ""),
    feld(68, "Inhaber_Entfernung_ja",
         "/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Inhaber/Inhaber_Entfernung_ja",
         kAnkreuzen, ""),
    feld(69, "GKategorie",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/GKategorie",
         kGeraetekategorie, ""),
    feld(70, "Aufstellort",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Aufstellort", kText100,
         ""),
    feld(71, "Name_Inhaber_Raeume",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Name_Inhaber_Raeume",
         kText100, ""),
    feld(72, "Geraetebezeichnung",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Geraetebezeichnung",
         kText100, ""),
    feld(73, "Zulassungsnummer_aktuell",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Zulassungsnummer_aktuell",
         kText100, ""),
    feld(74, "Zulassungsnummer_alt",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Zulassungsnummer_alt",
         kText100, ""),
    feld(75, "Tag_Aufstellung",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Tag_Aufstellung",
         shared::kDate, ""),
    feld(76, "Tag_Entfernung",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Tag_Entfernung",
         shared::kDate, ""),
    feld(77, "Uebergabe_ja",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Uebergabe_ja", kAnkreuzen,
         ""),
    feld(78, "Weitervermietung_ja",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Weitervermietung_ja",
         kAnkreuzen, ""),
    feld(79, "Anschrift_Uebernehmender",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/Anschrift_Uebernehmender",
         kText100, ""),
    feld(80, "StNr_Uebernehmender",
         "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/StNr_Uebernehmender",
         kText100, ""),
    feld(81, "Geraetekategorie", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Geraetekategorie",
         kGeraetekategorie, ""),
    feld(82, "Anzeige_Gesamtbestand",
         "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Anzeige_Gesamtbestand", shared::kCount,
         ""),
    feld(83, "Anzeige_vom", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Anzeige_vom",
         shared::kDate, ""),
    feld(84, "Zugaenge", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Zugaenge", shared::kCount,
         ""),
    feld(85, "Abgaenge", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Abgaenge", shared::kCount,
         ""),
    feld(86, "Gesamtbestand", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Gesamtbestand",
         shared::kCount, ""),
    LM_ATTACHMENT_FIELDS(87),
    kFeldTabellenEnde,
};

// A list of tables, here with a single one, closed by nullptr so that a reader can walk it without
// knowing its length. The size 2 counts the terminator; a second table would need size 3 and its
// place before the nullptr.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_vgnanzeigebe_3
