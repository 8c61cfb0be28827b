#pragma once

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"

namespace vopa::e2e {

// The schemas the plug-in serves for the dataset ("KTTAnzeigeHH_3"), fetched through the host
// as its validating parser would, and a stand-in for the host's own header schema; the envelope
// of a transfer is "vopa://th11/kalvor11_<dataset>_extern.xsd".
vopa::ixu2::testing::SchemaTexts servedSchemas(const std::string& dataset);

// Each example of examples/<folder>/ is a valid transfer of the schemas served for the dataset.
void expectValidAgainstServedSchemas(const std::string& dataset, const std::string& folder,
                                     const std::vector<std::string>& examples);

}  // namespace vopa::e2e
