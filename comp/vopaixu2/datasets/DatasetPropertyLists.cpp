#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "comp/vopaixu2/datasets/DatasetUnits.h"

namespace vopa::ixu2 {

const PropertyList& datasetPropertyList(const DatasetUnit& unit) {
  static const std::array<PropertyList, kRegistrationOrder.size()> lists = [] {
    std::array<PropertyList, kRegistrationOrder.size()> built;
    for (std::size_t i = 0; i < kRegistrationOrder.size(); ++i) {
      built[i] = appendPropertyLists(createPropertyList(kRegistrationOrder[i]->ownProperties),
                                     getDefaultProperties());
    }
    return built;
  }();
  const auto it = std::find(kRegistrationOrder.begin(), kRegistrationOrder.end(), &unit);
  if (it == kRegistrationOrder.end()) throw std::logic_error("dataset not registered");
  return lists[static_cast<std::size_t>(it - kRegistrationOrder.begin())];
}

const PropertyList& dataProcessingPropertyList(const DatasetUnit& unit) {
  return unit.dataProcessingUsesDefaultProperties ? getDefaultProperties()
                                                  : datasetPropertyList(unit);
}

}  // namespace vopa::ixu2
