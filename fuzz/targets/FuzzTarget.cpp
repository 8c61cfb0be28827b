#include <xercesc/util/PlatformUtils.hpp>

#include "fuzz/entries/FuzzEntries.h"

// One libFuzzer executable per entry function; the build names the entry in LM_FUZZ_ENTRY.

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The host initialises Xerces-C once per process; the plug-in never does.
  xercesc::XMLPlatformUtils::Initialize();
  vopa::fuzz::prepareFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vopa::fuzz::LM_FUZZ_ENTRY(data, size);
  return 0;
}
