#include "generated/common/DatasetMetadata.h"

#include <memory>

#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/qxml/QXMLReader.h"
#include "kalvorrules/qxml/QXMLWriter.h"

namespace vopa::generated {

DatasetMetadata::DatasetMetadata(const DatasetTables& tabellen)
    : model_(&tabellen.datenart, tabellen.feldTabellen, tabellen.container, nullptr) {
  model_.setXMLWriter(std::make_unique<kalvorrules_54_0::QXMLWriter>(&model_));
  // The root group is no path level, and the reader parses the block inside a Nutzdaten element
  // of its own; it counts the values no rule can use against the dataset's fields.
  model_.setXMLReader(std::make_unique<kalvorrules_54_0::QXMLReader>(
      tabellen.datenart.datenart, "", false, "", true, false, model_.getMetaDataValidierung()));
  // The facade keeps the range, so it must be the static table itself.
  const auto& bereiche = kalvorrules_54_0::kErlaubteZeichenbereiche;
  model_.getMetaDataValidierung()->setErlaubteZeichen(bereiche.data(),
                                                      bereiche.data() + bereiche.size());
}

}  // namespace vopa::generated
