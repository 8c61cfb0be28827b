#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/iface/IPrintDaten.h"
#include "host/print2/ObjectFactory.h"
#include "host/print2/Print2Api.h"
#include "host/print2/PrintDocument.h"
#include "host/print2/PrintTemplate.h"
#include "util/KeyedHash.h"

namespace vopa::print2 {

// The engine's version as it names itself to the print classes ("vopa.print.vopaPrintVersion").
VOPA_PRINT2_API const std::string& getEngineVersion();

// The positions of each field's occurrences in a block, as layOutBlock gathers them; keyed by the
// block's paths, so hashed with the process's key.
using FieldPositions =
    std::unordered_map<std::string, std::vector<std::size_t>, util::KeyedHash, std::equal_to<>>;

// Lays one block out along the template: sets the print mode (kPrintMode*) and the engine's
// global variables, runs the fixation, walks the block's values through the attendants in
// template order, evaluates the conditions where the layout reaches them and collects each
// field's printed value (docs/PRINT.md gives the order of the calls). The print classes come
// from factory. Throws PrintException when a print class stops the print or the template names
// a class of the wrong kind; other exceptions of the print classes pass through.
VOPA_PRINT2_API PrintDocument layOutBlock(const PrintTemplate& printTemplate,
                                          plugin2::iface::IPrintDaten& daten,
                                          const ObjectFactory& factory, std::int32_t printMode);

}  // namespace vopa::print2
