#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;
struct MetaNameRecord;

// The values the reads of one transfer keep that no rule can use: values of fields the dataset
// does not know and values beyond a field's index bounds (a field written again where it may
// stand once among them). An honest return has none beyond a few, while a sender may write them
// by the million, each costing a value and a finding. Handed from read to read by the caller.
struct QXMLUnusableValues {
  // The transfer's reads keep this many; the read that would keep one more stops before it.
  static constexpr std::size_t kMax = 8192;

  std::size_t count = 0;

  // The path of each value of the last read, by position, with the metadata's record of it (or
  // null): the blocks of a transfer mostly list the same fields, so that a value mostly finds its
  // record at its position without a look-up. The first kRemembered positions only.
  struct Remembered {
    std::string path;
    const MetaNameRecord* record = nullptr;
    // The bounds of its indices; null for a path of no field.
    const std::vector<vopa::Long>* limits = nullptr;
  };
  static constexpr std::size_t kRemembered = 4096;
  std::vector<Remembered> remembered;
};

// Thrown by a read at the first value beyond QXMLUnusableValues::kMax; the read keeps nothing
// more.
class UnusableValuesBeyondBound final : public std::runtime_error {
 public:
  UnusableValuesBeyondBound()
      : std::runtime_error("more values no rule can use than the transfer may bring") {}
};

// Whether the metadata gives a rule a use of a value of that path and those indices: the path is
// one of a field and no index goes beyond the field's bound. remembered holds what an earlier
// call found for the path and is refilled when the path is another.
bool isUsableValue(const IMetaDataValidierung& fields, const std::string& path,
                   const std::vector<int>& indices, QXMLUnusableValues::Remembered& remembered);

}  // namespace kalvorrules_54_0
