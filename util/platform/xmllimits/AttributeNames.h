#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "util/platform/xmllimits/Decoding.h"

namespace vopa::xmllimits {

// The attribute names of one start tag as the parser's duplicate checks compare them, each as
// far as two agree: the well-formedness scanner compares the qualified names of one hash value
// modulo 109; both scanners then compare the local parts, each with all others of up to 100
// attributes, beyond that with those of one place of a table of twice and one more places than
// the first such tag of the text has attributes; the general scanner also registers each name
// of a tag in a table of 7 places that grows to eight times and one more once it holds four
// names per place, and keeps its size from tag to tag (and, as a parser is reused, from text
// to text: each size it may have counts). `duplicatePlaces` holds the size of the table of the
// duplicate check, 0 before its first tag of more than 100 attributes: the parser keeps it from
// text to text.
class AttributeNames {
 public:
  AttributeNames(const Decoding& decoding, std::uint64_t& duplicatePlaces)
      : decoding_(decoding), duplicatePlaces_(duplicatePlaces) {}

  void clear() { names_.clear(); }
  void add(std::string_view name) {
    names_.push_back(name);
    most_ = std::max(most_, names_.size());
  }
  std::size_t size() const { return names_.size(); }
  // The most names one tag brought.
  std::size_t most() const { return most_; }

  // Whether every check compares at most `bound` characters of the names added since clear().
  bool within(std::uint64_t bound);

 private:
  void hashesOf(const std::vector<std::string_view>& names,
                std::vector<std::uint64_t>& hashes) const;
  std::uint64_t sharedBeginnings(const std::vector<std::string_view>& names,
                                 const std::vector<std::uint64_t>& hashes, std::uint64_t places);
  bool registered(const std::vector<std::string_view>& names,
                  const std::vector<std::uint64_t>& hashes, std::uint64_t& places,
                  std::uint64_t bound);

  Decoding decoding_;
  std::vector<std::string_view> names_;
  std::size_t most_ = 0;
  std::vector<std::string_view> localParts_;
  std::vector<std::pair<std::uint64_t, std::string_view>> placed_;
  std::vector<std::uint64_t> nameHashes_;
  std::vector<std::uint64_t> localHashes_;
  std::vector<std::uint32_t> heads_;
  std::vector<std::uint32_t> next_;
  std::uint64_t& duplicatePlaces_;
  // The sizes the registry of each kind of key has, from each size it may begin with.
  std::uint64_t registryPlaces_[2][3] = {{7, 57, 457}, {7, 57, 457}};
};

}  // namespace vopa::xmllimits
