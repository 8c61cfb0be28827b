#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/data/WerteIterator.h"
#include "kalvorrules/base/IRabeDaten.h"

namespace vopa::ixu2 {

// The RABE attributes of one block: rabeId, verifikationsId and a referenzId per field.
class IXURabeDaten final : public kalvorrules_54_0::IRabeDaten {
 public:
  using ReferenzIds = IdentifierReferenzIds;

  IXURabeDaten() = default;
  IXURabeDaten(const IXURabeDaten&) = default;
  IXURabeDaten& operator=(const IXURabeDaten& other);
  ~IXURabeDaten() override = default;

  // The field's referenzId or ""; throws std::invalid_argument for an identifier without index.
  std::string getWert(const kalvorrules_54_0::IIdentifier& identifier) const override;
  // Stores, replacing; throws like getWert.
  void addWert(const kalvorrules_54_0::IIdentifier& identifier,
               const std::string& referenzId) override;
  std::string getRabeId() const override { return rabeId_; }
  void setRabeId(const std::string& rabeId) override { rabeId_ = rabeId; }
  std::string getVerifikationsId() const override { return verifikationsId_; }
  void setVerifikationsId(const std::string& id) override { verifikationsId_ = id; }
  // Over the referenzIds in key order; must not outlive this object.
  std::unique_ptr<kalvorrules_54_0::IRabeDatenIterator> createIterator() const override;

  // Empties the referenzIds only.
  void clearReferenzIds() { referenzIds_.clear(); }
  std::size_t countReferenzIds() const { return referenzIds_.size(); }
  // No rabeId, no verifikationsId and no referenzId.
  bool isEmpty() const;

 private:
  std::string rabeId_;
  std::string verifikationsId_;
  ReferenzIds referenzIds_;
};

// Walks the referenzIds of one IXURabeDaten, which must not change meanwhile.
using IXURabeDatenIterator =
    WerteIterator<IdentifierReferenzIds, kalvorrules_54_0::IRabeDatenIterator>;

}  // namespace vopa::ixu2
