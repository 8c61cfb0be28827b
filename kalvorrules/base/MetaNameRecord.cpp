#include "kalvorrules/base/MetaNameRecord.h"

#include <exception>

#include "kalvorrules/base/IMetaDataValidierung.h"

namespace kalvorrules_54_0 {

MetaNameRecord resolveMetaNameRecord(const IMetaDataValidierung& metadata,
                                     const std::string& name) {
  MetaNameRecord record;
  try {
    record.uniqueName = metadata.getUniqueName(name);
    record.hasUniqueName = true;
  } catch (const std::exception&) {
  }
  try {
    record.pfadName = &metadata.getPfadName(name);
  } catch (const std::exception&) {
  }
  try {
    record.maxIndices = &metadata.getMaxIndices(name);
  } catch (const std::exception&) {
  }
  record.formatDefinition = metadata.getFormatDefinition(name);
  record.maxUSB = metadata.getMaxUSB(name);
  record.feldDefiniert = metadata.isFeldDefiniert(name);
  record.containerDefiniert = metadata.isContainerDefiniert(name);
  record.metaFeldEindeutig = metadata.isMetaFeldEindeutig(name);
  record.indexField = metadata.isIndexField(name);
  return record;
}

}  // namespace kalvorrules_54_0
