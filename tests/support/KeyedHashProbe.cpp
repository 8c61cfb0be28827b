// Prints this process's keyed hash of a fixed text, for the test that two processes hash apart.
#include <cstdio>

#include "util/KeyedHash.h"

int main() {
  std::printf("%zx\n", vopa::util::KeyedHash()("/Nutzdaten/Feld"));
  return 0;
}
