#include "kalvorrules/qxml/QXMLUnusableValues.h"

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaNameRecord.h"

namespace kalvorrules_54_0 {
namespace {

// Room for the paths and places of an ordinary block, so that they take one allocation each.
constexpr std::size_t kPathsReserve = 16384;
constexpr std::size_t kPlacesReserve = 256;

}  // namespace

void QXMLUnusableValues::countUnusable() {
  if (count == kMax) throw UnusableValuesBeyondBound();
  ++count;
}

const std::vector<vopa::Long>* QXMLUnusableValues::remember(const IMetaDataValidierung& fields,
                                                            std::size_t place,
                                                            const std::string& path) {
  if (remembered_.empty()) {
    remembered_.reserve(kPlacesReserve);
    paths_.reserve(kPathsReserve);
  }
  if (place == remembered_.size()) remembered_.emplace_back();
  Remembered& entry = remembered_[place];
  rememberedLength_ -= entry.length;
  entry = Remembered();
  // The replaced paths never take more than the remembered ones and the reserve.
  if (paths_.size() + path.size() > 2 * (rememberedLength_ + path.size()) + kPathsReserve) {
    std::string kept;
    kept.reserve(2 * rememberedLength_ + kPathsReserve);
    for (Remembered& other : remembered_) {
      kept.append(paths_, other.begin, other.length);
      other.begin = kept.size() - other.length;
    }
    paths_.swap(kept);
  }
  entry.begin = paths_.size();
  entry.length = path.size();
  paths_ += path;
  rememberedLength_ += path.size();
  const MetaNameRecord* record = fields.findNameRecord(path);
  if (record == nullptr || !record->feldDefiniert) return nullptr;
  // The bounds the formal check applies: those of the field's unique name.
  const MetaNameRecord* unique = record->ofUniqueName;
  entry.limits = unique != nullptr && unique->maxIndices != nullptr
                     ? unique->maxIndices
                     : &fields.getMaxIndices(record->hasUniqueName ? record->uniqueName
                                                                   : fields.getUniqueName(path));
  return entry.limits;
}

}  // namespace kalvorrules_54_0
