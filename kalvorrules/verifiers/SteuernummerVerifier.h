#pragma once

#include <boost/thread/mutex.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/verifiers/IFeldtypVordefiniert.h"

namespace kalvorrules_54_0 {

class IFormatierung;

// The verifier of "Steuernummer": a 13-digit federal tax number tested against the host's
// definitions of its federal state, and its conversion to and from the state's display form
// ("<digits>@<two-digit state number>"). Layouts and check-digit procedures all come from the
// host; nothing about a state is built in.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
 public:
  static const SteuernummerVerifier& getInstance();

  SteuernummerVerifier(const SteuernummerVerifier&) = delete;
  SteuernummerVerifier& operator=(const SteuernummerVerifier&) = delete;

  // 0, or 1001 to 1005. Without definitions only the federal shape is tested. Throws for a bad
  // negative pattern, a factor list whose length is not 12, a negative intermediate of the
  // "2er-Verfahren" and whatever the definitions throw.
  std::int32_t verify(const std::string& value,
                      const IDefdatenSteuernummer* definitions) const override;

  // Display form to federal form; every malformed value gives (value, catalogue text of
  // "ungueltigeSteuernummer"). Throws std::runtime_error without definitions.
  ConversionResult toIntern(const std::string& value,
                            const IDefdatenSteuernummer* definitions) const override;

  // Federal form to display form; a number that verify rejects gives (value, "Konvertiere nur
  // gültige Steuernummmern."). Throws std::runtime_error without definitions.
  ConversionResult toDisplay(const std::string& value,
                             const IDefdatenSteuernummer* definitions) const override;

  // The shared check of a 13-digit value that must match pattern as a whole; groups 1 and 2 of
  // the pattern, joined, give the Bundesfinanzamtsnummer (-1 without groups). finanzamtGueltig
  // is the caller's answer whether the tax office is known. Without definitions: 0.
  static std::int32_t checkBundeseinheitlich(const std::string& value,
                                             const IDefdatenSteuernummer* definitions,
                                             const Regex& pattern, bool finanzamtGueltig);

  // The federal form, groups 1 and 2 the two halves of the Bundesfinanzamtsnummer.
  static const Regex& getBundeseinheitlichesMuster();

  // The catalogue text of verify's answer; "" for a valid value.
  std::string getFehlermeldung(const std::string& value,
                               const IDefdatenSteuernummer* definitions) const;

  // The compiled display pattern of a layout, compiled once per distinct pattern text. Throws
  // the Regex error when the layout's texts do not form a pattern.
  const Regex& getAnzeigeMuster(const IFormatierung& formatierung) const;

 private:
  SteuernummerVerifier() = default;

  mutable boost::mutex lock_;
  mutable std::map<std::string, Regex> anzeigeMuster_;
};

}  // namespace kalvorrules_54_0
