// Header record and container table of VGNAnzeigeHH_3.

#include "generated/vgnanzeigehh_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_vgnanzeigehh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Designated initialisers must keep the order in which the members are declared, so a new line
// cannot go just anywhere. The versions are separate values: runtimeVersion goes with the
// namespace kalvorrules_54_0, while appVersion "3" and version "3.3" belong to the dataset. The
// name "VGNAnzeigeHH" in datenart and qXMLRootElementName is also the first path segment of the
// containers and of the dataset's own fields, so it has to change in all these places together.
// vzBasiert is false, and vz stays 0 accordingly.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "VGNAnzeigeHH",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "3.3",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "VGNAnzeigeHH",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigehh/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// The number is the maximum of occurrences within one parent, so limits multiply: 99 entries with
// 99 devices each allow 9801 devices per section. The device rules repeat both 99s in kEntries,
// kDevices and kDevicesOfEntry; raise them here alone and the rules still stop at 99. Each parent
// stands before its children, and field paths must lie under a path listed here. The 32 containers
// plus the end mark fill the 33 slots, so a new row also needs the count in MetaTabellen.h raised.
// The attachments have a root of their own, "/Anhaenge".
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/VGNAnzeigeHH", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_StNr", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/"
              "Inlandsadresse",
              1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/"
              "Kommunikation",
              1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/"
              "Kommunikation/Tel",
              2),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/"
              "Kommunikation/Email",
              1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/"
              "Kommunikation/Fax",
              1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/FinanzamtAnzeige", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Tel", 2),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Email", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Kommunikation/Fax", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/FinanzamtAufsteller", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet", 99),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet", 99),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/Neuer_Gesamtbestand", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2", 1),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet", 99),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet", 99),
    container("/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_vgnanzeigehh_3
