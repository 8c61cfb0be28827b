#pragma once

#include <string>

#include "kalvorrules/base/ISteuerungsInformation.h"

namespace vopa::ixu2 {

// The control values of one Nutzdaten document as the Nutzdaten reader reports them.
class IxuSteuerungsInformation final : public kalvorrules_54_0::ISteuerungsInformation {
 public:
  std::string getArt() const override { return art_; }
  std::string getVersion() const override { return version_; }
  void setArt(const std::string& art) override { art_ = art; }
  void setVersion(const std::string& version) override { version_ = version; }
  std::string getAnhaengeVersion() const override { return anhaengeVersion_; }
  void setAnhaengeVersion(const std::string& version) override { anhaengeVersion_ = version; }

 private:
  std::string art_;
  std::string version_;
  std::string anhaengeVersion_;
};

}  // namespace vopa::ixu2
