#pragma once

#include <boost/any.hpp>
#include <map>
#include <string>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2::testing {

// A validator that finds nothing, counts the blocks it is asked to check and answers the
// metadata it was given.
class FakeValidator final : public kalvorrules_54_0::IXRValidator {
 public:
  explicit FakeValidator(const kalvorrules_54_0::IMetaDatenartVZApp* meta) : meta_(meta) {}

  void checkAll(kalvorrules_54_0::IDaten*,
                const std::map<std::string, kalvorrules_54_0::IApplikationsBed*>&,
                kalvorrules_54_0::IErgebnis*, const kalvorrules_54_0::ValidationParameters&,
                kalvorrules_54_0::ILogger*) override {
    ++checkedBlocks_;
  }
  const kalvorrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return meta_; }
  boost::any getProperty(const std::string&) const override { return {}; }

  int checkedBlocks() const { return checkedBlocks_; }

 private:
  const kalvorrules_54_0::IMetaDatenartVZApp* meta_;
  int checkedBlocks_ = 0;
};

}  // namespace vopa::ixu2::testing
