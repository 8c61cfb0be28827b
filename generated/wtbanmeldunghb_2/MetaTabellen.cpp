// Header record and container table of WTBAnmeldungHB_2.

#include "generated/wtbanmeldunghb_2/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_wtbanmeldunghb_2 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Identifies the dataset by name, versions and namespaces, and lists the containers in which its
// fields lie. The parent path of every form field in the field table appears here as a container,
// so the two tables have to change together. The designated initialisers must keep the order in
// which the record declares its members.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "WTBAnmeldungHB",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "2",
    .anwendung = "vopa",
    .version = "3.0",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "WTBAnmeldungHB",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/wtbanmeldunghb/v2",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// The number is how often a container may occur within its parent. The 50 of the sites is repeated
// in the rules as the bound of the site iteration and as range(1, 50): raised here alone, a 51st
// site would be neither checked nor summed. Parents stand before their children, and a new entry
// also raises the count 16 in MetaTabellen.h.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/WTBAnmeldungHB", 1),
    container("/WTBAnmeldungHB/Besteuerungszeitraum", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Tel", 2),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Email", 1),
    container("/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Fax", 1),
    container("/WTBAnmeldungHB/Anmeldung", 1),
    container("/WTBAnmeldungHBA1", 1),
    container("/WTBAnmeldungHBA1/Aufstellorte", 50),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_wtbanmeldunghb_2
