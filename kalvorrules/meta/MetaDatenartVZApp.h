#pragma once

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaDatenartDef.h"
#include "kalvorrules/base/MetaFeldDef.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/MetaEntity.h"

namespace kalvorrules_54_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaFeld;
class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;

// The metadata of one dataset, built once from its static tables: the tree of containers and
// fields, the indexes over them, the header values as annotations and the validation facade.
// Only read after construction (apart from reader and writer set right after it), so shared by
// all threads without locks.
class MetaDatenartVZApp final : public IMetaDatenartVZApp, public MetaDatenartKeys {
 public:
  // feldTabellen: a null-terminated list of field tables, each ended by the record with a null
  // path; containerTabelle is ended the same way; both lists may be null. tableCache may be
  // null and is not owned. Throws std::out_of_range for a reference year outside 1400 to 9999,
  // std::invalid_argument for tables that break their invariants (a parent or root container
  // that is not defined yet, a repeated path or unique name), and whatever a format throws.
  MetaDatenartVZApp(const MetaDatenartDef* header, const MetaFeldDef* const* feldTabellen,
                    const MetaContainerDef* containerTabelle, ITableCache* tableCache);
  ~MetaDatenartVZApp() override;
  MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
  MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

  // Take over the dataset's reader and writer, shown under "XMLReader" and "XMLWriter".
  void setXMLReader(std::unique_ptr<IXMLReader> reader);
  void setXMLWriter(std::unique_ptr<IXMLWriter> writer);

  // The facade, owned by the dataset.
  MetaDataValidierungIntern* getMetaDataValidierung() { return validierung_.get(); }
  const MetaDataValidierungIntern* getMetaDataValidierung() const { return validierung_.get(); }

  // The cache given to the constructor; throws std::runtime_error when there was none.
  ITableCache* getTableCache() const;

  // The format of the field with that unique name (owned by the field); null when there is none.
  const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const;

  const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
  // E.g. "vopa_KTTAnmeldungHH_3_54.0.1".
  const std::string& getName() const override { return name_; }
  // "MetaContainer", "MetaFeld" and "MetaFeldEindeutig" need a parameter and throw
  // std::runtime_error here.
  const boost::any& getWert(const std::string& key) const override;
  // A field or container not found answers an any holding a null pointer.
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override;

  // The lookups behind KEY_MetaFeld, KEY_MetaFeldUnique and KEY_MetaContainer of getWertParams,
  // without boxing name and answer in boost::any (the formal check asks them for every value);
  // null when there is none.
  const IMetaFeld* findFeld(const std::string& name) const;
  const IMetaFeld* findFeldEindeutig(const std::string& uniqueName) const;
  const IMetaContainer* findContainer(const std::string& pfad) const;
  // Every name those lookups know: field paths, unique names and container paths.
  std::vector<std::string> definedNames() const;

 private:
  void buildContainers(const MetaContainerDef* containerTabelle);
  void buildFeld(const MetaFeldDef& def, bool hModell);
  void storeHeader(const MetaDatenartDef& header);
  // The MaxUSB of the root container that path lies under, -2 when it has none.
  int maxUSBOfRoot(const std::string& pfad) const;
  std::map<std::string, std::string> readAnnotations(const AnnotationDef* list,
                                                     const std::string& entityName);
  MetaContainer& requireContainer(const std::string& pfad) const;

  std::string name_;
  MetaEntity entity_;
  std::map<std::string, const IFormatDefinition*> formatIndex_;
  std::map<std::string, std::unique_ptr<MetaContainer>> containerIndex_;
  std::vector<MetaContainer*> roots_;
  std::map<std::string, MetaContainer*> rootIndex_;
  bool hatIndexFelder_ = false;
  std::vector<std::string> usbIndexFeldNamen_;
  std::map<std::string, std::unique_ptr<MetaFeld>> pfadIndex_;
  std::map<std::string, MetaFeld*> uniqueIndex_;
  // H model only: the unique names' paths.
  std::map<std::string, std::string> uniquePfade_;
  boost::posix_time::ptime bezugszeitpunkt_;
  std::map<std::string, int> usbMaxIndex_;
  std::map<std::string, int> maxZeileIndex_;
  ITableCache* tableCache_;
  // Annotation key → entity name ("" for the dataset, else a path) → value.
  std::map<std::string, std::map<std::string, std::string>> annotatedEntities_;
  std::unique_ptr<IXMLReader> reader_;
  std::unique_ptr<IXMLWriter> writer_;
  // Last: it refers to the indexes above.
  std::unique_ptr<MetaDataValidierungIntern> validierung_;
};

}  // namespace kalvorrules_54_0
