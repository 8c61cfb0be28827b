#pragma once

#include <cstddef>
#include <string>

#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::generated::testing {

// Reads the block fixture (a path below the source tree) with the dataset's reader, expects it to
// hold that many values, writes it back with the dataset's writer, expects the dataset part of the
// text to validate against its own schema (schemaFile below the source tree, served under uri),
// and the text to read back to the same values.
void expectSchemaOrderRoundTrip(const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                const std::string& blockFixture, std::size_t valueCount,
                                const std::string& schemaFile, const std::string& uri);

}  // namespace vopa::generated::testing
