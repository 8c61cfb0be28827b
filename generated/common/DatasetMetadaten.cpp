#include "generated/common/DatasetMetadaten.h"

#include "kalvorrules/meta/ZeichenBereich.h"

namespace vopa::generated {

DatasetMetadaten::DatasetMetadaten(const DatasetTabellen& tabellen)
    : model_(&tabellen.datenart, tabellen.feldTabellen, tabellen.container, nullptr) {
  // The facade keeps the range, so it must be the static table itself.
  const auto& bereiche = kalvorrules_54_0::kErlaubteZeichenbereiche;
  model_.getMetaDataValidierung()->setErlaubteZeichen(bereiche.data(),
                                                      bereiche.data() + bereiche.size());
}

}  // namespace vopa::generated
