#pragma once

#include <array>

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "resources/EmbeddedPrintTemplates.h"
#include "resources/EmbeddedSchemas.h"

// The ten datasets of the plug-in.
namespace vopa::ixu2 {

namespace detail {
inline constexpr PropertyPair kKTTAnmeldungHH3Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "KTTAnmeldungHH"},
};
inline constexpr PropertyPair kKTTAnzeigeHH3Own[] = {
    {"verfahren", "KalvorNachricht"},
    {"datenArt", "KTTAnzeigeHH"},
};
inline constexpr PropertyPair kUENSTAnmeldungBE3Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "UENSTAnmeldungBE"},
    {"allowMultipleData", "1"},
};
inline constexpr PropertyPair kUENSTAnzeigeBE3Own[] = {
    {"verfahren", "KalvorNachricht"},
    {"datenArt", "UENSTAnzeigeBE"},
};
inline constexpr PropertyPair kVGNAnmeldungBE2Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "VGNAnmeldungBE"},
};
inline constexpr PropertyPair kVGNAnmeldungHB2Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "VGNAnmeldungHB"},
};
inline constexpr PropertyPair kVGNAnmeldungHH2Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "VGNAnmeldungHH"},
};
inline constexpr PropertyPair kVGNAnzeigeBE3Own[] = {
    {"verfahren", "KalvorNachricht"},
    {"datenArt", "VGNAnzeigeBE"},
};
inline constexpr PropertyPair kVGNAnzeigeHH3Own[] = {
    {"verfahren", "KalvorNachricht"},
    {"datenArt", "VGNAnzeigeHH"},
};
inline constexpr PropertyPair kWTBAnmeldungHB2Own[] = {
    {"verfahren", "KalvorAnmeldung"},
    {"datenArt", "WTBAnmeldungHB"},
};
}  // namespace detail

