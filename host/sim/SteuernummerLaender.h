#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/iface/IDefdaten.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The tax-number definitions of one federal state.
struct LandDefinition {
  std::string kuerzel;  // "HH"
  std::string name;
  std::int32_t land = 0;  // official state number, 1 (SH) to 16 (TH)
  std::string prefix13;   // leading digits of its 13-digit tax numbers ("22", or "9" for BY)
  vopa::plugin2::iface::SteuernummerFormat format;
  std::vector<vopa::plugin2::iface::PruefziffernVerfahren> verfahren;  // one or more rows
  std::vector<std::int32_t> finanzaemter;                              // Bundesfinanzamtsnummern
};

// The CSV text embedded at build time.
extern const char* const kSteuernummerLaenderCsv;

// Parses the table: one line per state, ';'-separated: land; name; prefix13; layout prefix;
// tax-office digits; separator 1; district digits; separator 2; remaining digits (with the check
// digit); procedure names; factors; summands; tax-office numbers. Several procedure rows are
// separated by '|'. Lines starting with '#' are skipped. Throws std::runtime_error naming the
// line for a malformed one.
LINDMOOR_HOSTSIM_API std::vector<LandDefinition> parseSteuernummerLaender(std::string_view csv);

// The sixteen states of the embedded table, parsed once.
LINDMOOR_HOSTSIM_API const std::vector<LandDefinition>& steuernummerLaender();

}  // namespace vopa::hostsim
