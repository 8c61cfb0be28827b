#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>
#include <vector>

#include "generated/common/DatasetTables.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/meta/MetaDataValidierungIntern.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"

namespace vopa::generated {

// The metadata of a generated dataset: owns the dataset's model, built from its static tables,
// with the dataset's QXML writer and reader, and gives the model's validation facade the allowed
// characters. Each dataset's metadata class derives from it and adds its process-wide instance.
class DatasetMetadata : public kalvorrules_54_0::IMetaDatenartVZApp {
 public:
  // Builds the model; throws what the model throws for inconsistent tables, and
  // std::invalid_argument when the header's B77DV flag is false (the writer refuses such a model).
  explicit DatasetMetadata(const DatasetTables& tabellen);
  DatasetMetadata(const DatasetMetadata&) = delete;
  DatasetMetadata& operator=(const DatasetMetadata&) = delete;

  const std::set<std::string>& getSchluessel() const override { return model_.getSchluessel(); }
  const std::string& getName() const override { return model_.getName(); }
  const boost::any& getWert(const std::string& key) const override { return model_.getWert(key); }
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override {
    return model_.getWertParams(key, parameter);
  }

  const kalvorrules_54_0::MetaDatenartVZApp& model() const { return model_; }
  // The facade a validation run consults; owned by the model.
  const kalvorrules_54_0::IMetaDataValidierung* getMetaDataValidierung() const {
    return model_.getMetaDataValidierung();
  }

 private:
  kalvorrules_54_0::MetaDatenartVZApp model_;
};

}  // namespace vopa::generated
