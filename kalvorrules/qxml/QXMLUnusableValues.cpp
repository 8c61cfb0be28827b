#include "kalvorrules/qxml/QXMLUnusableValues.h"

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaNameRecord.h"

namespace kalvorrules_54_0 {
namespace {

// Room for the paths and places of an ordinary block, so that they take one allocation each.
constexpr std::size_t kPathsReserve = 16384;
constexpr std::size_t kPlacesReserve = 256;
// What the places keep of paths at the most: those of ordinary blocks take a few hundred
// kilobytes, while a sender's long unknown paths would each be kept once per place.
constexpr std::size_t kRememberedBytes = std::size_t{1} << 20;

// The bounds the formal check applies to the field of the path: those of the field's unique name;
// null for a path of no field.
const std::vector<vopa::Long>* limitsOf(const IMetaDataValidierung& fields,
                                        const std::string& path) {
  const MetaNameRecord* record = fields.findNameRecord(path);
  if (record == nullptr || !record->feldDefiniert) return nullptr;
  const MetaNameRecord* unique = record->ofUniqueName;
  return unique != nullptr && unique->maxIndices != nullptr
             ? unique->maxIndices
             : &fields.getMaxIndices(record->hasUniqueName ? record->uniqueName
                                                           : fields.getUniqueName(path));
}

}  // namespace

void QXMLUnusableValues::countUnusable() {
  if (count >= bound) throw UnusableValuesBeyondBound();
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
  if (rememberedLength_ + path.size() > kRememberedBytes) {
    // Matches no path, so that the place looks its next path up again.
    entry.begin = paths_.size();
    return limitsOf(fields, path);
  }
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
  entry.limits = limitsOf(fields, path);
  return entry.limits;
}

}  // namespace kalvorrules_54_0
