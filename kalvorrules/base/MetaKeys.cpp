#include "kalvorrules/base/MetaKeys.h"

namespace kalvorrules_54_0 {

const char* const MetaDatenartKeys::LIST[24] = {
    "Datenart",
    "VZ",
    "AppVersion",
    "Anwendung",
    "Version",
    "BranchUrsprung",
    "Dezimaltrenner",
    "VZbasiert",
    "MetaContainer",
    "ContainerListe",
    "MetaFeld",
    "XMLReader",
    "XMLWriter",
    "IndexFields",
    "qXMLRootGroupLevelAsRoot",
    "qXMLRootElementName",
    "qXMLSchemaSpecificationVersion",
    "DVLNamespace",
    "AnhaengeVersion",
    "AnhaengeNamespace",
    "B77DV",
    "Annotation",
    "ALL_AnnotatedEntities",
    nullptr,
};

const std::string MetaDatenartKeys::KEY_Datenart{"Datenart"};
const std::string MetaDatenartKeys::KEY_VZ{"VZ"};
const std::string MetaDatenartKeys::KEY_AppVersion{"AppVersion"};
const std::string MetaDatenartKeys::KEY_Anwendung{"Anwendung"};
const std::string MetaDatenartKeys::KEY_Version{"Version"};
const std::string MetaDatenartKeys::KEY_BranchUrsprung{"BranchUrsprung"};
const std::string MetaDatenartKeys::KEY_Dezimaltrenner{"Dezimaltrenner"};
const std::string MetaDatenartKeys::KEY_VZbasiert{"VZbasiert"};
const std::string MetaDatenartKeys::KEY_MetaContainer{"MetaContainer"};
const std::string MetaDatenartKeys::KEY_ContainerListe{"ContainerListe"};
const std::string MetaDatenartKeys::KEY_MetaFeld{"MetaFeld"};
const std::string MetaDatenartKeys::KEY_XMLReader{"XMLReader"};
const std::string MetaDatenartKeys::KEY_XMLWriter{"XMLWriter"};
const std::string MetaDatenartKeys::KEY_IndexFields{"IndexFields"};
const std::string MetaDatenartKeys::KEY_qXMLRootGroupLevelAsRoot{"qXMLRootGroupLevelAsRoot"};
const std::string MetaDatenartKeys::KEY_qXMLRootElementName{"qXMLRootElementName"};
const std::string MetaDatenartKeys::KEY_qXMLSchemaSpecificationVersion{
    "qXMLSchemaSpecificationVersion"};
const std::string MetaDatenartKeys::KEY_DVLNamespace{"DVLNamespace"};
const std::string MetaDatenartKeys::KEY_AnhaengeVersion{"AnhaengeVersion"};
const std::string MetaDatenartKeys::KEY_AnhaengeNamespace{"AnhaengeNamespace"};
const std::string MetaDatenartKeys::KEY_B77DV{"B77DV"};
const std::string MetaDatenartKeys::KEY_Annotation{"Annotation"};
const std::string MetaDatenartKeys::KEY_ALL_AnnotatedEntities{"ALL_AnnotatedEntities"};
const std::string MetaDatenartKeys::KEY_MetaFeldUnique{"MetaFeldEindeutig"};

const char* const MetaFeldKeys::LIST[35] = {
    "Name",
    "PfadName",
    "MaxZeile",
    "MaxLaenge",
    "MinLaenge",
    "Feldtyp",
    "Fehlertext",
    "Nachkommastellen",
    "Format",
    "WertWahr",
    "WertFalsch",
    "EnumerationWerte",
    "DezimalTrenner",
    "FormatKennzeichen",
    "UniqueName",
    "Sonderdruck",
    "EingefuegtKennzeichen",
    "EnumerationFreitextBezeichnung",
    "VordruckZeilennummer",
    "MaxIndices",
    "EnumerationOberflaechenwerte",
    "SValue",
    "ExplicitlyMandatory",
    "EnumerationCategoryValues",
    "InterneNr",
    "Validierung",
    "TransientField",
    "SbKzRepetition1",
    "SbKz",
    "IndexFieldRequired4SbKzQuery",
    "IndexField",
    "HierarchyLevel4UsbMapping",
    "CustomErrorMessageForRequired",
    "Annotation",
    nullptr,
};

const std::string MetaFeldKeys::KEY_Name{"Name"};
const std::string MetaFeldKeys::KEY_PfadName{"PfadName"};
const std::string MetaFeldKeys::KEY_MaxZeile{"MaxZeile"};
const std::string MetaFeldKeys::KEY_MaxLaenge{"MaxLaenge"};
const std::string MetaFeldKeys::KEY_MinLaenge{"MinLaenge"};
const std::string MetaFeldKeys::KEY_Feldtyp{"Feldtyp"};
const std::string MetaFeldKeys::KEY_Fehlertext{"Fehlertext"};
const std::string MetaFeldKeys::KEY_Nachkommastellen{"Nachkommastellen"};
const std::string MetaFeldKeys::KEY_Format{"Format"};
const std::string MetaFeldKeys::KEY_WertWahr{"WertWahr"};
const std::string MetaFeldKeys::KEY_WertFalsch{"WertFalsch"};
const std::string MetaFeldKeys::KEY_EnumerationWerte{"EnumerationWerte"};
const std::string MetaFeldKeys::KEY_DezimalTrenner{"DezimalTrenner"};
const std::string MetaFeldKeys::KEY_FormatKennzeichen{"FormatKennzeichen"};
const std::string MetaFeldKeys::KEY_UniqueName{"UniqueName"};
const std::string MetaFeldKeys::KEY_Sonderdruck{"Sonderdruck"};
const std::string MetaFeldKeys::KEY_EingefuegtKennzeichen{"EingefuegtKennzeichen"};
const std::string MetaFeldKeys::KEY_EnumerationFreitextBezeichnung{
    "EnumerationFreitextBezeichnung"};
const std::string MetaFeldKeys::KEY_VordruckZeilennummer{"VordruckZeilennummer"};
const std::string MetaFeldKeys::KEY_MaxIndices{"MaxIndices"};
const std::string MetaFeldKeys::KEY_EnumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
const std::string MetaFeldKeys::KEY_SValue{"SValue"};
const std::string MetaFeldKeys::KEY_ExplicitlyMandatory{"ExplicitlyMandatory"};
const std::string MetaFeldKeys::KEY_EnumerationCategoryValues{"EnumerationCategoryValues"};
const std::string MetaFeldKeys::KEY_InterneNr{"InterneNr"};
const std::string MetaFeldKeys::KEY_Validierung{"Validierung"};
const std::string MetaFeldKeys::KEY_TransientField{"TransientField"};
const std::string MetaFeldKeys::KEY_SbKzRepetition1{"SbKzRepetition1"};
const std::string MetaFeldKeys::KEY_SbKz{"SbKz"};
const std::string MetaFeldKeys::KEY_IndexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
const std::string MetaFeldKeys::KEY_IndexField{"IndexField"};
const std::string MetaFeldKeys::KEY_HierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
const std::string MetaFeldKeys::KEY_CustomErrorMessageForRequired{"CustomErrorMessageForRequired"};
const std::string MetaFeldKeys::KEY_Annotation{"Annotation"};

const char* const MetaContainerKeys::LIST[11] = {
    "Name",   "PfadName",     "ContainerListe", "FelderListe", "MaxIndices", "MaxIndex",
    "MaxUSB", "USBIndexFeld", "IndexFields",    "Annotation",  nullptr,
};

const std::string MetaContainerKeys::KEY_Name{"Name"};
const std::string MetaContainerKeys::KEY_PfadName{"PfadName"};
const std::string MetaContainerKeys::KEY_ContainerListe{"ContainerListe"};
const std::string MetaContainerKeys::KEY_FelderListe{"FelderListe"};
const std::string MetaContainerKeys::KEY_MaxIndices{"MaxIndices"};
const std::string MetaContainerKeys::KEY_MaxIndex{"MaxIndex"};
const std::string MetaContainerKeys::KEY_MaxUSB{"MaxUSB"};
const std::string MetaContainerKeys::KEY_USBIndexFeld{"USBIndexFeld"};
const std::string MetaContainerKeys::KEY_IndexFields{"IndexFields"};
const std::string MetaContainerKeys::KEY_Annotation{"Annotation"};

}  // namespace kalvorrules_54_0
