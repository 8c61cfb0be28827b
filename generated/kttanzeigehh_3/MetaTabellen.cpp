// Header record and container table of KTTAnzeigeHH_3.

#include "generated/kttanzeigehh_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_kttanzeigehh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Constants set at compile time. Designated initialisers must follow the order in which the struct
// declares its members, so a new entry goes in at its declared place. Some values belong together:
// appVersion "3" with the v3 that ends dvlNamespace, and anhaengeVersion "3" with the v3 that ends
// anhaengeNamespace. The XML root element carries the dataset name KTTAnzeigeHH, while the
// container paths below start at /Anzeige_der_KTT or /Anhaenge.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "KTTAnzeigeHH",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "1.5",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "KTTAnzeigeHH",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/kttanzeigehh/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// One row per container path, a parent ahead of its children, with the maximum number of
// occurrences second. The 29 paths match the first number given to LM_DATASET_TABLES in the
// header, and the extra element takes the end row. A row too many does not compile; a row too few
// does compile and leaves a default element behind the end row. The 99 of BehBet appears again in
// kBusinesses and in rule 1009, so the three change together.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/Anzeige_der_KTT", 1),
    container("/Anzeige_der_KTT/BehBet", 99),
    container("/Anzeige_der_KTT/Betreiber", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel", 2),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Email", 1),
    container("/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Fax", 1),
    container("/Anzeige_der_KTT/GrundAnzeige", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Beginn", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Ende", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel", 2),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Email", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Fax", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Verlegung", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet", 1),
    container("/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_kttanzeigehh_3
