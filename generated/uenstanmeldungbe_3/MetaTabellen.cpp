// Header record and container table of UENSTAnmeldungBE_3.

#include "generated/uenstanmeldungbe_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_uenstanmeldungbe_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Two versions must be kept apart: appVersion "3" becomes the fixed version attribute that a
// document's root element has to carry, while version "1.3" only marks the schema itself.
// dvlNamespace is both default and target namespace of the schema. The root element and the first
// container share a name, so the schema has UENSTAnmeldungBE directly inside UENSTAnmeldungBE.
// Designated initializers have to keep the order in which the struct declares its members.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "UENSTAnmeldungBE",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "1.3",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "UENSTAnmeldungBE",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/uenstanmeldungbe/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// A parent has to stand before its children, because the schema writer looks parents up among the
// containers already read and throws otherwise. The number is the maximum of occurrences: BMG with
// 50 gets maxOccurs="50", a 1 writes no maxOccurs. The 50 also stands as range(1, 50) in the
// computation rules, so both change together. The 31 entries match the first number of
// LM_DATASET_TABLES, and the end mark fills the extra element.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/UENSTAnmeldungBE", 1),
    container("/UENSTAnmeldungBE/StNr", 1),
    container("/UENSTAnmeldungBE/Anmeldezeitraum", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse",
              1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Tel",
              2),
    container(
        "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Email", 1),
    container("/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Fax",
              1),
    container("/UENSTAnmeldungBE/BMG", 50),
    container("/UENSTAnmeldungBE/Berechnung_UENST", 1),
    container("/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1", 1),
    container("/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1", 1),
    container("/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2", 1),
    container("/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2", 1),
    container("/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST", 1),
    container("/UENSTAnmeldungBE/Stat_Anzahl_UE", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Tel", 2),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Email", 1),
    container("/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Fax", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_uenstanmeldungbe_3
