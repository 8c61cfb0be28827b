// Field table of VGNAnzeigeHH_3 with the format parameter records of its own; the others are
// shared with the other datasets.

#include "generated/common/MetaTableBuilders.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanzeigehh_3/MetaTabellen.h"

namespace vopa_vgnanzeigehh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::feld;
using vopa::generated::kFeldTabellenEnde;
namespace shared = vopa::generated::shared;

namespace {

// Only kCategory takes this text, and through it only the field "Kat"; the other records used in
// the table below bring their own settings. '$Feld$' is a literal part of the constant: nothing
// here replaces it, so both dollar signs and the spelling between them have to survive any
// rewording, just like the '$...$' placeholders in the date messages of the device rules. The
// constant is a pointer to a string literal, which lives for the whole program, so the record can
// hold the pointer without owning or copying the text.
constexpr const char* kUngueltig = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

// The category of a device of the second section.
constexpr const char* kCategoryValues[] = {"1", "2", "3", nullptr};
// The initialisers are positional, so their order must follow the members of FormatEnumerationDef.
// The same array is passed twice, so one edit to kCategoryValues changes both lists together; if
// the two should ever differ, a second array is needed. A list carries no length, only the closing
// nullptr: a further value such as "4" goes before it, and dropping it would let a reader run past
// the array. The values are strings, so "1" and "01" are different entries. Rule VGNAnzeigeHH_1034
// tests just the presence of "Kat", so the permitted values are stated here and not in that rule.
constexpr FormatEnumerationDef kCategory{kUngueltig, kCategoryValues, kCategoryValues,
                                         nullptr,    nullptr,         ""};

// The tick fields of the signature and of every device.
constexpr FormatJaDef kTicked{"X"};

// Fax numbers, the tax offices of the premises, places, holders and device designations: one
// record of a hundred characters.
constexpr const FormatStringDef& kText100 = shared::kFaxNummer;

}  // namespace

