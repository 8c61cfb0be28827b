/*
 * Reads a transfer into its payload list with the reader that the metadata names, and flattens a
 * block of that list into text lines for comparison. The list belongs to the transfer, so the
 * returned reference must not outlive it.
 */
#include "tests/generated/common/support/NutzdatenReading.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include "comp/vopaixu2/services/ReadNutzdaten.h"
#include "host/sim/HostEnvironment.h"
#include "kalvorrules/qxml/IXMLReader.h"

namespace vopa::generated::testing {

const vopa::ixu2::IXUNutzdatenListe& readNutzdatenWith(
    const kalvorrules_54_0::IMetaDatenartVZApp& meta, vopa::hostsim::Transfer& transfer) {
  vopa::hostsim::HostEnvironment environment;
  const auto context = environment.createContext();
  const auto* reader =
      boost::any_cast<const kalvorrules_54_0::IXMLReader*>(meta.getWert("XMLReader"));
  // A function that returns a value cannot use ASSERT, so execution goes on after a failed read.
  EXPECT_EQ(vopa::ixu2::readNutzdaten(context.get(), transfer, reader, false), 0);
  return dynamic_cast<const vopa::ixu2::IXUNutzdatenListe&>(*transfer.getNutzdaten());
}

std::vector<std::string> valueLines(const vopa::ixu2::IXUDaten& block) {
  std::vector<std::string> result;
  for (auto it = block.createIterator(); it->hasNext(); it->next()) {
    std::string line = it->getIdentifier()->getName();
    // Indices follow the name from first to last: a name with indices 2 and 1 and value x gives
    // "name,2,1=x".
    for (const int index : it->getIdentifier()->getIndizes()) line += "," + std::to_string(index);
    result.push_back(line + "=" + it->getWert());
  }
  return result;
}

}  // namespace vopa::generated::testing
