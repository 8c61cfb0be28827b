#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/base/ErgebnisEintrag.h"
#include "kalvorrules/base/IErgebnis.h"

namespace kalvorrules_54_0 {

// The runtime's own result sink: collects every result in memory, in call order. Used where the
// runtime validates values for itself; one sink belongs to one run on one thread.
class ErgebnisFacade final : public IErgebnis {
 public:
  ErgebnisFacade() = default;
  ErgebnisFacade(const ErgebnisFacade&) = delete;
  ErgebnisFacade& operator=(const ErgebnisFacade&) = delete;

  void addInfo(const std::string& regelPfad, const std::string& regelSchluessel,
               const IIdentifier& identifier, const std::string& text) override;
  void addHinweis(const std::string& regelPfad, const std::string& regelSchluessel,
                  const IIdentifier& identifier, const std::string& text) override;
  void addFehler(const std::string& regelPfad, const std::string& regelSchluessel,
                 const IIdentifier& identifier, const std::string& text) override;

  // The number of all records, of any kind: the facade does not tell errors from hints here.
  std::int32_t getAnzahlFehler() const override { return getAnzahl(""); }

  // The number of records; the argument is not used.
  virtual std::int32_t getAnzahl(const std::string& unbenutzt) const;

  // A copy of the records in insertion order.
  std::vector<ErgebnisEintrag> getErgebnisse() const { return ergebnisse_; }

 private:
  void add(std::int32_t art, const std::string& regelPfad, const std::string& regelSchluessel,
           const IIdentifier& identifier, const std::string& text);

  std::vector<ErgebnisEintrag> ergebnisse_;
};

}  // namespace kalvorrules_54_0
