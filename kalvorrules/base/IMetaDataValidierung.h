#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/MetaNameRecord.h"
#include "kalvorrules/base/ZeichenSequenzBaum.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

struct ZeichenBereich;
class IFormatDefinition;
class IMetaFeld;

// The metadata facade a validation run works against: by field path, unique name or container
// path it answers what is defined, how often it may occur, which characters and which format
// apply. Owned by the dataset metadata; shared read-only by all runs of the dataset.
class IMetaDataValidierung {
 public:
  using ZeichenBereiche = std::pair<const ZeichenBereich*, const ZeichenBereich*>;

  virtual ~IMetaDataValidierung() = default;

  // Stores the dataset's allowed ranges [begin, end); the array must outlive the facade.
  virtual void setErlaubteZeichen(const ZeichenBereich* begin, const ZeichenBereich* end) = 0;
  virtual void setErlaubteSequenzen(ZeichenSequenzBaum baum) = 0;
  // The allowed ranges; a pair of nulls before setErlaubteZeichen.
  virtual ZeichenBereiche getErlaubteZeichen() const = 0;
  virtual const ZeichenSequenzBaum& getErlaubteSequenzen() const = 0;
  // The names of the dataset's USB index fields; empty when it has none.
  virtual const std::vector<std::string>& getUSBIndexFelder() const = 0;
  // The reference time of the dataset: 1 January of its reference year, 00:00.
  virtual boost::posix_time::ptime getBezugszeitpunkt() const = 0;
  virtual const std::string& getAnwendung() const = 0;
  virtual const std::string& getDatenart() const = 0;
  virtual bool isVZbasiert() const = 0;
  // Throws boost::bad_any_cast when the dataset has no VZ.
  virtual const std::string& getVZ() const = 0;
  virtual const std::string& getAppVersion() const = 0;
  virtual const std::string& getVersion() const = 0;
  virtual char getDezimalTrenner() const = 0;
  // The VZ for VZ-based datasets, else 2000.
  virtual int getBasisjahr() const = 0;
  // The path of the field with that unique name, else of the container with that path; throws
  // std::invalid_argument "Container <name> in Regelmenge nicht definiert" otherwise.
  virtual const std::string& getPfadName(const std::string& name) const = 0;
  // The unique name of the field with that path or name; a container path answers itself;
  // anything else throws std::invalid_argument "Feld <name> in Regelmenge nicht definiert".
  virtual std::string getUniqueName(const std::string& name) const = 0;
  virtual bool isFeldDefiniert(const std::string& name) const = 0;
  virtual bool isContainerDefiniert(const std::string& pfad) const = 0;
  // The maximum number of occurrences per index level (1: the level does not repeat).
  virtual const std::vector<vopa::Long>& getMaxIndices(const IMetaFeld* feld) const = 0;
  // As above by unique name; an unknown name throws std::invalid_argument
  // "Feld <name> in Regelmenge nicht definiert".
  virtual const std::vector<vopa::Long>& getMaxIndices(const std::string& uniqueName) const = 0;
  // An unknown path throws std::invalid_argument "Container <pfad> in Regelmenge nicht definiert".
  virtual const std::vector<vopa::Long>& getContainerMaxIndices(const std::string& pfad) const = 0;
  // The field record's running number.
  virtual int getValidierung(const std::string& uniqueName) const = 0;
  virtual bool isMetaFeldEindeutig(const std::string& uniqueName) const = 0;
  // The dataset's "B77DV" is false.
  virtual bool isHModell() const = 0;
  // The container's index fields in the metadata's order.
  virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const = 0;
  virtual bool isIndexField(const std::string& uniqueName) const = 0;
  virtual bool hasIndexFields() const = 0;
  virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
  // The field by path or unique name; throws std::invalid_argument for an unknown one.
  virtual const IMetaFeld* getMetaFeld(const std::string& name) const = 0;
  virtual std::set<std::string> getElementNamen(const std::string& pfad) const = 0;
  virtual std::set<std::string> getContainerPfade(const std::string& pfad) const = 0;
  virtual std::set<std::string> getFeldNamen(const std::string& pfad) const = 0;
  // The USB maximum of the root container of the field or container; -2 when there is none.
  virtual int getMaxUSB(const std::string& name) const = 0;
  // The field's format definition, owned by the metadata; null when the field has none.
  virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
  virtual int getMaxZeile(const std::string& uniqueName) const = 0;
  // The message for a missing mandatory value of the field.
  virtual std::string getPflichtfeldFehlertext(const std::string& name) const = 0;
  virtual bool isLegalCharCheckDeactivated() const = 0;
  // The answers about a field path, unique name or container path in one record; null for a
  // name that is neither a field nor a container.
  virtual const MetaNameRecord* findNameRecord(const std::string& name) const = 0;
};

}  // namespace kalvorrules_54_0
