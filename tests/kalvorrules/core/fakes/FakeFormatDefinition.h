#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0::fakes {

// A format whose check answers a preset result and records the values it was asked about.
class FakeFormatDefinition final : public IFormatDefinition {
 public:
  explicit FakeFormatDefinition(std::int32_t typeCode = 1, std::int32_t checkResult = 0)
      : typeCode_(typeCode), checkResult_(checkResult) {}

  std::int32_t check(FormatCheckArgs& args, const IMetaDataValidierung*) const override {
    checked_.push_back(args.value);
    if (checkResult_ != 0 && !findingKey.empty() && !args.suppressReport) {
      args.sink->addFehler("formalePruefung", findingKey, *args.identifier, "Befund");
    }
    return checkResult_;
  }
  const boost::any& getWert(const std::string& key) const override {
    auto it = werte.find(key);
    return it == werte.end() ? emptyWert() : it->second;
  }
  std::string getLeerwert(const IMetaDataValidierung*,
                          const DarstellungsInformation*) const override {
    return "";
  }
  std::int32_t getTypeCode() const override { return typeCode_; }
  std::int32_t compare(const std::string& a, const std::string& b) const override {
    return a < b ? -1 : (b < a ? 1 : 0);
  }

  const std::vector<std::string>& checkedValues() const { return checked_; }

  // When set, a failing check files a finding with this key, as the real formats do.
  std::string findingKey;
  // Parameters by key, e.g. "SValue" as std::string.
  std::map<std::string, boost::any> werte;

 private:
  std::int32_t typeCode_;
  std::int32_t checkResult_;
  mutable std::vector<std::string> checked_;
};

}  // namespace kalvorrules_54_0::fakes
