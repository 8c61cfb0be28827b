#pragma once

#include <boost/any.hpp>
#include <boost/thread/once.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/MetaEntity.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class DarstellungsOptionen;
class IFormatDefinition;
class MetaDatenartVZApp;

// One field of a dataset: name, path, unique name, flags, maximal indexes, SbKz table and its
// format. Made by the dataset while it builds itself and only read afterwards; the few values
// derived on first request are each made once under their own flag, so any number of threads
// may ask at the same time.
class MetaFeld final : public IMetaFeld, public MetaFeldKeys {
 public:
  using SbKzMap = std::map<std::vector<vopa::Long>, std::pair<std::string, std::string>>;
  using CategoryValues = std::map<std::string, std::map<std::string, std::string>>;

  // The dataset and the record must outlive the field. Throws std::invalid_argument for a
  // Feldtyp code without a format, and what the format's construction throws.
  MetaFeld(const MetaDatenartVZApp* datenart, const MetaFeldDef* def,
           const std::map<std::string, std::string>& annotations);
  ~MetaFeld() override;
  MetaFeld(const MetaFeld&) = delete;
  MetaFeld& operator=(const MetaFeld&) = delete;

  // Sets "MaxIndices" and "SbKz"; once, after every container exists and the field was added to
  // its container.
  void initMaxIndices(const MetaDatenartVZApp& datenart);

  // Owned by the field, never null.
  const IFormatDefinition* getFormatDefinition() const { return format_.get(); }

  const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override;
  // Format keys come from the format; "DezimalTrenner" is the dataset's. Throws
  // SchluesselNichtDefiniertException for a key outside the 34 allowed ones.
  const boost::any& getWert(const std::string& key) const override;
  const std::string& getSbKzText(const std::vector<vopa::Long>& indizes,
                                 const std::string& wert) const override;
  // "Validierung" with [value] or [value, definitions]: true for a valid value, ValidType 0 for a
  // tax type without definitions, std::runtime_error for an invalid value. "MaxLaenge" and
  // "MinLaenge" with [DarstellungsInformation] for Datum and Ja types: the display length.
  // "Annotation" with [key]. Any other key answers getWert(key).
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override;
  const std::string& getSbKz(const std::vector<vopa::Long>& indizes,
                             const std::string& wert) const override;
  std::string convert(const std::string& wert, const DarstellungsInformation* information,
                      bool forDisplay, const IDefdatenSteuernummer* definitions) const override;

  // The message of the value's first finding in the options' display form; "" when it passes
  // (a test identification number passes too). definitions may be null.
  std::string checkWert(const std::string& wert, const DarstellungsOptionen* options,
                        const IDefdatenSteuernummer* definitions) const;
  // Options of the dataset's decimal separator, the information (null: an empty one) and the
  // year of getVZJahr. Throws UngueltigeDarstellungsInformationException for a bad separator.
  std::unique_ptr<DarstellungsOptionen> createDarstellungsOptionen(
      const DarstellungsInformation* information) const;
  // The dataset's "VZ" as a number; 2000 when it has none.
  std::int32_t getVZJahr() const;

 private:
  const std::string& feldtyp() const;
  const std::string& pfadName() const;
  // Runs the format's check on the value with throw-away companions; answers the check's result
  // and, for 1, the first finding's message.
  std::int32_t pruefe(const std::string& wert, const std::string& identifierName, int rootIndex,
                      const DarstellungsOptionen& options, const IDefdatenSteuernummer* definitions,
                      std::string* meldung) const;
  boost::any validiere(const std::vector<boost::any>& parameter) const;
  std::int32_t getDarstellungsLaenge(const DarstellungsInformation& information,
                                     const std::string& key) const;
  const std::pair<std::string, std::string>& findSbKzEintrag(const std::vector<vopa::Long>& indizes,
                                                             const std::string& wert) const;

  mutable boost::once_flag enumerationLaengenFlag_ = BOOST_ONCE_INIT;
  mutable boost::any enumerationMaxLaenge_;
  mutable boost::any enumerationMinLaenge_;
  mutable boost::once_flag enumerationFehlertextFlag_ = BOOST_ONCE_INIT;
  mutable boost::any enumerationFehlertext_;
  mutable boost::once_flag stringMinLaengeFlag_ = BOOST_ONCE_INIT;
  mutable boost::any stringMinLaenge_;
  mutable boost::once_flag stringMaxLaengeFlag_ = BOOST_ONCE_INIT;
  mutable boost::any stringMaxLaenge_;
  mutable boost::once_flag nameFlag_ = BOOST_ONCE_INIT;
  mutable boost::any name_;
  mutable boost::once_flag categoryValuesFlag_ = BOOST_ONCE_INIT;
  mutable boost::any categoryValues_;
  mutable boost::once_flag indexFeldFlag_ = BOOST_ONCE_INIT;
  mutable boost::any indexFeld_;
  const MetaDatenartVZApp* datenart_;
  std::unique_ptr<IFormatDefinition> format_;
  MetaEntity entity_;
  std::uint64_t sbKzAnzahl_;
  const SbKzDef* sbKz_;
};

}  // namespace kalvorrules_54_0
