#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Display layout of one federal state's tax numbers: prefix, tax-office digits (digits2),
// separator1, district digits (digits1), separator2, distinguishing digits (digits4),
// separator3, check digit. digits3 is the number of check digits.
struct SteuernummerFormat {
  std::int32_t digits1 = 0;
  std::int32_t digits2 = 0;
  std::int32_t digits3 = 0;
  std::int32_t digits4 = 0;
  std::string prefix;
  std::string separator1;
  std::string separator2;
  std::string separator3;
};

// One check-digit procedure over the first twelve digits of the 13-digit form.
struct PruefziffernVerfahren {
  std::string bezeichnung;  // "11er-Verfahren", "2er-Verfahren", ...
  std::vector<std::int32_t> faktoren;
  std::vector<std::int32_t> summanden;  // "2er-Verfahren" only
};

// A pattern that no valid tax number of the state matches as a whole.
struct Negativmuster {
  std::string muster;
};

// The host's tax-number definitions of the sixteen federal states, handed to every process
// request. A Bundesland number is the first two digits of a four-digit Bundesfinanzamtsnummer
// (22 Hamburg, 91 and 92 Bayern); a Land is the official state number 1 (SH) to 16 (TH).
// Owned by the host; shared by the calls of one request.
class VOPA_PLUGIN2_IFACE_API IDefdaten {
 public:
  virtual ~IDefdaten() = default;

  // The display layout; throws std::runtime_error for an unknown Bundesland number.
  virtual SteuernummerFormat getFormatierung(std::int32_t bundeslandNr) const = 0;
  // True when the host knows the four-digit Bundesfinanzamtsnummer.
  virtual bool isValidBufaNr(std::int32_t bufaNr) const = 0;
  // The check-digit procedure for a state, a Bundesfinanzamtsnummer (or -1) and a district;
  // throws std::runtime_error for an unknown Bundesland number.
  virtual PruefziffernVerfahren getPruefziffernverfahren(std::int32_t bundeslandNr,
                                                         std::int32_t bufaNr,
                                                         std::int32_t bezirk) const = 0;
  // The state's two-letter code ("HH"), or "" for an unknown Bundesland number.
  virtual std::string getLandeskuerzel(std::int32_t bundeslandNr) const = 0;
  // The state's negative patterns, possibly none.
  virtual std::vector<Negativmuster> getNegativmuster(std::int32_t bundeslandNr) const = 0;
  // True for one of the sixteen two-letter codes.
  virtual bool isValidLandeskuerzel(const std::string& kuerzel) const = 0;
  // The host's admission of a tax office (option 0 is the only one defined).
  virtual bool checkBufaNr(std::int32_t bufaNr, std::int32_t option) const = 0;
  // The Land of a Bundesland number, or 0 when there is none.
  virtual std::int32_t getLand(std::int32_t bundeslandNr) const = 0;
  // The two-letter code of a Land, or "" for an unknown one.
  virtual std::string getLandCode(std::int32_t land) const = 0;
};

}  // namespace vopa::plugin2::iface
