// Header record and container table of VGNAnmeldungHB_2.

#include "generated/vgnanmeldunghb_2/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_vgnanmeldunghb_2 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Read by key through getProperty of the metadata class, which hands this record to
// getDatasetProperty. Designated initializers must follow the order in which MetaDatenartDef
// declares its members, so moving a line here can stop the build. The versions are separate
// values: appVersion "2" goes with the v2 ending of dvlNamespace, anhaengeVersion "3" with the v3
// ending of anhaengeNamespace, and version "5.0" with neither. qXMLRootElementName repeats the
// first root path of the container table below. That table lists 43 containers, the first number
// given to LM_DATASET_TABLES, and then the end entry, so adding a container means raising that
// number too.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "VGNAnmeldungHB",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "2",
    .anwendung = "vopa",
    .version = "5.0",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "VGNAnmeldungHB",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghb/v2",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// The return, then the seven schedules of devices, each a root of its own, then the attachments.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/VGNAnmeldungHB", 1),
    container("/VGNAnmeldungHB/Besteuerungszeitraum", 1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben", 1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson", 1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Inlandsadresse", 1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation", 1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Tel",
              2),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Email",
              1),
    container("/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Fax",
              1),
    container("/VGNAnmeldungHB/Anmeldung", 1),
    container("/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer", 1),
    container("/VGNAnmeldungHBA1", 1),
    container("/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk", 50),
    container("/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet", 100),
    container("/VGNAnmeldungHBA1/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA2", 1),
    container("/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk", 50),
    container("/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet", 100),
    container("/VGNAnmeldungHBA2/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA3", 1),
    container("/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig", 50),
    container("/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet", 100),
    container("/VGNAnmeldungHBA3/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA4", 1),
    container("/VGNAnmeldungHBA4/GSG_ohne_Gewinn", 50),
    container("/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet", 100),
    container("/VGNAnmeldungHBA4/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA5", 1),
    container("/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig", 50),
    container("/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet", 100),
    container("/VGNAnmeldungHBA5/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA6", 1),
    container("/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete", 50),
    container("/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Geraet", 100),
    container("/VGNAnmeldungHBA6/Gesamtsumme", 1),
    container("/VGNAnmeldungHBA7", 1),
    container("/VGNAnmeldungHBA7/Musikautomaten", 50),
    container("/VGNAnmeldungHBA7/Musikautomaten/Geraet", 100),
    container("/VGNAnmeldungHBA7/Gesamtsumme", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_vgnanmeldunghb_2
