#include "kalvorrules/base/ErgebnisFacade.h"

namespace kalvorrules_54_0 {

void ErgebnisFacade::addInfo(const std::string& regelPfad, const std::string& regelSchluessel,
                             const IIdentifier& identifier, const std::string& text) {
  add(ErgebnisEintrag::kInfo, regelPfad, regelSchluessel, identifier, text);
}

void ErgebnisFacade::addHinweis(const std::string& regelPfad, const std::string& regelSchluessel,
                                const IIdentifier& identifier, const std::string& text) {
  add(ErgebnisEintrag::kHinweis, regelPfad, regelSchluessel, identifier, text);
}

void ErgebnisFacade::addFehler(const std::string& regelPfad, const std::string& regelSchluessel,
                               const IIdentifier& identifier, const std::string& text) {
  add(ErgebnisEintrag::kFehler, regelPfad, regelSchluessel, identifier, text);
}

std::int32_t ErgebnisFacade::getAnzahl(const std::string&) const {
  return static_cast<std::int32_t>(ergebnisse_.size());
}

void ErgebnisFacade::add(std::int32_t art, const std::string& regelPfad,
                         const std::string& regelSchluessel, const IIdentifier& identifier,
                         const std::string& text) {
  ergebnisse_.emplace_back(regelSchluessel, art, regelPfad, text,
                           RtInternalIdentifier(identifier.getName(), identifier.getIndizes(),
                                                identifier.getRootIndex()));
}

}  // namespace kalvorrules_54_0
