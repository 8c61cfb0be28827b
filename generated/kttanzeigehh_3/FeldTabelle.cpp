// Field table of KTTAnzeigeHH_3 with the format parameter records of its own; the others are
// shared with the other datasets.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/kttanzeigehh_3/MetaTabellen.h"

namespace vopa_kttanzeigehh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
namespace shared = vopa::generated::shared;

namespace {

// The business's names and house-number addition, fax numbers.
constexpr FormatStringDef kString100{-1, 100, 1, 100, "", "", false, false};

// The salutation of the accommodation business; the catalogue's text when it is none of them.
constexpr const char* kAnredeBetriebWerte[] = {"1", "2", "3", "5", nullptr};
// Runs parallel to kAnredeBetriebWerte: the text at a position belongs to the value at the same
// position, so value 5 at index 3 is shown as Firma. The values skip 4, which means that a value
// must not be used as an index. Both arrays end in a null pointer and must keep the same length;
// an entry added to one alone would shift the texts or leave a value without one.
constexpr const char* kAnredeBetriebAnzeige[] = {"Frau", "Herr", "Keine Anrede", "Firma", nullptr};
// The record only points to the two arrays above, which is fine because they have static storage
// duration. It serves the field Anrede of the accommodation business alone; the salutations
// AnredeId_0 and AnredeId_1 of the old and the new operator use the shared format, so a change
// here does not reach them.
constexpr FormatEnumerationDef kAnredeBetrieb{
    "", kAnredeBetriebWerte, kAnredeBetriebAnzeige, nullptr, nullptr, ""};

}  // namespace

