#include "util/platform/xmllimits/AttributeNames.h"

#include <algorithm>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Markup.h"
#include "util/platform/xmllimits/ParserTables.h"

namespace vopa::xmllimits {

bool AttributeNames::within(std::uint64_t bound) {
  const std::size_t count = names_.size();
  // So few names stay within the bound whatever they are.
  if (count <= static_cast<std::size_t>(2 * kMaxComparisonsPerCharacter + 1)) return true;
  // Each name hashed once for all the tables below.
  hashesOf(names_, nameHashes_);
  if (sharedBeginnings(names_, nameHashes_, 109) > bound) return false;
  localParts_.assign(names_.begin(), names_.end());
  for (std::string_view& name : localParts_) {
    const std::size_t colon = name.find(':');
    if (colon != npos) name.remove_prefix(colon + 1);
  }
  hashesOf(localParts_, localHashes_);
  if (count > 100 && duplicatePlaces_ == 0) duplicatePlaces_ = 2 * count + 1;
  if (sharedBeginnings(localParts_, localHashes_, count > 100 ? duplicatePlaces_ : 1) > bound) {
    return false;
  }
  // The registry is keyed by the qualified name, or where namespaces are read by the local part.
  for (std::uint64_t& places : registryPlaces_[0]) {
    if (!registered(names_, nameHashes_, places, bound)) return false;
  }
  for (std::uint64_t& places : registryPlaces_[1]) {
    if (!registered(localParts_, localHashes_, places, bound)) return false;
  }
  return true;
}

void AttributeNames::hashesOf(const std::vector<std::string_view>& names,
                              std::vector<std::uint64_t>& hashes) const {
  hashes.clear();
  for (const std::string_view name : names) hashes.push_back(parserHash(name, decoding_));
}

// What comparing every two of the names of one place of a table of `places` costs, each as far
// as they agree: of the names of a place in order, two agree as far as the least of the
// neighbours between them.
std::uint64_t AttributeNames::sharedBeginnings(const std::vector<std::string_view>& names,
                                               const std::vector<std::uint64_t>& hashes,
                                               std::uint64_t places) {
  placed_.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    placed_.emplace_back(places == 1 ? 0 : hashes[i] % places, names[i]);
  }
  std::sort(placed_.begin(), placed_.end());
  // The agreements of the pairs that end at the current name, by their least neighbour.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> least;
  std::uint64_t ending = 0;
  std::uint64_t total = 0;
  for (std::size_t k = 1; k < placed_.size(); ++k) {
    if (placed_[k].first != placed_[k - 1].first) {
      least.clear();
      ending = 0;
      continue;
    }
    const auto agree =
        static_cast<std::uint64_t>(agreeing(placed_[k - 1].second, placed_[k].second));
    std::uint64_t pairs = 1;
    while (!least.empty() && least.back().first >= agree) {
      ending -= least.back().first * least.back().second;
      pairs += least.back().second;
      least.pop_back();
    }
    least.emplace_back(agree, pairs);
    ending += agree * pairs;
    total += ending;
  }
  return total;
}

// Registers the names one by one as the registry does, in a table of `places` that grows as it
// fills: whether each walk of a chain together compares at most `bound` characters. Stops at
// the bound, so that it costs no more than the bound itself.
bool AttributeNames::registered(const std::vector<std::string_view>& names,
                                const std::vector<std::uint64_t>& hashes, std::uint64_t& places,
                                std::uint64_t bound) {
  constexpr std::uint32_t kNone = 0xFFFFFFFF;
  next_.clear();
  heads_.assign(places, kNone);
  std::uint64_t compared = 0;
  for (std::uint32_t index = 0; index < names.size(); ++index) {
    if (index >= 4 * places) {
      places = places * 8 + 1;
      heads_.assign(places, kNone);
      for (std::uint32_t held = 0; held < index; ++held) {
        next_[held] = heads_[hashes[held] % places];
        heads_[hashes[held] % places] = held;
      }
    }
    const std::string_view name = names[index];
    const std::uint64_t place = hashes[index] % places;
    for (std::uint32_t other = heads_[place]; other != kNone; other = next_[other]) {
      compared += agreeing(name, names[other]) + kComparisonCost;
      if (compared > bound) return false;
    }
    next_.push_back(heads_[place]);
    heads_[place] = index;
  }
  return true;
}

}  // namespace vopa::xmllimits
