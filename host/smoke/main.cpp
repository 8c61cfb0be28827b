/*
 * Throws one VopaException, catches it by const reference, prints its code and message, and
 * returns 0.
 */
#include <iostream>

#include "util/exception/VopaException.h"

int main() {
  try {
    throw vopa::exception::VopaException(610001863, "Interner Fehler: Nutzdatenheader-Element ungueltig");
  } catch (const vopa::exception::VopaException& e) {
    std::cout << "checkLindmoor utility library: " << e.getErrorCode() << " " << e.what() << "\n";
  }
  return 0;
}
