#include "kalvorrules/meta/EBilanzMetaRegistry.h"

namespace kalvorrules_54_0 {
namespace {

// Created when the library is loaded, destroyed at unload.
EBilanzContainerRegistry containerRegistry;
EBilanzFeldRegistry feldRegistry;

}  // namespace

EBilanzContainerRegistry& eBilanzContainerRegistry() { return containerRegistry; }
EBilanzFeldRegistry& eBilanzFeldRegistry() { return feldRegistry; }

}  // namespace kalvorrules_54_0
