// Header record and container table of VGNAnmeldungHH_2.

#include "generated/vgnanmeldunghh_2/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_vgnanmeldunghh_2 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Supplies the constant header record and container list for the dataset VGNAnmeldungHH, version
// 2. Both are constexpr data, so nothing here runs and other code can only read them. The
// container paths are the same strings the rule classes of this namespace use, so renaming a
// container here means changing them there as well. The designated initialisers must stay in the
// order in which MetaDatenartDef declares its members, otherwise the record does not compile.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "VGNAnmeldungHH",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "2",
    .anwendung = "vopa",
    .version = "2.3",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "VGNAnmeldungHH",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghh/v2",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// Holds 21 containers, matching the first argument of LM_DATASET_TABLES, plus the end marker that
// fills the extra slot. One row too many fails to compile, while one too few leaves a zero-filled
// row behind the marker. Parents stand before their children. The count is 1 except for Tel with 2
// and Anhang with 20.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/VGNAnmeldungHH", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_StNr", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Tel", 2),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Email", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Fax", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5", 1),
    container("/VGNAnmeldungHH/VGNAnmeldungHH_Unterschrift", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_vgnanmeldunghh_2
