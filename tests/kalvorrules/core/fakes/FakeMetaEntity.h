#pragma once

#include <boost/any.hpp>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/meta/SchluesselNichtDefiniertException.h"

namespace kalvorrules_54_0::fakes {

// An in-memory annotated entity: a set of allowed keys and the values stored under them. Like the
// real entities it answers an empty any for an allowed key never set and refuses any other key.
template <class Interface>
class FakeEntity : public Interface {
 public:
  explicit FakeEntity(std::set<std::string> keys, std::string name = "FakeEntity")
      : keys_(std::move(keys)), name_(std::move(name)) {}

  FakeEntity& set(const std::string& key, boost::any value) {
    requireKey(key);
    values_[key] = std::move(value);
    return *this;
  }

  const std::set<std::string>& getSchluessel() const override { return keys_; }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string& key) const override {
    requireKey(key);
    static const boost::any empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
  }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
    return getWert(key);
  }

 private:
  void requireKey(const std::string& key) const {
    if (!keys_.count(key)) {
      throw SchluesselNichtDefiniertException(key, nullptr);
    }
  }

  std::set<std::string> keys_;
  std::string name_;
  std::map<std::string, boost::any> values_;
};

// The dataset keys the runtime reads; "TransientField" is not among them, as in real metadata.
inline std::set<std::string> datasetKeys() {
  return {"Datenart",
          "qXMLRootGroupLevelAsRoot",
          "qXMLRootElementName",
          "qXMLSchemaSpecificationVersion",
          "DVLNamespace",
          "AnhaengeVersion",
          "AnhaengeNamespace"};
}

// The field keys the runtime reads; none of the dataset keys.
inline std::set<std::string> fieldKeys() {
  return {"Name", "PfadName", "UniqueName", "MaxIndices", "TransientField"};
}

class FakeMetaDatenartVZApp final : public FakeEntity<IMetaDatenartVZApp> {
 public:
  explicit FakeMetaDatenartVZApp(std::set<std::string> keys = datasetKeys())
      : FakeEntity(std::move(keys), "FakeDatenart") {}
};

class FakeMetaFeld final : public FakeEntity<IMetaFeld> {
 public:
  explicit FakeMetaFeld(std::set<std::string> keys = fieldKeys())
      : FakeEntity(std::move(keys), "FakeFeld") {}

  const std::string& getSbKzText(const std::vector<vopa::Long>&,
                                 const std::string&) const override {
    return empty_;
  }
  const std::string& getSbKz(const std::vector<vopa::Long>&, const std::string&) const override {
    return empty_;
  }
  // Passes the value through unless a converter is set; formats are not faked here.
  std::string convert(const std::string& wert, const DarstellungsInformation*, bool,
                      const IDefdatenSteuernummer*) const override {
    return converter ? converter(wert) : wert;
  }

  std::function<std::string(const std::string&)> converter;

 private:
  std::string empty_;
};

}  // namespace kalvorrules_54_0::fakes
