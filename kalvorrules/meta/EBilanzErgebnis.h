#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/base/IErgebnis.h"

namespace kalvorrules_54_0 {

class EBilanzIdentifierCache;

// Passes the rules' findings on with the occurrence in point-and-colon form. Lives for one
// validation run; wraps the sink and uses the cache without owning either.
class EBilanzErgebnis final : public IErgebnis {
 public:
  EBilanzErgebnis(IErgebnis* ergebnis, EBilanzIdentifierCache* cache)
      : ergebnis_(ergebnis), cache_(cache) {}

  void addInfo(const std::string& regelPfad, const std::string& regelSchluessel,
               const IIdentifier& identifier, const std::string& text) override;
  void addHinweis(const std::string& regelPfad, const std::string& regelSchluessel,
                  const IIdentifier& identifier, const std::string& text) override;
  void addFehler(const std::string& regelPfad, const std::string& regelSchluessel,
                 const IIdentifier& identifier, const std::string& text) override;
  std::int32_t getAnzahlFehler() const override { return ergebnis_->getAnzahlFehler(); }

 private:
  IErgebnis* ergebnis_;
  EBilanzIdentifierCache* cache_;
};

}  // namespace kalvorrules_54_0
