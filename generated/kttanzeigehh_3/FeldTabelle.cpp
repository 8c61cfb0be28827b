// Field table of KTTAnzeigeHH_3 with the format parameter records of its own; the others are
// shared with the other datasets.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/kttanzeigehh_3/MetaTabellen.h"

namespace vopa_kttanzeigehh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::explizitPflicht;
using vopa::generated::feld;
using vopa::generated::indexFeld;
using vopa::generated::kFeldTabellenEnde;
using vopa::generated::transientFeld;
namespace formats = vopa::generated::shared_formats;

namespace {

constexpr FormatZahlDef kZahl{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};

constexpr FormatStringDef kString100{-1, 100, 1, 100, "", "", false, false};
constexpr FormatStringDef kString72{-1, 72, 1, 72, "", "", false, false};
constexpr FormatStringDef kString120{-1, 120, 1, 120, "", "", false, false};
constexpr FormatStringDef kString20{-1, 20, 1, 20, "", "", false, false};
constexpr FormatStringDef kString46{-1, 46, 1, 46, "", "", false, false};
constexpr FormatStringDef kString12{-1, 12, 1, 12, "", "", false, false};

constexpr const char* kFinanzamtHamburgWerte[] = {"2210", nullptr};
constexpr const char* kFinanzamtHamburgAnzeige[] = {"Hamburg", nullptr};
constexpr FormatEnumerationDef kFinanzamtHamburg{"Das Feld '$Feld$' enthält einen ungültigen Wert.",
                                                 kFinanzamtHamburgWerte,
                                                 kFinanzamtHamburgAnzeige,
                                                 nullptr,
                                                 nullptr,
                                                 ""};

// The salutation of the accommodation business; the catalogue's text when it is none of them.
constexpr const char* kAnredeBetriebWerte[] = {"1", "2", "3", "5", nullptr};
constexpr const char* kAnredeBetriebAnzeige[] = {"Frau", "Herr", "Keine Anrede", "Firma", nullptr};
constexpr FormatEnumerationDef kAnredeBetrieb{
    "", kAnredeBetriebWerte, kAnredeBetriebAnzeige, nullptr, nullptr, ""};

}  // namespace

constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "TestFA", "/Anzeige_der_KTT/TestFA", formats::kTestFinanzamtHamburg, ""),
    feld(1, "Finanzamt", "/Anzeige_der_KTT/Finanzamt", kFinanzamtHamburg, "1"),
    feld(2, "StNr", "/Anzeige_der_KTT/StNr", formats::kSteuernummer, "1"),
    feld(3, "Anrede", "/Anzeige_der_KTT/BehBet/Anrede", kAnredeBetrieb, "2"),
    feld(4, "Name_0", "/Anzeige_der_KTT/BehBet/Name", kString100, "3"),
    feld(5, "NameF", "/Anzeige_der_KTT/BehBet/NameF", kString100, "4"),
    feld(6, "Strasse", "/Anzeige_der_KTT/BehBet/Strasse", kString72, "5"),
    feld(7, "HNr", "/Anzeige_der_KTT/BehBet/HNr", kZahl, "6"),
    feld(8, "HNrZs", "/Anzeige_der_KTT/BehBet/HNrZs", kString100, "6"),
    feld(9, "Plz_0", "/Anzeige_der_KTT/BehBet/Plz", formats::kPlzInland, "7"),
    feld(10, "AnredeId_0", "/Anzeige_der_KTT/Betreiber/NNatPers/AnredeId", formats::kAnrede, "8"),
    feld(11, "Vorname_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Vorname", kString72, "9"),
    feld(12, "Name_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Name", kString72, "10"),
    feld(13, "Firmenname_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Firmenname", kString120, "11"),
    feld(14, "Str_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Str", kString72, "12",
         formats::kB77StreetDe),
    feld(15, "HausNr_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/HausNr",
         formats::kHausNr, "13", formats::kB77StreetNumber),
    feld(16, "HausNrZu_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/HausNrZu", kString20,
         "13", formats::kB77StreetNumberAddition),
    feld(17, "AdressErg_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/AdressErg",
         kString46, "13", formats::kB77AddressAddition),
    feld(18, "Plz_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Plz", formats::kPlzInland,
         "14", formats::kB77ZipcodeDe),
    feld(19, "Ort_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Ort", formats::kOrtInland,
         "14", formats::kB77CityDe),
    feld(20, "Str_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/Str", kString72, "18",
         formats::kB77StreetInt),
    feld(21, "HausNr_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/HausNr",
         formats::kHausNr, "19", formats::kB77StreetNumber),
    feld(22, "HausNrZu_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/HausNrZu",
         kString20, "19", formats::kB77StreetNumberAddition),
    feld(23, "AdressErg_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AdressErg",
         kString46, "19", formats::kB77AddressAddition),
    feld(24, "AuslPlz_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslPlz", kString12,
         "20", formats::kB77ZipcodeInt),
    feld(25, "Ort_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/Ort", kString72, "20",
         formats::kB77CityInt),
    feld(26, "StaatId_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId",
         formats::kStaaten, "21", formats::kB77Country),
    feld(27, "IntVorw_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/IntVorw",
         formats::kIntVorwahl, "15", formats::kB77PhoneInt),
    feld(28, "NatVorw_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/NatVorw",
         formats::kNatVorwahl, "15", formats::kB77PhoneArea),
    feld(29, "RufNr_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/RufNr",
         formats::kRufnummer, "15", formats::kB77PhoneLocal),
    feld(30, "Adresse_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Email/Adresse",
         formats::kEmail, "16"),
    feld(31, "FaxNummer_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Fax/FaxNummer",
         kString100, "17", formats::kB77Phone),
    feld(32, "DatumT", "/Anzeige_der_KTT/GrundAnzeige/Beginn/DatumT", formats::kDatum, "22"),
    feld(33, "DatumE", "/Anzeige_der_KTT/GrundAnzeige/Ende/DatumE", formats::kDatum, "23"),
    feld(34, "DatumW", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/DatumW", formats::kDatum, "24"),
    feld(35, "AnredeId_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/AnredeId",
         formats::kAnrede, "25"),
    feld(36, "Vorname_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Vorname",
         kString72, "26"),
    feld(37, "Name_2", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Name", kString72,
         "27"),
    feld(38, "Firmenname_1", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Firmenname",
         kString120, "28"),
    feld(39, "Str_4", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Str",
         kString72, "29", formats::kB77StreetDe),
    feld(40, "HausNr_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/HausNr",
         formats::kHausNr, "30", formats::kB77StreetNumber),
    feld(41, "HausNrZu_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/HausNrZu", kString20,
         "30", formats::kB77StreetNumberAddition),
    feld(42, "AdressErg_4",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/AdressErg",
         kString46, "30", formats::kB77AddressAddition),
    feld(43, "Plz_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Plz",
         formats::kPlzInland, "31", formats::kB77ZipcodeDe),
    feld(44, "Ort_4", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/Ort",
         formats::kOrtInland, "31", formats::kB77CityDe),
    feld(45, "Str_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/Str",
         kString72, "31", formats::kB77StreetInt),
    feld(46, "HausNr_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/HausNr",
         formats::kHausNr, "31", formats::kB77StreetNumber),
    feld(47, "HausNrZu_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/HausNrZu",
         kString20, "31", formats::kB77StreetNumberAddition),
    feld(48, "AdressErg_3",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/AdressErg",
         kString46, "31", formats::kB77AddressAddition),
    feld(49, "AuslPlz_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/AuslPlz", kString12,
         "31", formats::kB77ZipcodeInt),
    feld(50, "Ort_3", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/Ort",
         kString72, "31", formats::kB77CityInt),
    feld(51, "StaatId_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/StaatId",
         formats::kStaaten, "31", formats::kB77Country),
    feld(52, "IntVorw_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/IntVorw",
         formats::kIntVorwahl, "32", formats::kB77PhoneInt),
    feld(53, "NatVorw_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/NatVorw",
         formats::kNatVorwahl, "32", formats::kB77PhoneArea),
    feld(54, "RufNr_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel/RufNr",
         formats::kRufnummer, "32", formats::kB77PhoneLocal),
    feld(55, "Adresse_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Email/Adresse",
         formats::kEmail, "33"),
    feld(56, "FaxNummer_1",
         "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Fax/FaxNummer",
         kString100, "34", formats::kB77Phone),
    feld(57, "DatumV", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/DatumV", formats::kDatum, "39"),
    feld(58, "Str_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Str", kString72,
         "40", formats::kB77StreetDe),
    feld(59, "HausNr_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/HausNr",
         formats::kHausNr, "41", formats::kB77StreetNumber),
    feld(60, "HausNrZu_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/HausNrZu",
         kString20, "41", formats::kB77StreetNumberAddition),
    feld(61, "AdressErg_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/AdressErg",
         kString46, "41", formats::kB77AddressAddition),
    feld(62, "Plz_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Plz",
         formats::kPlzInland, "42", formats::kB77ZipcodeDe),
    feld(63, "Ort_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Ort",
         formats::kOrtInland, "42", formats::kB77CityDe),
    explizitPflicht(feld(64, "RueckmeldungGewuenscht",
                         "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht",
                         formats::kRueckmeldungGewuenscht, "")),
    feld(65, "EmailRueckmeldung", "/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung",
         formats::kEmail, ""),
    feld(66, "SchluesselRueckmeldung", "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung",
         formats::kSchluesselRueckmeldung, ""),
    feld(67, "OrdnungsbegriffRueckmeldung",
         "/Anhaenge/Anhaenge/Rueckmeldung/OrdnungsbegriffRueckmeldung", formats::kOrdnungsbegriff,
         ""),
    feld(68, "OrdnungsbegriffDruckRueckmeldung",
         "/Anhaenge/Anhaenge/Rueckmeldung/OrdnungsbegriffDruckRueckmeldung",
         formats::kOrdnungsbegriff, ""),
    transientFeld(feld(69, "Dateigroesse", "/Anhaenge/Anhaenge/Anhang/Dateigroesse",
                       formats::kDateigroesse, ""),
                  "P"),
    indexFeld(
        explizitPflicht(feld(70, "Dateibezeichnung", "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung",
                             formats::kDateibezeichnung, ""))),
    explizitPflicht(
        feld(71, "Dateityp", "/Anhaenge/Anhaenge/Anhang/Dateityp", formats::kDateityp, "")),
    feld(72, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", formats::kDateiinhalt, ""),
    kFeldTabellenEnde,
};

constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_kttanzeigehh_3
