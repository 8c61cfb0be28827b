// Prints this process's keyed hash of a fixed text, for the tests that two processes hash apart.
// With an argument n, the key is drawn as if the first n sources of the process failed.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "util/KeyedHash.h"

namespace {

vopa::util::KeyedHashKey failing() { throw std::runtime_error("no source"); }

}  // namespace

int main(int argc, char** argv) {
  const char* text = "/Nutzdaten/Feld";
  if (argc < 2) {
    std::printf("%zx\n", vopa::util::KeyedHash()(text));
    return 0;
  }
  std::array<vopa::util::HashKeySource, 3> sources = vopa::util::kHashKeySources;
  for (int i = 0; i < std::atoi(argv[1]) && i < static_cast<int>(sources.size()); ++i) {
    sources[i] = failing;
  }
  std::printf("%llx\n", static_cast<unsigned long long>(
                            vopa::util::sipHash13(vopa::util::drawHashKey(sources), text)));
  return 0;
}
