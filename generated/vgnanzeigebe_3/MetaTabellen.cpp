// Header record and container table of VGNAnzeigeBE_3.

#include "generated/vgnanzeigebe_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_vgnanzeigebe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// The metadata class answers getProperty from this record. The version 3 stands in several members
// that have to move together: appVersion, anhaengeVersion and the endings of both namespaces.
// qXMLRootElementName repeats the Datenart, and no path in the container table starts with it, so
// it cannot serve as a path prefix. The designators must follow the member order of
// MetaDatenartDef or the record does not compile. In the table below 39 rows precede the end
// marker, and a row beyond kContainerAnzahl + 1 is a compile error. The limits 50 and 100 of the
// site containers are repeated as bounds in the rule methods.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "VGNAnzeigeBE",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "1.1",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "VGNAnzeigeBE",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigebe/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// Four roots, none named after the Datenart: the declarant, the general notification, the
// notification under paragraph 8 and the attachments; parents before children.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/VGNAnzeigeAngBE", 1),
    container("/VGNAnzeigeAngBE/AllgAngaben", 1),
    container("/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse", 1),
    container("/VGNAnzeigeAngBE/AllgAngaben/Kontakt", 1),
    container("/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel", 2),
    container("/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Email", 1),
    container("/VGNAnzeigeAllgBE", 1),
    container("/VGNAnzeigeAllgBE/Grund_der_Anzeige", 1),
    container("/VGNAnzeigeAllgBE/Bankverbindung", 1),
    container("/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung", 1),
    container("/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung", 1),
    container("/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Est_Kst_erfasst", 1),
    container("/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst", 1),
    container("/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ehem_selbstaendig_Aufsteller", 1),
    container("/VGNAnzeigeAllgBE/Stl_beraten", 1),
    container("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung", 1),
    container("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse", 1),
    container("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation", 1),
    container("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel", 2),
    container("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Email", 1),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht", 1),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht", 1),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse", 1),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation", 1),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel", 2),
    container("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Email", 1),
    container("/VGNAnzeigeAllgBE/Aufstellorte_Hinweise", 1),
    container("/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte", 50),
    container("/VGNAnzeigeParag8BE", 1),
    container("/VGNAnzeigeParag8BE/Grund_der_Anzeige", 1),
    container("/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Aufsteller", 1),
    container("/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Inhaber", 1),
    container("/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte", 1),
    container("/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort", 100),
    container("/VGNAnzeigeParag8BE/Geraetebestandsentwicklung", 8),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_vgnanzeigebe_3