inline constexpr DatasetUnit kKTTAnmeldungHH3{
    .name = "KTTAnmeldungHH_3",
    .lowerName = "kttanmeldunghh_3",
    .datenart = "KTTAnmeldungHH",
    .generation = "3",
    .version = "3.1",
    .labelLine = "3;KTTAnmeldungHH;3.1;;;3.1;;\n",
    .ownProperties = detail::kKTTAnmeldungHH3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_kttanmeldunghh.xml",
    .resolverName = "KTTAnmeldungHH (3.1-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/kttanmeldunghh/v3",
    .schemaUris = {"vopa://th12/kalvor12_KTTAnmeldungHH_3_extern.xsd",
                   "vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd",
                   "vopa://KTTAnmeldungHH-3.xsd", "vopa://KTTAnmeldungHH-3-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_KTTAnmeldungHH_3_extern.xsd;vopa://th11/"
        "kalvor11_KTTAnmeldungHH_3_extern.xsd",
    .schemas = &resources::kttanmeldunghh_3::schemas,
    .printTemplate = &resources::kttanmeldunghh_3::printTemplate,
};

inline constexpr DatasetUnit kKTTAnzeigeHH3{
    .name = "KTTAnzeigeHH_3",
    .lowerName = "kttanzeigehh_3",
    .datenart = "KTTAnzeigeHH",
    .generation = "3",
    .version = "1.5",
    .labelLine = "3;KTTAnzeigeHH;1.5;;;1.5;;\n",
    .ownProperties = detail::kKTTAnzeigeHH3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_kttanzeigehh.xml",
    .resolverName = "KTTAnzeigeHH (1.5-43.4-1)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/kttanzeigehh/v3",
    .schemaUris = {"vopa://th12/kalvor12_KTTAnzeigeHH_3_extern.xsd",
                   "vopa://th11/kalvor11_KTTAnzeigeHH_3_extern.xsd", "vopa://KTTAnzeigeHH-3.xsd",
                   "vopa://KTTAnzeigeHH-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_KTTAnzeigeHH_3_extern.xsd;vopa://th11/"
        "kalvor11_KTTAnzeigeHH_3_extern.xsd",
    .schemas = &resources::kttanzeigehh_3::schemas,
    .printTemplate = &resources::kttanzeigehh_3::printTemplate,
};

inline constexpr DatasetUnit kUENSTAnmeldungBE3{
    .name = "UENSTAnmeldungBE_3",
    .lowerName = "uenstanmeldungbe_3",
    .datenart = "UENSTAnmeldungBE",
    .generation = "3",
    .version = "1.3",
    .labelLine = "3;UENSTAnmeldungBE;1.3;;;1.3;;\n",
    .ownProperties = detail::kUENSTAnmeldungBE3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_uenstanmeldungbe.xml",
    .resolverName = "UENSTAnmeldungBE (1.3-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/uenstanmeldungbe/v3",
    .schemaUris = {"vopa://th12/kalvor12_UENSTAnmeldungBE_3_extern.xsd",
                   "vopa://th11/kalvor11_UENSTAnmeldungBE_3_extern.xsd",
                   "vopa://UENSTAnmeldungBE-3.xsd", "vopa://UENSTAnmeldungBE-3-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_UENSTAnmeldungBE_3_extern.xsd;vopa://th11/"
        "kalvor11_UENSTAnmeldungBE_3_extern.xsd",
    .schemas = &resources::uenstanmeldungbe_3::schemas,
    .printTemplate = &resources::uenstanmeldungbe_3::printTemplate,
};

inline constexpr DatasetUnit kUENSTAnzeigeBE3{
    .name = "UENSTAnzeigeBE_3",
    .lowerName = "uenstanzeigebe_3",
    .datenart = "UENSTAnzeigeBE",
    .generation = "3",
    .version = "1.1",
    .labelLine = "3;UENSTAnzeigeBE;1.1;;;1.1;;\n",
    .ownProperties = detail::kUENSTAnzeigeBE3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_uenstanzeigebe.xml",
    .resolverName = "UENSTAnzeigeBE (1.1-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/uenstanzeigebe/v3",
    .schemaUris = {"vopa://th12/kalvor12_UENSTAnzeigeBE_3_extern.xsd",
                   "vopa://th11/kalvor11_UENSTAnzeigeBE_3_extern.xsd",
                   "vopa://UENSTAnzeigeBE-3.xsd", "vopa://UENSTAnzeigeBE-3-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_UENSTAnzeigeBE_3_extern.xsd;vopa://th11/"
        "kalvor11_UENSTAnzeigeBE_3_extern.xsd",
    .schemas = &resources::uenstanzeigebe_3::schemas,
    .printTemplate = &resources::uenstanzeigebe_3::printTemplate,
};

inline constexpr DatasetUnit kVGNAnmeldungBE2{
    .name = "VGNAnmeldungBE_2",
    .lowerName = "vgnanmeldungbe_2",
    .datenart = "VGNAnmeldungBE",
    .generation = "2",
    .version = "5.2",
    .labelLine = "2;VGNAnmeldungBE;5.2;;;5.2;;\n",
    .ownProperties = detail::kVGNAnmeldungBE2Own,
    .dataProcessingUsesDefaultProperties = true,
    .templateName = "2_vgnanmeldungbe.xml",
    .resolverName = "VGNAnmeldungBE (5.2-43.4-1)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldungbe/v2",
    .schemaUris = {"vopa://th12/kalvor12_VGNAnmeldungBE_2_extern.xsd",
                   "vopa://th11/kalvor11_VGNAnmeldungBE_2_extern.xsd",
                   "vopa://VGNAnmeldungBE-2.xsd", "vopa://VGNAnmeldungBE-2-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_VGNAnmeldungBE_2_extern.xsd;vopa://th11/"
        "kalvor11_VGNAnmeldungBE_2_extern.xsd",
    .schemas = &resources::vgnanmeldungbe_2::schemas,
    .printTemplate = &resources::vgnanmeldungbe_2::printTemplate,
};

inline constexpr DatasetUnit kVGNAnmeldungHB2{
    .name = "VGNAnmeldungHB_2",
    .lowerName = "vgnanmeldunghb_2",
    .datenart = "VGNAnmeldungHB",
    .generation = "2",
    .version = "5.0",
    .labelLine = "2;VGNAnmeldungHB;5.0;;;5.0;;\n",
    .ownProperties = detail::kVGNAnmeldungHB2Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "2_vgnanmeldunghb.xml",
    .resolverName = "VGNAnmeldungHB (5.0-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghb/v2",
    .schemaUris = {"vopa://th12/kalvor12_VGNAnmeldungHB_2_extern.xsd",
                   "vopa://th11/kalvor11_VGNAnmeldungHB_2_extern.xsd",
                   "vopa://VGNAnmeldungHB-2.xsd", "vopa://VGNAnmeldungHB-2-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_VGNAnmeldungHB_2_extern.xsd;vopa://th11/"
        "kalvor11_VGNAnmeldungHB_2_extern.xsd",
    .schemas = &resources::vgnanmeldunghb_2::schemas,
    .printTemplate = &resources::vgnanmeldunghb_2::printTemplate,
};

inline constexpr DatasetUnit kVGNAnmeldungHH2{
    .name = "VGNAnmeldungHH_2",
    .lowerName = "vgnanmeldunghh_2",
    .datenart = "VGNAnmeldungHH",
    .generation = "2",
    .version = "2.3",
    .labelLine = "2;VGNAnmeldungHH;2.3;;;2.3;;\n",
    .ownProperties = detail::kVGNAnmeldungHH2Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "2_vgnanmeldunghh.xml",
    .resolverName = "VGNAnmeldungHH (2.3-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/vgnanmeldunghh/v2",
    .schemaUris = {"vopa://th12/kalvor12_VGNAnmeldungHH_2_extern.xsd",
                   "vopa://th11/kalvor11_VGNAnmeldungHH_2_extern.xsd",
                   "vopa://VGNAnmeldungHH-2.xsd", "vopa://VGNAnmeldungHH-2-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_VGNAnmeldungHH_2_extern.xsd;vopa://th11/"
        "kalvor11_VGNAnmeldungHH_2_extern.xsd",
    .schemas = &resources::vgnanmeldunghh_2::schemas,
    .printTemplate = &resources::vgnanmeldunghh_2::printTemplate,
};

inline constexpr DatasetUnit kVGNAnzeigeBE3{
    .name = "VGNAnzeigeBE_3",
    .lowerName = "vgnanzeigebe_3",
    .datenart = "VGNAnzeigeBE",
    .generation = "3",
    .version = "1.1",
    .labelLine = "3;VGNAnzeigeBE;1.1;;;1.1;;\n",
    .ownProperties = detail::kVGNAnzeigeBE3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_vgnanzeigebe.xml",
    .resolverName = "VGNAnzeigeBE (1.1-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigebe/v3",
    .schemaUris = {"vopa://th12/kalvor12_VGNAnzeigeBE_3_extern.xsd",
                   "vopa://th11/kalvor11_VGNAnzeigeBE_3_extern.xsd", "vopa://VGNAnzeigeBE-3.xsd",
                   "vopa://VGNAnzeigeBE-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_VGNAnzeigeBE_3_extern.xsd;vopa://th11/"
        "kalvor11_VGNAnzeigeBE_3_extern.xsd",
    .schemas = &resources::vgnanzeigebe_3::schemas,
    .printTemplate = &resources::vgnanzeigebe_3::printTemplate,
};

inline constexpr DatasetUnit kVGNAnzeigeHH3{
    .name = "VGNAnzeigeHH_3",
    .lowerName = "vgnanzeigehh_3",
    .datenart = "VGNAnzeigeHH",
    .generation = "3",
    .version = "3.3",
    .labelLine = "3;VGNAnzeigeHH;3.3;;;3.3;;\n",
    .ownProperties = detail::kVGNAnzeigeHH3Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "3_vgnanzeigehh.xml",
    .resolverName = "VGNAnzeigeHH (3.3-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvornachricht/vgnanzeigehh/v3",
    .schemaUris = {"vopa://th12/kalvor12_VGNAnzeigeHH_3_extern.xsd",
                   "vopa://th11/kalvor11_VGNAnzeigeHH_3_extern.xsd", "vopa://VGNAnzeigeHH-3.xsd",
                   "vopa://VGNAnzeigeHH-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_VGNAnzeigeHH_3_extern.xsd;vopa://th11/"
        "kalvor11_VGNAnzeigeHH_3_extern.xsd",
    .schemas = &resources::vgnanzeigehh_3::schemas,
    .printTemplate = &resources::vgnanzeigehh_3::printTemplate,
};

inline constexpr DatasetUnit kWTBAnmeldungHB2{
    .name = "WTBAnmeldungHB_2",
    .lowerName = "wtbanmeldunghb_2",
    .datenart = "WTBAnmeldungHB",
    .generation = "2",
    .version = "3.0",
    .labelLine = "2;WTBAnmeldungHB;3.0;;;3.0;;\n",
    .ownProperties = detail::kWTBAnmeldungHB2Own,
    .dataProcessingUsesDefaultProperties = false,
    .templateName = "2_wtbanmeldunghb.xml",
    .resolverName = "WTBAnmeldungHB (3.0-43.4-0)",
    .dvlNamespace = "http://www.lindmoor.example/kalvor/kalvoranmeldung/wtbanmeldunghb/v2",
    .schemaUris = {"vopa://th12/kalvor12_WTBAnmeldungHB_2_extern.xsd",
                   "vopa://th11/kalvor11_WTBAnmeldungHB_2_extern.xsd",
                   "vopa://WTBAnmeldungHB-2.xsd", "vopa://WTBAnmeldungHB-2-Nutzdaten.xsd",
                   "vopa://Anhaenge-simple-3.xsd"},
    .rootSchemaList =
        "vopa://th12/kalvor12_WTBAnmeldungHB_2_extern.xsd;vopa://th11/"
        "kalvor11_WTBAnmeldungHB_2_extern.xsd",
    .schemas = &resources::wtbanmeldunghb_2::schemas,
    .printTemplate = &resources::wtbanmeldunghb_2::printTemplate,
};

// The order in which the datasets register with the host.
inline constexpr std::array<const DatasetUnit*, 10> kRegistrationOrder = {
#define DATASET(name, lower, unit, validated) &unit,
#include "resources/Datasets.def"
#undef DATASET
};

// The order of the label lines in the plug-in's label text (not the registration order).
inline constexpr std::array<const DatasetUnit*, 10> kLabelOrder = {
    &kVGNAnzeigeHH3,   &kWTBAnmeldungHB2, &kVGNAnzeigeBE3,   &kVGNAnmeldungHH2,
    &kVGNAnmeldungHB2, &kVGNAnmeldungBE2, &kUENSTAnzeigeBE3, &kUENSTAnmeldungBE3,
    &kKTTAnzeigeHH3,   &kKTTAnmeldungHH3};

}  // namespace vopa::ixu2
