#pragma once

#include <map>
#include <string>

#include "comp/vopaixu2/data/IXUIdentifier.h"

namespace vopa::ixu2 {

// The texts of a block (values, referenzIds) by identifier, in key order.
using IdentifierWerte = std::map<IXUIdentifier, std::string, IdentifierOrder>;

// Walks one IdentifierWerte map for every iterator interface in Bases (hasNext, next,
// getIdentifier, getWert). The map must outlive the iterator and must not change meanwhile.
template <class... Bases>
class WerteIterator final : public Bases... {
 public:
  WerteIterator(IdentifierWerte::const_iterator begin, IdentifierWerte::const_iterator end)
      : current_(begin), end_(end) {}

  bool hasNext() const override { return current_ != end_; }
  void next() override { ++current_; }
  // The current key, owned by the map.
  const IXUIdentifier* getIdentifier() const override { return &current_->first; }
  std::string getWert() const override { return current_->second; }

 private:
  IdentifierWerte::const_iterator current_;
  IdentifierWerte::const_iterator end_;
};

}  // namespace vopa::ixu2
