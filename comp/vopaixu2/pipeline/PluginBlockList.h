#pragma once

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "host/iface/ITransfer.h"

namespace vopa::ixu2 {

// The transfer's block list when the plug-in's reading put it there, else null.
IXUNutzdatenListe* findPluginBlockList(plugin2::iface::ITransfer& transfer);

// As findPluginBlockList; when it gives null, also writes the level-4 line on the inconsistent
// state.
IXUNutzdatenListe* requirePluginBlockList(plugin2::iface::ITransfer& transfer);

}  // namespace vopa::ixu2
