#include "util/platform/xmllimits/ParserTables.h"

#include <algorithm>
#include <span>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Markup.h"

namespace vopa::xmllimits {

ChainTable::Found ChainTable::find(std::uint64_t hash, std::string_view name) const {
  std::int32_t ofValue = 0;
  for (std::uint32_t other = heads_[hash % places_]; other != kNone; other = names_[other].next) {
    const Name& walked = names_[other];
    if (walked.hash != hash) continue;
    if (walked.text == name) return Found::kHeld;
    ++ofValue;
  }
  return ofValue < kMaxNamesPerHash ? Found::kNew : Found::kBeyond;
}

bool ChainTable::add(std::uint64_t hash, std::string_view name) {
  bool allWithin = true;
  if (names_.size() >= places_ * 3 / 4) allWithin = grow();
  names_.push_back(Name{hash, name, 0, kNone});
  return link(static_cast<std::uint32_t>(names_.size() - 1)) && allWithin;
}

bool ChainTable::within(const Name& name) {
  return name.walked <=
         static_cast<std::uint64_t>(kMaxComparisonsPerCharacter) * (name.text.size() + kTagCost);
}

bool ChainTable::link(std::uint32_t index) {
  Name& name = names_[index];
  const std::size_t place = name.hash % places_;
  bool allWithin = true;
  for (std::uint32_t other = heads_[place]; other != kNone; other = names_[other].next) {
    Name& walked = names_[other];
    const auto cost =
        static_cast<std::uint64_t>(agreeing(name.text, walked.text)) + kComparisonCost;
    name.walked += cost;
    walked.walked += cost;
    allWithin = allWithin && within(walked);
  }
  name.next = heads_[place];
  heads_[place] = index;
  return allWithin && within(name);
}

void ChainTable::clear() {
  names_.clear();
  std::fill(heads_.begin(), heads_.end(), kNone);
}

// Names of distinct chains may share one of the larger table.
bool ChainTable::grow() {
  places_ = places_ * 2 + 1;
  heads_.assign(places_, kNone);
  bool allWithin = true;
  for (std::uint32_t index = 0; index < names_.size(); ++index) {
    names_[index].walked = 0;
    allWithin = link(index) && allWithin;
  }
  return allWithin;
}

namespace {

constexpr std::string_view kStackPrefixes[] = {"", "xml", "xmlns"};
constexpr std::string_view kPooledNamespaces[] = {
    "", "http://apache.org/xml/UnknownNS", "http://www.w3.org/XML/1998/namespace",
    "http://www.w3.org/2000/xmlns/", "http://www.w3.org/2001/XMLSchema-instance"};

bool among(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ParserTables::ParserTables(const Decoding& decoding, std::size_t length)
    : decoding_(decoding), elementNamesBound_(elementNamesBound(length)), length_(length) {
  for (const std::string_view prefix : kStackPrefixes) {
    stackPrefixes_.add(parserHash(prefix, decoding_), prefix);
  }
  for (const std::string_view uri : kPooledNamespaces) {
    namespaces_.add(parserHash(uri, decoding_), uri);
  }
}

void ParserTables::startText(std::size_t length) {
  generalElements_.clear();
  wellFormedElements_.clear();
  readerPrefixes_.clear();
  elementNames_ = 0;
  elementNamesBound_ = elementNamesBound(length);
  length_ = length;
  copiesNames_ = true;
}

bool ParserTables::add(std::string_view name, Kind kind, bool ofATag) {
  const std::uint64_t hash = parserHash(name, decoding_);
  ChainTable& own = kind == kElement  ? wellFormedElements_
                    : kind == kPrefix ? readerPrefixes_
                                      : namespaces_;
  const ChainTable::Found found = own.find(hash, name);
  if (found == ChainTable::Found::kHeld) return true;
  if (found == ChainTable::Found::kBeyond) {
    refused_ = Refused::kPerHash;
    return false;
  }
  if (ofATag && ++elementNames_ > elementNamesBound_) {
    refused_ = Refused::kElementNames;
    return false;
  }
  refused_ = Refused::kWalk;
  // The namespaces and the namespace stack's prefixes outlive the text in the parser's pools.
  const auto lasting = [&] { return copiesNames_ ? keep(std::string(name)) : name; };
  bool within = own.add(hash, kind == kNamespace ? lasting() : name);
  if (kind == kElement) within = generalElements_.add(hash, name) && within;
  if (kind == kPrefix && !among(name, kStackPrefixes)) {
    // The stack may hold it from a text before, which the reader's table no longer does.
    switch (stackPrefixes_.find(hash, name)) {
      case ChainTable::Found::kNew:
        within = stackPrefixes_.add(hash, lasting()) && within;
        break;
      case ChainTable::Found::kBeyond:
        refused_ = Refused::kPerHash;
        return false;
      case ChainTable::Found::kHeld:
        break;
    }
  }
  return within;
}

bool ParserTables::addUntold() {
  refused_ = Refused::kPerHash;
  return ++untoldNamespaces_ <= kMaxNamesPerHash;
}

NameTablesAtEnd ParserTables::atEnd() const {
  NameTablesAtEnd end;
  end.elementNames = wellFormedElements_.size();
  end.poolsGrew = readerPrefixes_.grew() || stackPrefixes_.grew() || namespaces_.grew() ||
                  untoldNamespaces_ > 0;
  return end;
}

std::string ParserTables::refusal() const {
  switch (refused_) {
    case Refused::kWalk:
      return chainedNamesMessage();
    case Refused::kElementNames:
      return elementNamesMessage(length_);
    case Refused::kPerHash:
      break;
  }
  return namesPerHashMessage();
}

}  // namespace vopa::xmllimits
