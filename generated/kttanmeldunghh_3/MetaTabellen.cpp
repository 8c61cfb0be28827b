// Header record and container table of KTTAnmeldungHH_3.

#include "generated/kttanmeldunghh_3/MetaTabellen.h"

#include "generated/common/MetaTableBuilders.h"

namespace vopa_kttanmeldunghh_3 {

using namespace kalvorrules_54_0;
using vopa::generated::container;
using vopa::generated::kContainerTabellenEnde;

// Identity and format settings of the dataset, held as a compile-time constant, so nothing has to
// be built at startup. Designated initialisers must keep the order in which MetaDatenartDef
// declares its members, so a new setting goes into its declared place and not simply at the end.
// The dataset name stands here without the version suffix, in datenart and again in
// qXMLRootElementName. The 3 of the suffix recurs in appVersion, version and dvlNamespace, while
// the attachments carry their own 3 in anhaengeVersion and anhaengeNamespace, so the values of
// each group have to change together.
constexpr MetaDatenartDef kDatenartDef{
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = '.',
    .datenart = "KTTAnmeldungHH",
    .vz = 0,
    .bezugsjahr = 2000,
    .appVersion = "3",
    .anwendung = "vopa",
    .version = "3.1",
    .branchUrsprung = "",
    .vzBasiert = false,
    .qXMLRootGroupLevelAsRoot = false,
    .qXMLRootElementName = "KTTAnmeldungHH",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/kttanmeldunghh/v3",
    .anhaengeVersion = "3",
    .anhaengeNamespace = "http://www.lindmoor.example/kalvor/anhaenge/simple/v3",
    .b77DV = true,
    .annotations = nullptr,
};

// One row per container path with its maximum number of occurrences. The 53 rows and the end
// marker fill kContainerAnzahl + 1 = 54 elements, and 53 is also the first argument of
// LM_DATASET_TABLES: one row too many does not compile, and with one too few the marker is no
// longer the last element. Every parent stands before its children. Limits above 1 are 2 for both
// Tel rows, 100 for BehBet and 20 for Anhang. Only Anhang names a key, Dateibezeichnung, the one
// in rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq. kMaxVorkommen in the rule runner relies on the
// limit 1 of the two root rows.
constexpr MetaContainerDef kContainerTabelle[kContainerAnzahl + 1] = {
    container("/Anmeldung_der_KTT", 1),
    container("/Anmeldung_der_KTT/AnZr", 1),
    container("/Anmeldung_der_KTT/AnmPfl", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Tel", 2),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Email", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Fax", 1),
    container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr", 1),
    container("/Anmeldung_der_KTT/BehBet", 100),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson", 1),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse", 1),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation", 1),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Tel", 2),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Email", 1),
    container("/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Fax", 1),
    container("/Anmeldung_der_KTT/UeN", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_10", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus", 1),
    container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG", 1),
    container("/Anmeldung_der_KTT/StGesamt", 1),
    container("/Anmeldung_der_KTT/StGesamt/Mitwirkung", 1),
    container("/Anmeldung_der_KTT/StGesamt/Hinweis", 1),
    container("/Anhaenge", 1),
    container("/Anhaenge/Anhaenge", 1),
    container("/Anhaenge/Anhaenge/Rueckmeldung", 1),
    container("/Anhaenge/Anhaenge/Anhang", 20, "Dateibezeichnung"),
    kContainerTabellenEnde,
};

}  // namespace vopa_kttanmeldunghh_3
