/*
 * Builds the display form of a 13-digit tax number by the layout the definitions give for its
 * first two digits, and fills a tax office's name lines from the directory. Outputs are assigned
 * only after the last check, so a failure, reported as 1, leaves them as they were.
 */
#include "host/sim/PrintParameters.h"

#include <algorithm>
#include <stdexcept>

#include "host/sim/Finanzaemter.h"

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

bool isDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PrintParameters::PrintParameters(const iface::IDefdaten& definitions) : definitions_(definitions) {}

PrintParameters::~PrintParameters() = default;

int PrintParameters::convertSteuernummer(const std::string& steuernummer,
                                         std::string& anzeige) const {
  // The 13-digit form: four digits of the tax office, a 0, then district, distinguishing
  // digits and check digit.
  if (steuernummer.size() != 13 || !isDigits(steuernummer) || steuernummer[4] != '0') {
    return kFailure;
  }
  iface::SteuernummerFormat format;
  try {
    // std::stoi cannot fail here, as both characters are known to be digits; the catch turns a
    // std::runtime_error from the definitions into the failure code.
    format = definitions_.getFormatierung(std::stoi(steuernummer.substr(0, 2)));
  } catch (const std::runtime_error&) {
    return kFailure;
  }
  const std::size_t finanzamt = static_cast<std::size_t>(format.digits2);
  const std::size_t bezirk = static_cast<std::size_t>(format.digits1);
  const std::size_t unterscheidung = static_cast<std::size_t>(format.digits4);
  // The tax office can take at most the four leading digits, and at least one digit must remain at
  // the end as the check digit.
  if (finanzamt > 4 || 5 + bezirk + unterscheidung >= steuernummer.size()) return kFailure;
  // With lengths 2, 3 and 4, 2243012345679 splits into 43, 123, 4567 and 9; the 0 at index 4 is
  // dropped.
  anzeige = format.prefix + steuernummer.substr(4 - finanzamt, finanzamt) + format.separator1 +
            steuernummer.substr(5, bezirk) + format.separator2 +
            steuernummer.substr(5 + bezirk, unterscheidung) + format.separator3 +
            steuernummer.substr(5 + bezirk + unterscheidung);
  return kSuccess;
}

int PrintParameters::lookupFinanzamt(const std::string& finanzamtNr, std::string& name1,
                                     std::string& name2, std::string& strasse, std::string& plz,
                                     std::string& ort, bool /*mitAdresse*/) const {
  const FinanzamtEintrag* eintrag = findFinanzamt(finanzamtNr);
  if (eintrag == nullptr) return kFailure;
  name1 = eintrag->name1;
  name2 = eintrag->name2;
  // Emptied whatever mitAdresse says, so that no earlier value of the caller passes for this
  // office's address.
  strasse.clear();
  plz.clear();
  ort.clear();
  return kSuccess;
}

int PrintParameters::convertToBescheidEWAz(const std::string& /*aktenzeichen*/,
                                           std::string& /*bescheidform*/) const {
  return kFailure;
}

}  // namespace vopa::hostsim
