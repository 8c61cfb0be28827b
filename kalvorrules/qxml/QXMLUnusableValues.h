#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;

// The values the reads of one transfer keep that no rule can use: values of fields the dataset
// does not know and values beyond a field's index bounds (a field written again where it may
// stand once among them). An honest return has none beyond a few, while a sender may write them
// by the million, each costing a value and a finding. Handed from read to read by the caller.
class QXMLUnusableValues {
 public:
  // The transfer's reads keep this many, or one for every kBytesPerValue bytes of its text where
  // that is more, so that a transfer of many returns with a few each is read; the read that would
  // keep one more stops before it.
  static constexpr std::size_t kMax = 8192;
  static constexpr std::size_t kBytesPerValue = 512;
  // The positions of a read whose paths are remembered; those beyond share one place.
  static constexpr std::size_t kRemembered = 4096;

  // Whether the metadata gives a rule a use of the value at that position of a read (counted
  // from 0), of that path and those indices: the path is one of a field and no index goes beyond
  // the field's bound. The blocks of a transfer mostly list the same fields, so that a value
  // mostly finds its field's bounds at its position, by a comparison of its path with the one
  // remembered there. Inline: every value of a transfer asks it.
  bool isUsable(const IMetaDataValidierung& fields, std::size_t position, const std::string& path,
                const std::vector<int>& indices) {
    const std::size_t place = std::min(position, kRemembered);
    const std::vector<vopa::Long>* limits = nullptr;
    if (place < remembered_.size() && remembered_[place].length == path.size() &&
        std::memcmp(paths_.data() + remembered_[place].begin, path.data(), path.size()) == 0) {
      limits = remembered_[place].limits;
    } else {
      limits = remember(fields, place, path);
    }
    if (limits == nullptr) return false;
    const std::size_t count = std::min(indices.size(), limits->size());
    const int* index = indices.data();
    const vopa::Long* limit = limits->data();
    for (std::size_t k = 0; k < count; ++k) {
      if (index[k] > limit[k]) return false;
    }
    return true;
  }

  // Counts one more value no rule can use; throws UnusableValuesBeyondBound instead where that
  // would bring them beyond the bound.
  void countUnusable();

  // Sets the bound for a transfer of `textLength` bytes.
  void allowFor(std::size_t textLength) { bound = std::max(kMax, textLength / kBytesPerValue); }

  // The values counted so far, and how many the transfer may bring.
  std::size_t count = 0;
  std::size_t bound = kMax;

 private:
  struct Remembered {
    std::size_t begin = 0;
    std::size_t length = 0;
    // The bounds of the field's indices; null for a path of no field.
    const std::vector<vopa::Long>* limits = nullptr;
  };

  // Remembers the path at that place, which is the next one or one remembered, with its field's
  // bounds; answers them. A path beyond what the places may keep is looked up only.
  const std::vector<vopa::Long>* remember(const IMetaDataValidierung& fields, std::size_t place,
                                          const std::string& path);

  std::vector<Remembered> remembered_;
  // The remembered paths one after the other, and those they replaced until the next
  // compaction: a path of its own for each position would be an allocation of its own.
  std::string paths_;
  std::size_t rememberedLength_ = 0;
};

// Thrown by a read at the first value beyond QXMLUnusableValues::kMax; the read keeps nothing
// more.
class UnusableValuesBeyondBound final : public std::runtime_error {
 public:
  UnusableValuesBeyondBound()
      : std::runtime_error("more values no rule can use than the transfer may bring") {}
};

}  // namespace kalvorrules_54_0
