#pragma once

#include <boost/container/flat_map.hpp>
#include <map>
#include <string>

#include "comp/vopaixu2/data/IXUIdentifier.h"

namespace vopa::ixu2 {

// The values of a block by identifier, in key order, in one sorted array: a block is filled once
// by its read, in bulk, and then walked and looked up.
using IdentifierWerte = boost::container::flat_map<IXUIdentifier, std::string, IdentifierOrder>;
// The referenzIds of a block by identifier, in key order; added one at a time while reading.
using IdentifierReferenzIds = std::map<IXUIdentifier, std::string, IdentifierOrder>;

// Walks one map of texts by identifier (IdentifierWerte or IdentifierReferenzIds) for every
// iterator interface in Bases (hasNext, next, getIdentifier, getWert). The map must outlive the
// iterator and must not change meanwhile.
template <class Werte, class... Bases>
class WerteIterator final : public Bases... {
 public:
  WerteIterator(typename Werte::const_iterator begin, typename Werte::const_iterator end)
      : current_(begin), end_(end) {}

  bool hasNext() const override { return current_ != end_; }
  void next() override { ++current_; }
  // The current key, owned by the map.
  const IXUIdentifier* getIdentifier() const override { return &current_->first; }
  std::string getWert() const override { return current_->second; }

 private:
  typename Werte::const_iterator current_;
  typename Werte::const_iterator end_;
};

}  // namespace vopa::ixu2
