#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The annotation keys of the three entity kinds. Each kind has its own constants, so a text
// that several kinds accept exists once per kind. The entity classes derive from their
// kind's struct, which makes e.g. MetaFeld::KEY_Validierung name the field's constant.

// Keys of the dataset metadata.
struct MetaDatenartKeys {
  // The allowed keys in their fixed order, ended by a null pointer.
  static const char* const LIST[24];

  static const std::string KEY_Datenart;
  static const std::string KEY_VZ;
  static const std::string KEY_AppVersion;
  static const std::string KEY_Anwendung;
  static const std::string KEY_Version;
  static const std::string KEY_BranchUrsprung;
  static const std::string KEY_Dezimaltrenner;
  static const std::string KEY_VZbasiert;
  static const std::string KEY_MetaContainer;
  static const std::string KEY_ContainerListe;
  static const std::string KEY_MetaFeld;
  static const std::string KEY_XMLReader;
  static const std::string KEY_XMLWriter;
  static const std::string KEY_IndexFields;
  static const std::string KEY_qXMLRootGroupLevelAsRoot;
  static const std::string KEY_qXMLRootElementName;
  static const std::string KEY_qXMLSchemaSpecificationVersion;
  static const std::string KEY_DVLNamespace;
  static const std::string KEY_AnhaengeVersion;
  static const std::string KEY_AnhaengeNamespace;
  static const std::string KEY_B77DV;
  static const std::string KEY_Annotation;
  static const std::string KEY_ALL_AnnotatedEntities;
  // Answered only by getWertParams; not an allowed key.
  static const std::string KEY_MetaFeldUnique;
};

// Keys of a field.
struct MetaFeldKeys {
  // The allowed keys in their fixed order, ended by a null pointer.
  static const char* const LIST[35];

  static const std::string KEY_Name;
  static const std::string KEY_PfadName;
  static const std::string KEY_MaxZeile;
  static const std::string KEY_MaxLaenge;
  static const std::string KEY_MinLaenge;
  static const std::string KEY_Feldtyp;
  static const std::string KEY_Fehlertext;
  static const std::string KEY_Nachkommastellen;
  static const std::string KEY_Format;
  static const std::string KEY_WertWahr;
  static const std::string KEY_WertFalsch;
  static const std::string KEY_EnumerationWerte;
  static const std::string KEY_DezimalTrenner;
  static const std::string KEY_FormatKennzeichen;
  static const std::string KEY_UniqueName;
  static const std::string KEY_Sonderdruck;
  static const std::string KEY_EingefuegtKennzeichen;
  static const std::string KEY_EnumerationFreitextBezeichnung;
  static const std::string KEY_VordruckZeilennummer;
  static const std::string KEY_MaxIndices;
  static const std::string KEY_EnumerationOberflaechenwerte;
  static const std::string KEY_SValue;
  static const std::string KEY_ExplicitlyMandatory;
  static const std::string KEY_EnumerationCategoryValues;
  static const std::string KEY_InterneNr;
  static const std::string KEY_Validierung;
  static const std::string KEY_TransientField;
  static const std::string KEY_SbKzRepetition1;
  static const std::string KEY_SbKz;
  static const std::string KEY_IndexFieldRequired4SbKzQuery;
  static const std::string KEY_IndexField;
  static const std::string KEY_HierarchyLevel4UsbMapping;
  static const std::string KEY_CustomErrorMessageForRequired;
  static const std::string KEY_Annotation;
};

// Keys of a container.
struct MetaContainerKeys {
  // The allowed keys in their fixed order, ended by a null pointer.
  static const char* const LIST[11];

  static const std::string KEY_Name;
  static const std::string KEY_PfadName;
  static const std::string KEY_ContainerListe;
  static const std::string KEY_FelderListe;
  static const std::string KEY_MaxIndices;
  static const std::string KEY_MaxIndex;
  static const std::string KEY_MaxUSB;
  static const std::string KEY_USBIndexFeld;
  static const std::string KEY_IndexFields;
  static const std::string KEY_Annotation;
};

}  // namespace kalvorrules_54_0
