// Prints this process's keyed hash of a fixed text, for the tests that two processes hash apart.
// With an argument n, the key is drawn as if the first n sources of the process failed, and the
// index of the source that gave it follows.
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
  std::size_t taken = 0;
  const vopa::util::KeyedHashKey key = vopa::util::drawHashKey(sources, &taken);
  std::printf("%llx %zu\n", static_cast<unsigned long long>(vopa::util::sipHash13(key, text)),
              taken);
  return 0;
}
