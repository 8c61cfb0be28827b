// Header record and container table of VGNAnmeldungBE_2.

#include "generated/vgnanmeldungbe_2/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// The header record names the dataset and its versions; the table below it lists the dataset's
// containers. Designated initialisers have to follow the declaration order of MetaDatenartDef, and
// a field left out silently takes its default. Some values belong together and have to change
// together: appVersion "2" matches the v2 ending dvlNamespace and the _2 of the C++ namespace, and
// anhaengeVersion "3" matches the v3 ending anhaengeNamespace. qXMLRootElementName equals datenart
// and is also the first path element of the main container tree.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "VGNAnmeldungBE",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "2",
    .anwendung = "vopa",
    .version = "5.2",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "VGNAnmeldungBE",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldungbe/v2",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// The 33 paths and the end marker fill kContainerAnzahl + 1 elements, and the header passes the
// same 33 to LM_DATASET_TABLES, so the count has to change with the rows. A surplus row does not
// compile, while a missing one leaves a default element behind the marker. Parents stand before
// their children, and /Anhaenge starts a second tree beside the main one. The Berechnung rows
// carry 1, in line with the index lists of the computation rules.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/VGNAnmeldungBE", 1),
    container("/VGNAnmeldungBE/StNr", 1),
    container("/VGNAnmeldungBE/Anmeldezeitraum", 1),
    container("/VGNAnmeldungBE/PersAngaben", 1),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift", 1),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers", 1),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse", 1),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt", 1),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel", 2),
    container("/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Email", 1),
    container("/VGNAnmeldungBE/FeststellungBMG_G", 1),
    container("/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G", 100),
    container("/VGNAnmeldungBE/Summe_BMG_G", 1),
    container("/VGNAnmeldungBE/Bestandsentwicklung_G", 1),
    container("/VGNAnmeldungBE/Feststellung_BMG_U_W", 1),
    container("/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W", 100),
    container("/VGNAnmeldungBE/Summe_BMG_U_W", 1),
    container("/VGNAnmeldungBE/Bestandsentwicklung_U_W", 1),
    container("/VGNAnmeldungBE/Berechnung", 1),
    container("/VGNAnmeldungBE/Berechnung/GeraetekategorieG", 1),
    container("/VGNAnmeldungBE/Berechnung/GeraetekategorieU", 1),
    container("/VGNAnmeldungBE/Berechnung/GeraetekategorieW", 1),
    container("/VGNAnmeldungBE/Berechnung/Sum", 1),
    container("/VGNAnmeldungBE/Mitwirkung", 1),
    container("/VGNAnmeldungBE/Mitwirkung/Allg_Angaben", 1),
    container("/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse", 1),
    container("/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt", 1),
    container("/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel", 2),
    container("/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Email", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_vgnanmeldungbe_2
