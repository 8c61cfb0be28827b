#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "comp/vopaixu2/frame/PropertyPair.h"
#include "resources/EmbeddedTables.h"

namespace vopa::ixu2 {

// Number of schemas each dataset embeds.
inline constexpr std::size_t kSchemasPerDataset = 5;

// The constant data of one dataset as the registration and the four service getters use it.
struct DatasetUnit {
  std::string_view name;       // Datenart with its generation: "KTTAnmeldungHH_3"
  std::string_view lowerName;  // the name in lower case; every getter export name ends in it
  std::string_view datenart;
  std::string_view generation;  // the validator's "AppVersion"
  std::string_view version;
  std::string_view labelLine;  // generation;Datenart;version;;;version;; and a line feed
  // The dataset's own property pairs; the list the host sees puts "isBetaVersion" before them
  // and the defaults after them.
  std::span<const PropertyPair> ownProperties;
  // Its data-processing service gets the default list instead of the dataset's list.
  bool dataProcessingUsesDefaultProperties;
  std::string_view templateName;  // the print template's file name; its version is `version`
  std::string_view resolverName;
  std::string_view dvlNamespace;  // target namespace of the dataset schema
  // URIs in the order of the embedded tables: envelope 12, envelope 11, dataset schema,
  // Nutzdaten schema, attachments schema.
  std::array<std::string_view, kSchemasPerDataset> schemaUris;
  std::string_view rootSchemaList;  // the two envelope URIs joined by ";"
  const resources::EmbeddedTables* schemas;
  // The zlib stream of the print template, its first and only file; null while the dataset has
  // none.
  const resources::EmbeddedTables* printTemplate = nullptr;
};

}  // namespace vopa::ixu2
