#include "host/sim/Finanzaemter.h"

#include <algorithm>
#include <array>

namespace vopa::hostsim {

namespace {

// Only the offices the ten datasets can address; a full directory is the real host's.
constexpr std::array<FinanzamtEintrag, 7> kFinanzaemter{{
    {"1123", "Wedding", ""},
    {"1133", "Marzahn-Hellersdorf", ""},
    {"1197", "Berlin - Testsystem", ""},
    {"2210", "Hamburg für Verkehrsteuern", "und Grundbesitz"},
    {"2293", "Testfinanzamt Hamburg", ""},
    {"2460", "Bremen", ""},
    {"2497", "Bremen - Schulungssystem", ""},
}};

}  // namespace

const FinanzamtEintrag* findFinanzamt(std::string_view nummer) {
  const auto it = std::find_if(kFinanzaemter.begin(), kFinanzaemter.end(),
                               [&](const FinanzamtEintrag& e) { return e.nummer == nummer; });
  return it == kFinanzaemter.end() ? nullptr : &*it;
}

}  // namespace vopa::hostsim
