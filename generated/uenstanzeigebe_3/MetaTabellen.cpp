// Header record and container table of UENSTAnzeigeBE_3.

#include "generated/uenstanzeigebe_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_uenstanzeigebe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Constant data, so it is ready before any code runs, and getProperty in the metadata class can
// read it at any time. That class sits in another source file: a constexpr object is local to its
// file unless declared extern beforehand, so the include of MetaTabellen.h is needed here.
// Designated initialisers must keep the order of the struct's members. Some entries have to agree:
// datenart and qXMLRootElementName both name the first root of the container table, and appVersion
// and anhaengeVersion match the version endings of their namespaces.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "UENSTAnzeigeBE",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "1.1",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "UENSTAnzeigeBE",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/uenstanzeigebe/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// Two roots, "/UENSTAnzeigeBE" and "/Anhaenge"; parents before children.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/UENSTAnzeigeBE", 1),
    container("/UENSTAnzeigeBE/Steuernummer", 1),
    container("/UENSTAnzeigeBE/AllgAngaben", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Tel", 2),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Email", 1),
    container("/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Fax", 1),
    container("/UENSTAnzeigeBE/BetriebsstaettenFA", 1),
    container("/UENSTAnzeigeBE/StlBeratung", 1),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten", 1),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse", 1),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation", 1),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Tel", 2),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Email", 1),
    container("/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Fax", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Tel", 2),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Email", 1),
    container("/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Fax", 1),
    container("/UENSTAnzeigeBE/Bankverbindung", 1),
    container("/UENSTAnzeigeBE/Bankverbindung/Bankverbindung", 1),
    container("/UENSTAnzeigeBE/Anzeige_Betreiber", 1),
    container("/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn", 1),
    container("/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum", 1),
    container("/UENSTAnzeigeBE/Anzeige_Betreiber/Ende", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_uenstanzeigebe_3
