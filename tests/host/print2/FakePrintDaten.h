#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintDatenIterator.h"
#include "host/iface/IPrintIdentifier.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IRequestFlags.h"
#include "host/print2/PrintException.h"

namespace vopa::print2::testing {

// An occurrence of a field as a block holds it.
class FakeIdentifier final : public plugin2::iface::IPrintIdentifier {
 public:
  FakeIdentifier(std::string name, std::vector<std::int32_t> indizes, std::int32_t root = -2)
      : name_(std::move(name)), indizes_(std::move(indizes)), root_(root) {}
  const std::string& getName() const override { return name_; }
  const std::vector<std::int32_t>& getIndizes() const override { return indizes_; }
  std::int32_t getRootIndex() const override { return root_; }
  const std::string& getIndexLieferung() const override { return lieferung_; }
  bool operator<(const FakeIdentifier& other) const {
    return std::tie(name_, root_, indizes_) < std::tie(other.name_, other.root_, other.indizes_);
  }

 private:
  std::string name_;
  std::vector<std::int32_t> indizes_;
  std::int32_t root_;
  std::string lieferung_;
};

// What the metadata of the fake says of a field.
struct FakeFieldMeta {
  std::string feldtyp{};
  std::string format{};
  std::int32_t nachkommastellen = -1;
  std::string sbKz{};
  std::string sbKzText{};
};

// A block of values in identifier order with a little field metadata: enough for the engine's
// data fields. Only the operations the engine uses answer something.
class FakePrintDaten final : public plugin2::iface::IPrintDaten {
 public:
  using Values = std::map<FakeIdentifier, std::string>;

  void add(FakeIdentifier id, std::string wert) { values_.emplace(std::move(id), std::move(wert)); }
  void describe(const std::string& name, FakeFieldMeta meta) { meta_[name] = std::move(meta); }
  void setReferenzId(const std::string& name, std::string referenzId) {
    referenzIds_[name] = std::move(referenzId);
  }
  // The display text of a stored value of the field; without one the value shows as stored.
  void setDisplayText(const std::string& name, const std::string& wert, std::string text) {
    displayTexts_[{name, wert}] = std::move(text);
  }
  // The path a unique name stands for (datasets not addressed by path).
  void setPfadName(const std::string& name, std::string pfad) {
    pfadNames_[name] = std::move(pfad);
  }
  void setB77DV(bool byPath) { byPath_ = byPath; }
  void setPrintParameters(plugin2::iface::IPrintParameters* parameters) {
    parameters_ = parameters;
  }
  // The tax case around the values: its request and its block; both borrowed, may be null.
  void setRequest(const plugin2::iface::IRequestFlags* request) { request_ = request; }
  void setNutzdatenblock(plugin2::iface::INutzdatenblockTh12* block) { block_ = block; }
  // The value of a uniquely named field; a name never set throws as an unknown name does.
  void setUniqueValue(const std::string& name, std::string wert) {
    uniqueValues_[name] = std::move(wert);
  }

  std::string getWert(const plugin2::iface::IPrintIdentifier& id) const override {
    const auto it = values_.find(FakeIdentifier(id.getName(), id.getIndizes(), id.getRootIndex()));
    return it == values_.end() ? "" : it->second;
  }
  std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override {
    return std::make_unique<Iterator>(values_);
  }
  std::string getPfad(const plugin2::iface::IPrintIdentifier& id) const override {
    std::string pfad = id.getName();
    for (const auto index : id.getIndizes()) pfad += "[" + std::to_string(index) + "]";
    return pfad;
  }
  std::string getSbKzText(const plugin2::iface::IPrintIdentifier& id) const override {
    return meta(id).sbKzText;
  }
  std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const override {
    return meta(id).feldtyp;
  }
  std::string getSbKz(const plugin2::iface::IPrintIdentifier& id) const override {
    return meta(id).sbKz;
  }
  std::string getOberflaechenwert(const std::string& name, const std::string& wert) const override {
    const auto it = displayTexts_.find({name, wert});
    return it == displayTexts_.end() ? wert : it->second;
  }
  std::string getSonderdruck(const plugin2::iface::IPrintIdentifier&) const override { return "N"; }
  std::string getFormat(const plugin2::iface::IPrintIdentifier& id) const override {
    return meta(id).format;
  }
  int getNachkommastellen(const plugin2::iface::IPrintIdentifier& id) const override {
    return meta(id).nachkommastellen;
  }
  std::string getReferenzId(const plugin2::iface::IPrintIdentifier& id) const override {
    const auto it = referenzIds_.find(id.getName());
    return it == referenzIds_.end() ? "" : it->second;
  }
  bool queryA() const override { return false; }
  bool queryB() const override { return false; }
  bool isB77DV() const override { return byPath_; }
  bool hasReferenzIds() const override { return !referenzIds_.empty(); }
  const plugin2::iface::IRequestFlags* getRequest() const override { return request_; }
  plugin2::iface::IPrintParameters* getPrintParameters() const override { return parameters_; }
  plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return block_; }
  bool createFieldIterator(const std::string&,
                           std::shared_ptr<plugin2::iface::IPrintDatenIterator>&) const override {
    return false;
  }
  bool hasField(const std::string&) const override { return false; }
  bool getPfadName(const std::string& name, std::string& pfad) const override {
    const auto it = pfadNames_.find(name);
    if (it == pfadNames_.end()) return false;
    pfad = it->second;
    return true;
  }
  int getBlockIndex() const override { return 0; }
  int getBlockCount() const override { return 1; }
  std::string getPdfName() const override { return ""; }
  void setSuppressSbKz(bool) override {}
  std::string getEindeutigenWert(const std::string& name) const override {
    const auto it = uniqueValues_.find(name);
    if (it == uniqueValues_.end()) {
      throw PrintException(
          "Feld \"" + name + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__,
          __LINE__);
    }
    return it->second;
  }

 private:
  class Iterator final : public plugin2::iface::IPrintDatenIterator {
   public:
    explicit Iterator(const Values& values) : at_(values.begin()), end_(values.end()) {}
    bool hasNext() const override { return at_ != end_; }
    void next() override { ++at_; }
    const plugin2::iface::IPrintIdentifier* getIdentifier() const override { return &at_->first; }
    std::string getWert() const override { return at_->second; }

   private:
    Values::const_iterator at_;
    Values::const_iterator end_;
  };

  const FakeFieldMeta& meta(const plugin2::iface::IPrintIdentifier& id) const {
    static const FakeFieldMeta none;
    const auto it = meta_.find(id.getName());
    return it == meta_.end() ? none : it->second;
  }

  Values values_;
  std::map<std::string, FakeFieldMeta> meta_;
  std::map<std::string, std::string> referenzIds_;
  std::map<std::pair<std::string, std::string>, std::string> displayTexts_;
  std::map<std::string, std::string> pfadNames_;
  bool byPath_ = true;
  std::map<std::string, std::string> uniqueValues_;
  const plugin2::iface::IRequestFlags* request_ = nullptr;
  plugin2::iface::INutzdatenblockTh12* block_ = nullptr;
  plugin2::iface::IPrintParameters* parameters_ = nullptr;
};

}  // namespace vopa::print2::testing