// The first argument of each entry equals its position: 0 to 63 are written out, the attachment
// fields follow from 64, and the end entry takes the additional place in kFeldAnzahl + 1. A field
// inserted in the middle means renumbering all entries after it, the start number given to
// LM_ATTACHMENT_FIELDS, and kFeldAnzahl. Too many entries fail to compile, but too few leave
// value-initialised ones after the end entry. Names that recur under several containers carry a
// suffix, such as Str_0 to Str_4, and the suffix does not follow the table order: Str_1 comes
// before Str_0, so look fields up by path.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "TestFA", "/Anzeige_der_KTT/TestFA", shared::kTestTaxOfficeHamburg, ""),
    feld(1, "Finanzamt", "/Anzeige_der_KTT/Finanzamt", shared::kTaxOfficeHamburg, "1"),
    feld(2, "StNr", "/Anzeige_der_KTT/StNr", shared::kSteuernummer, "1"),
    feld(3, "Anrede", "/Anzeige_der_KTT/BehBet/Anrede", kAnredeBetrieb, "2"),
    feld(4, "Name_0", "/Anzeige_der_KTT/BehBet/Name", kString100, "3"),
    feld(5, "NameF", "/Anzeige_der_KTT/BehBet/NameF", kString100, "4"),
    feld(6, "Strasse", "/Anzeige_der_KTT/BehBet/Strasse", shared::kText72, "5"),
    feld(7, "HNr", "/Anzeige_der_KTT/BehBet/HNr", shared::kCount, "6"),
    feld(8, "HNrZs", "/Anzeige_der_KTT/BehBet/HNrZs", kString100, "6"),
    feld(9, "Plz_0", "/Anzeige_der_KTT/BehBet/Plz", shared::kPlzInland, "7"),
    feld(10, "AnredeId_0", "/Anzeige_der_KTT/Betreiber/NNatPers/AnredeId", shared::kSalutation,
         "8"),
    feld(11, "Vorname_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Vorname", shared::kText72, "9"),
    feld(12, "Name_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Name", shared::kText72, "10"),
    feld(13, "Firmenname_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Firmenname", shared::kText120,
         "11"),
    feld(14, "Str_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Str", shared::kText72,
         "12", shared::kB77StreetDe),
    feld(15, "HausNr_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/HausNr",
         shared::kHausNr, "13", shared::kB77StreetNumber),
    feld(16, "HausNrZu_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "13", shared::kB77StreetNumberAddition),
    feld(17, "AdressErg_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/AdressErg",
         shared::kAdressErg, "13", shared::kB77AddressAddition),
    feld(18, "Plz_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Plz", shared::kPlzInland,
         "14", shared::kB77ZipcodeDe),
    feld(19, "Ort_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Ort", shared::kOrtInland,
         "14", shared::kB77CityDe),
    feld(20, "Str_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/Str", shared::kText72,
         "18", shared::kB77StreetInt),
    feld(21, "HausNr_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/HausNr",
         shared::kHausNr, "19", shared::kB77StreetNumber),
    feld(22, "HausNrZu_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/HausNrZu",
         shared::kHausNrZu, "19", shared::kB77StreetNumberAddition),
    feld(23, "AdressErg_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AdressErg",
         shared::kAdressErg, "19", shared::kB77AddressAddition),
    feld(24, "AuslPlz_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslPlz",
         shared::kAuslPlz, "20", shared::kB77ZipcodeInt),
    feld(25, "Ort_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/Ort", shared::kText72,
         "20", shared::kB77CityInt),
    feld(26, "StaatId_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId",
         shared::kCountry, "21", shared::kB77Country),
    feld(27, "IntVorw_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "15", shared::kB77PhoneInt),
    feld(28, "NatVorw_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "15", shared::kB77PhoneArea),
    feld(29, "RufNr_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/RufNr",
         shared::kRufNr, "15", shared::kB77PhoneLocal),
    feld(30, "Adresse_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Email/Adresse",
         shared::kEMail, "16"),
    feld(31, "FaxNummer_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Fax/FaxNummer",
         kString100, "17", shared::kB77Phone),
    feld(32, "DatumT", "/Anzeige_der_KTT/GrundAnzeige/Beginn/DatumT", shared::kDate, "22"),
    feld(33, "DatumE", "/Anzeige_der_KTT/GrundAnzeige/Ende/DatumE", shared::kDate, "23"),
    feld(34, "DatumW", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/DatumW", shared::kDate, "24"),
    feld(35, "AnredeId_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/AnredeId",
         shared::kSalutation, "25"),
    feld(36, "Vorname_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Vorname",
         shared::kText72, "26"),
    feld(37, "Name_2", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Name",
         shared::kText72, "27"),
    feld(38, "Firmenname_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Firmenname",
         shared::kText120, "28"),
    feld(39, "Str_4", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Str",
         shared::kText72, "29", shared::kB77StreetDe),
    feld(40, "HausNr_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/HausNr",
         shared::kHausNr, "30", shared::kB77StreetNumber),
    feld(41, "HausNrZu_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "30", shared::kB77StreetNumberAddition),
    feld(42, "AdressErg_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/AdressErg",
         shared::kAdressErg, "30", shared::kB77AddressAddition),
    feld(43, "Plz_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Plz",
         shared::kPlzInland, "31", shared::kB77ZipcodeDe),
    feld(44, "Ort_4", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Ort",
         shared::kOrtInland, "31", shared::kB77CityDe),
    feld(45, "Str_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/Str",
         shared::kText72, "31", shared::kB77StreetInt),
    feld(46, "HausNr_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/HausNr",
         shared::kHausNr, "31", shared::kB77StreetNumber),
    feld(47, "HausNrZu_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/HausNrZu",
         shared::kHausNrZu, "31", shared::kB77StreetNumberAddition),
    feld(48, "AdressErg_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/AdressErg",
         shared::kAdressErg, "31", shared::kB77AddressAddition),
    feld(49, "AuslPlz_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/AuslPlz",
         shared::kAuslPlz, "31", shared::kB77ZipcodeInt),
    feld(50, "Ort_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/Ort",
         shared::kText72, "31", shared::kB77CityInt),
    feld(51, "StaatId_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/StaatId",
         shared::kCountry, "31", shared::kB77Country),
    feld(52, "IntVorw_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "32", shared::kB77PhoneInt),
    feld(53, "NatVorw_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "32", shared::kB77PhoneArea),
    feld(54, "RufNr_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/RufNr",
         shared::kRufNr, "32", shared::kB77PhoneLocal),
    feld(55, "Adresse_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Email/Adresse",
         shared::kEMail, "33"),
    feld(56, "FaxNummer_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Fax/FaxNummer",
         kString100, "34", shared::kB77Phone),
    feld(57, "DatumV", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/DatumV", shared::kDate, "39"),
    feld(58, "Str_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Str",
         shared::kText72, "40", shared::kB77StreetDe),
    feld(59, "HausNr_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/HausNr",
         shared::kHausNr, "41", shared::kB77StreetNumber),
    feld(60, "HausNrZu_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/HausNrZu",
         shared::kHausNrZu, "41", shared::kB77StreetNumberAddition),
    feld(61, "AdressErg_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/AdressErg",
         shared::kAdressErg, "41", shared::kB77AddressAddition),
    feld(62, "Plz_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Plz",
         shared::kPlzInland, "42", shared::kB77ZipcodeDe),
    feld(63, "Ort_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Ort",
         shared::kOrtInland, "42", shared::kB77CityDe),
    LM_ATTACHMENT_FIELDS(64),
    kFeldTabellenEnde,
};

// A list of tables closed by a null pointer, with a single table in it. The table decays to a
// pointer to its first entry, so its length is lost here and a reader has to rely on the end entry
// or on kFeldAnzahl. A second table would need a larger array, with the null pointer still last.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_kttanzeigehh_3
