#pragma once

#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "host/sim/Transfer.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

// Reading a dataset's transfers with the dataset's own reader, as the round-trip tests of every
// dataset do.
namespace vopa::generated::testing {

// Reads the transfer with the metadata's reader (a failed read fails the test); the list stays
// in the transfer.
const vopa::ixu2::IXUNutzdatenListe& readNutzdatenWith(
    const kalvorrules_54_0::IMetaDatenartVZApp& meta, vopa::hostsim::Transfer& transfer);

// The block's values in the order of its iterator, each "path,index,...=value".
std::vector<std::string> valueLines(const vopa::ixu2::IXUDaten& block);

}  // namespace vopa::generated::testing
