#include "kalvorrules/qxml/QXMLUnusableValues.h"

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaNameRecord.h"

namespace kalvorrules_54_0 {

bool isUsableValue(const IMetaDataValidierung& fields, const std::string& path,
                   const std::vector<int>& indices, QXMLUnusableValues::Remembered& remembered) {
  if (remembered.path != path) {
    remembered.path.assign(path);
    remembered.record = fields.findNameRecord(path);
    remembered.limits = nullptr;
    const MetaNameRecord* record = remembered.record;
    if (record != nullptr && record->feldDefiniert) {
      // The bounds the formal check applies: those of the field's unique name.
      const MetaNameRecord* unique = record->ofUniqueName;
      remembered.limits =
          unique != nullptr && unique->maxIndices != nullptr
              ? unique->maxIndices
              : &fields.getMaxIndices(record->hasUniqueName ? record->uniqueName
                                                            : fields.getUniqueName(path));
    }
  }
  if (remembered.limits == nullptr) return false;
  const std::vector<vopa::Long>& limits = *remembered.limits;
  for (std::size_t k = 0; k < indices.size() && k < limits.size(); ++k) {
    if (indices[k] > limits[k]) return false;
  }
  return true;
}

}  // namespace kalvorrules_54_0
