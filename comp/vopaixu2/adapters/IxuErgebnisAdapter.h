#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/iface/IRequestFlags.h"
#include "host/iface/IResultList.h"
#include "host/iface/IResultRecord.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"

namespace vopa::ixu2 {

// The result sink of one block's validation: turns every error and hint of the runtime into a
// record of the host's result list with ticket, field, indexes, form line, the index values of
// the enclosing containers, rule path, rule id and message. Information is dropped; on a test
// case so are errors of the rule "testIDNummer". Nothing given is owned; all must outlive it.
class IxuErgebnisAdapter final : public kalvorrules_54_0::IErgebnis {
 public:
  // Makes the view of a block that records are read from instead of the block itself.
  using Wrap = std::function<std::unique_ptr<IXUDaten>(const IXUDaten&)>;

  // daten: the data the container index values are read from (the block or its wrapper).
  // wrap, when given, makes the view of daten that is read instead; it is made at the first
  // record, so that a block without errors or hints costs no view.
  IxuErgebnisAdapter(const plugin2::iface::IRequestFlags& requestFlags, const IXUDaten& daten,
                     const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                     plugin2::iface::IResultList& resultList, Wrap wrap = {});
  IxuErgebnisAdapter(const IxuErgebnisAdapter&) = delete;
  IxuErgebnisAdapter& operator=(const IxuErgebnisAdapter&) = delete;
  ~IxuErgebnisAdapter() override;

  void addInfo(const std::string& regelPfad, const std::string& regelId,
               const kalvorrules_54_0::IIdentifier& identifier, const std::string& text) override;
  void addHinweis(const std::string& regelPfad, const std::string& regelId,
                  const kalvorrules_54_0::IIdentifier& identifier,
                  const std::string& text) override;
  void addFehler(const std::string& regelPfad, const std::string& regelId,
                 const kalvorrules_54_0::IIdentifier& identifier, const std::string& text) override;
  std::int32_t getAnzahlFehler() const override { return anzahlFehler_; }

  // As addHinweis; the further argument is not used.
  void addHinweis(const std::string& regelPfad, const std::string& regelId,
                  const kalvorrules_54_0::IIdentifier& identifier, const std::string& ignored,
                  const std::string& text);
  // A finished record as an error, under the same test-case rule; the record stays the caller's.
  void addFehler(const plugin2::iface::IResultRecord& record);
  // As addFehler; the further argument is not used.
  void addFehler(const std::string& regelPfad, const std::string& regelId,
                 const kalvorrules_54_0::IIdentifier& identifier, const std::string& ignored,
                 const std::string& text);

  std::int32_t getAnzahlHinweise() const { return anzahlHinweise_; }

 private:
  bool isDroppedFehler(const std::string& regelId) const;
  // The data records are read from: the view once made, else daten.
  const IXUDaten& daten() const;
  // A new record of the result list, filled; the adapter hands it over and destroys it.
  std::unique_ptr<plugin2::iface::IResultRecord> createRecord(
      const std::string& regelPfad, const std::string& regelId,
      const kalvorrules_54_0::IIdentifier& identifier, const std::string& text) const;
  std::string vordruckZeilennummer(const std::string& feldPfad) const;
  plugin2::iface::NameValueList containerIndexWerte(
      const kalvorrules_54_0::IIdentifier& identifier) const;

  bool b77dv_;
  bool testfall_;
  const IXUDaten& daten_;
  Wrap wrap_;
  mutable std::unique_ptr<IXUDaten> view_;
  plugin2::iface::IResultList& resultList_;
  std::int32_t anzahlHinweise_ = 0;
  std::int32_t anzahlFehler_ = 0;
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata_;
};

}  // namespace vopa::ixu2