// Rules address fields by the key string, so a key renamed here still compiles but no longer
// matches "Aufstellort_0" and the like in the device rules. Suffixes number repeated names, not
// sections: "LfdNr_0" belongs to the Anzeigeverpflichteter, so the sections hold "LfdNr_1" and
// "LfdNr_2", while their other repeated names end in _0 and _1. "Zulassungsnummer" and "Kat" occur
// in one section each and carry none. Indices run without gaps: 0 to 69 here, attachments from 70,
// then the end mark. With a count of 79 the array has 80 slots; too many entries fail to compile,
// too few leave empty records.
constexpr MetaFeldDef kFeldTabelle[kFeldAnzahl + 1] = {
    feld(0, "Finanzamt", "/VGNAnzeigeHH/Finanzamt", shared::kTaxOfficeHamburg, ""),
    feld(1, "TestFA", "/VGNAnzeigeHH/TestFA", shared::kTestTaxOfficeHamburg, ""),
    feld(2, "Steuernummer_2", "/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer", shared::kSteuernummer,
         ""),
    feld(3, "LfdNr_0", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/LfdNr",
         shared::kCount, ""),
    feld(4, "GebDatum_0", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/GebDatum",
         shared::kDate, ""),
    feld(5, "IdNr_0", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/IdNr",
         shared::kIdNr, ""),
    feld(6, "AnredeId_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/AnredeId",
         shared::kSalutation, "", shared::kB77Salutation),
    feld(7, "Vorname_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Vorname",
         shared::kText72, "", shared::kB77Firstname),
    feld(8, "Name_0", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Name",
         shared::kText72, "", shared::kB77Lastname),
    feld(9, "Firmenname_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Firmenname",
         shared::kText120, "", shared::kB77CompanyName),
    feld(10, "Str_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/Str",
         shared::kText72, "", shared::kB77StreetDe),
    feld(11, "HausNr_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/"
         "HausNr",
         shared::kHausNr, "", shared::kB77StreetNumber),
    feld(12, "HausNrZu_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/"
         "HausNrZu",
         shared::kHausNrZu, "", shared::kB77StreetNumberAddition),
    feld(13, "AdressErg_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/"
         "AdressErg",
         shared::kAdressErg, "", shared::kB77AddressAddition),
    feld(14, "Plz_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/Plz",
         shared::kPlzInland, "", shared::kB77ZipcodeDe),
    feld(15, "Ort_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/Ort",
         shared::kOrtInland, "", shared::kB77CityDe),
    feld(16, "IntVorw_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Kommunikation/Tel/"
         "IntVorw",
         shared::kIntVorw, "", shared::kB77PhoneInt),
    feld(17, "NatVorw_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Kommunikation/Tel/"
         "NatVorw",
         shared::kNatVorw, "", shared::kB77PhoneArea),
    feld(18, "RufNr_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Kommunikation/Tel/"
         "RufNr",
         shared::kRufNr, "", shared::kB77PhoneLocal),
    feld(19, "Adresse_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Kommunikation/"
         "Email/Adresse",
         shared::kEMail, ""),
    feld(20, "FaxNummer_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Kommunikation/Fax/"
         "FaxNummer",
         kText100, "", shared::kB77Phone),
    feld(21, "BetriebsFinanzamt_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/FinanzamtAnzeige/"
         "BetriebsFinanzamt",
         kText100, ""),
    feld(22, "Steuernummer_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/FinanzamtAnzeige/"
         "Steuernummer",
         shared::kSteuernummer, ""),
    feld(23, "GebDatum_1", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/GebDatum",
         shared::kDate, ""),
    feld(24, "IdNr_1", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/IdNr", shared::kIdNr, ""),
    feld(25, "AnredeId_1", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/AnredeId",
         shared::kSalutation, "", shared::kB77Salutation),
    feld(26, "Vorname_1", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Vorname",
         shared::kText72, "", shared::kB77Firstname),
    feld(27, "Name_1", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Name",
         shared::kText72, "", shared::kB77Lastname),
    feld(28, "Firmenname_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Firmenname", shared::kText120,
         "", shared::kB77CompanyName),
    feld(29, "Str_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/Str",
         shared::kText72, "", shared::kB77StreetDe),
    feld(30, "HausNr_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/HausNr",
         shared::kHausNr, "", shared::kB77StreetNumber),
    feld(31, "HausNrZu_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/HausNrZu",
         shared::kHausNrZu, "", shared::kB77StreetNumberAddition),
    feld(32, "AdressErg_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/AdressErg",
         shared::kAdressErg, "", shared::kB77AddressAddition),
    feld(33, "Plz_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/Plz",
         shared::kPlzInland, "", shared::kB77ZipcodeDe),
    feld(34, "Ort_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/Ort",
         shared::kOrtInland, "", shared::kB77CityDe),
    feld(35, "IntVorw_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Tel/IntVorw",
         shared::kIntVorw, "", shared::kB77PhoneInt),
    feld(36, "NatVorw_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Tel/NatVorw",
         shared::kNatVorw, "", shared::kB77PhoneArea),
    feld(37, "RufNr_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Tel/RufNr",
         shared::kRufNr, "", shared::kB77PhoneLocal),
    feld(38, "Adresse_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Email/Adresse",
         shared::kEMail, ""),
    feld(39, "FaxNummer_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Fax/FaxNummer",
         kText100, "", shared::kB77Phone),
    feld(40, "BetriebsFinanzamt_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/FinanzamtAufsteller/BetriebsFinanzamt",
         kText100, ""),
    feld(41, "Steuernummer_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/FinanzamtAufsteller/Steuernummer",
         shared::kSteuernummer, ""),
    feld(42, "AlsAufsteller", "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/AlsAufsteller", kTicked, ""),
    feld(43, "AlsInhaber", "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/AlsInhaber", kTicked, ""),
    feld(44, "ErsteAufstellung", "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/ErsteAufstellung",
         kTicked, ""),
    feld(45, "EndgEntfernung", "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/EndgEntfernung", kTicked,
         ""),
    feld(46, "GesamtbestandAlt_0", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/GesamtbestandAlt",
         shared::kCount, ""),
    feld(47, "LfdNr_1", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/LfdNr", shared::kCount, ""),
    feld(48, "DatumVom_0", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/DatumVom", shared::kDate, ""),
    feld(49, "Aufstellort_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Aufstellort", kText100, ""),
    feld(50, "Inhaber_0", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Inhaber",
         kText100, ""),
    feld(51, "AbfAufstellung_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/AbfAufstellung",
         kTicked, ""),
    feld(52, "AbfEntfernung_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/AbfEntfernung",
         kTicked, ""),
    feld(53, "Bezeichnung_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/Bezeichnung", kText100,
         ""),
    feld(54, "Aufstellungstag_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/Aufstellungstag",
         shared::kDate, ""),
    feld(55, "Zulassungsnummer",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/Zulassungsnummer",
         shared::kCount, ""),
    feld(56, "Entfernungstag_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/Entfernungstag",
         shared::kDate, ""),
    feld(57, "GesamtbestandNeu_0",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/Neuer_Gesamtbestand/GesamtbestandNeu",
         shared::kCount, ""),
    feld(58, "GesamtbestandAlt_1", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/GesamtbestandAlt",
         shared::kCount, ""),
    feld(59, "LfdNr_2", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/LfdNr", shared::kCount, ""),
    feld(60, "DatumVom_1", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/DatumVom", shared::kDate, ""),
    feld(61, "Aufstellort_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Aufstellort", kText100, ""),
    feld(62, "Inhaber_1", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Inhaber",
         kText100, ""),
    feld(63, "AbfAufstellung_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/AbfAufstellung",
         kTicked, ""),
    feld(64, "AbfEntfernung_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/AbfEntfernung",
         kTicked, ""),
    feld(65, "Kat", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Kat",
         kCategory, ""),
    feld(66, "Bezeichnung_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Bezeichnung", kText100,
         ""),
    feld(67, "Aufstellungstag_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Aufstellungstag",
         shared::kDate, ""),
    feld(68, "Entfernungstag_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Entfernungstag",
         shared::kDate, ""),
    feld(69, "GesamtbestandNeu_1",
         "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand/GesamtbestandNeu",
         shared::kCount, ""),
    LM_ATTACHMENT_FIELDS(70),
    kFeldTabellenEnde,
};

// A list of tables, closed by nullptr in the same way as the value list above. This dataset has a
// single table, hence two slots: the table and the terminator. kFeldTabelle decays to a pointer to
// its first record here, so its length is lost on this route and a reader depends on
// kFeldTabellenEnde to find the last field. A second table would have to stand before the nullptr,
// with the bound raised to 3. Only addresses of static arrays are stored, so nothing is copied,
// and a change to a record in kFeldTabelle is seen through this list as well.
constexpr const MetaFeldDef* kFeldTabellen[2] = {kFeldTabelle, nullptr};

}  // namespace vopa_vgnanzeigehh_3
