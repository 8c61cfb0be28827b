/*
 * Answers questions about tax numbers from a table of states that each instance holds for itself.
 * A two-digit Bundesland number is matched to a row by its leading digits, and a four-digit tax
 * office number is reduced to its first two digits for the same search. For an unknown state,
 * asking for the format or the procedure throws, while asking for its code, its number or a tax
 * office gives an empty string, 0 or false.
 */
#include "host/sim/SteuernummerDefinitionen.h"

#include <algorithm>
#include <stdexcept>

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

SteuernummerDefinitionen::SteuernummerDefinitionen()
    : SteuernummerDefinitionen(steuernummerLaender()) {}

SteuernummerDefinitionen::SteuernummerDefinitionen(std::vector<LandDefinition> laender)
    : laender_(std::move(laender)) {}

SteuernummerDefinitionen::~SteuernummerDefinitionen() = default;

const LandDefinition* SteuernummerDefinitionen::findByBundeslandNr(
    std::int32_t bundeslandNr) const {
  // Exactly two digits are admitted: without the bounds, 223 would also match a state with the
  // prefix "22".
  if (bundeslandNr < 10 || bundeslandNr > 99) return nullptr;
  const std::string text = std::to_string(bundeslandNr);
  for (const LandDefinition& land : laender_) {
    // Every text starts with an empty prefix, so a row without one is passed over. With the prefix
    // "9", any number from 90 to 99 finds that row.
    if (!land.prefix13.empty() && text.starts_with(land.prefix13)) return &land;
  }
  return nullptr;
}

const LandDefinition& SteuernummerDefinitionen::requireByBundeslandNr(
    std::int32_t bundeslandNr) const {
  const LandDefinition* land = findByBundeslandNr(bundeslandNr);
  if (land == nullptr) {
    throw std::runtime_error("Unbekannte Bundeslandnummer " + std::to_string(bundeslandNr));
  }
  return *land;
}

iface::SteuernummerFormat SteuernummerDefinitionen::getFormatierung(
    std::int32_t bundeslandNr) const {
  return requireByBundeslandNr(bundeslandNr).format;
}

bool SteuernummerDefinitionen::isValidBufaNr(std::int32_t bufaNr) const {
  // The first two digits of a tax office number are its Bundesland number: 2241 / 100 gives 22.
  const LandDefinition* land = findByBundeslandNr(bufaNr / 100);
  if (land == nullptr || bufaNr < 1000 || bufaNr > 9999) return false;
  return std::find(land->finanzaemter.begin(), land->finanzaemter.end(), bufaNr) !=
         land->finanzaemter.end();
}

iface::PruefziffernVerfahren SteuernummerDefinitionen::getPruefziffernverfahren(
    std::int32_t bundeslandNr, std::int32_t /*bufaNr*/, std::int32_t bezirk) const {
  const LandDefinition& land = requireByBundeslandNr(bundeslandNr);
  // Parsed rows have at least one procedure; this concerns tables handed to the constructor.
  if (land.verfahren.empty()) {
    throw std::runtime_error("Kein Pruefziffernverfahren fuer Bundeslandnummer " +
                             std::to_string(bundeslandNr));
  }
  constexpr std::int32_t kLetzterBezirkErsteZeile = 29;
  // With two rows, district 29 still gets the first and 30 the second; a single row serves all
  // districts.
  if (land.verfahren.size() > 1 && bezirk > kLetzterBezirkErsteZeile) return land.verfahren[1];
  return land.verfahren.front();
}

std::string SteuernummerDefinitionen::getLandeskuerzel(std::int32_t bundeslandNr) const {
  const LandDefinition* land = findByBundeslandNr(bundeslandNr);
  return land == nullptr ? std::string() : land->kuerzel;
}

std::vector<iface::Negativmuster> SteuernummerDefinitionen::getNegativmuster(
    std::int32_t /*bundeslandNr*/) const {
  return {};
}

bool SteuernummerDefinitionen::isValidLandeskuerzel(const std::string& kuerzel) const {
  return std::any_of(laender_.begin(), laender_.end(),
                     [&](const LandDefinition& land) { return land.kuerzel == kuerzel; });
}

bool SteuernummerDefinitionen::checkBufaNr(std::int32_t bufaNr, std::int32_t /*option*/) const {
  return isValidBufaNr(bufaNr);
}

std::int32_t SteuernummerDefinitionen::getLand(std::int32_t bundeslandNr) const {
  const LandDefinition* land = findByBundeslandNr(bundeslandNr);
  return land == nullptr ? 0 : land->land;
}

// Takes the official state number that getLand returns, not a Bundesland number: for Hamburg 2,
// not 22.
std::string SteuernummerDefinitionen::getLandCode(std::int32_t landNummer) const {
  for (const LandDefinition& land : laender_) {
    if (land.land == landNummer) return land.kuerzel;
  }
  return {};
}

}  // namespace vopa::hostsim
