/*
 * Answers reads on a parse's hits: counts, raw ranges, decoded values, namespaces and the results
 * below each hit. Access by path goes through indexOf to the access by index, where record() gives
 * null for an index out of range, so a missing request reads as one without hits. The records hang
 * on one shared pointer, and derived sets point into the same tree. Only takeResultSets moves
 * records out, and only as their sole owner. Raw ranges need the caller's text to stay alive.
 */
#include "util/xml/XmlResultSet.h"

#include <utility>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/xml/XmlEntities.h"

namespace vopa::util::xml {

namespace {

constexpr std::size_t kTranscoderBlockSize = 128;

// Null when Xerces has no transcoding service, as before its initialisation, or offers no
// transcoder for the encoding; the constructor turns null into kWrongEncoding.
std::shared_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding) {
  if (xercesc::XMLPlatformUtils::fgTransService == nullptr) return nullptr;
  xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
  xercesc::XMLTranscoder* transcoder =
      xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding.c_str(), result,
                                                                      kTranscoderBlockSize);
  if (result != xercesc::XMLTransService::Ok) {
    delete transcoder;
    return nullptr;
  }
  // The deleter is bound here, where the type is complete; the header only forward-declares it.
  return std::shared_ptr<xercesc::XMLTranscoder>(transcoder);
}

std::shared_ptr<const std::vector<XmlResultRecord>> share(std::vector<XmlResultRecord> records) {
  // An empty list is kept as null, for which records() substitutes a static empty vector.
  if (records.empty()) return nullptr;
  // Not const itself: takeResultSets may move the hits out of the records of their only owner.
  return std::make_shared<std::vector<XmlResultRecord>>(std::move(records));
}

template <typename Exception, typename Function>
auto namingFailures(const std::string& path, Function&& function) {
  try {
    return function();
  } catch (Exception& e) {
    // Changes the exception in flight, and the bare throw passes on that same object. For getValue
    // by path this happens twice: first with the record's name, then with the caller's path.
    e.setPath(path);
    throw;
  }
}

}  // namespace

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encoding,
                           bool encodingDeclared)
    : records_(share(std::move(records))),
      transcoder_(makeTranscoder(encoding)),
      encodingDeclared_(encodingDeclared) {
  if (!transcoder_) {
    code_ = kWrongEncoding;
    message_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
  }
}

// Leaves transcoder_ null; the getters do not use it, so records given along with an error stay
// readable.
XmlResultSet::XmlResultSet(int code, std::string message, std::vector<XmlResultRecord> records)
    : records_(share(std::move(records))), message_(std::move(message)), code_(code) {}

const XmlResultSet::Records& XmlResultSet::records() const {
  static const Records kNone;
  return records_ ? *records_ : kNone;
}

int XmlResultSet::indexOf(const std::string& path) const {
  const Records& all = records();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].name && *all[i].name == path) return static_cast<int>(i);
  }
  return -1;
}

const XmlResultRecord* XmlResultSet::record(int index) const {
  const Records& all = records();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return nullptr;
  return &all[static_cast<std::size_t>(index)];
}

std::size_t XmlResultSet::getCount(int index) const {
  const XmlResultRecord* r = record(index);
  return r ? r->hits.size() : 0;
}

std::size_t XmlResultSet::getCount(const std::string& path) const {
  return getCount(indexOf(path));
}

bool XmlResultSet::hasValue(int index) const { return getCount(index) > 0; }

bool XmlResultSet::hasValue(const std::string& path) const { return hasValue(indexOf(path)); }

bool XmlResultSet::getRawValue(int index, std::string_view& value) const {
  return getRawValue(index, 0, value);
}

bool XmlResultSet::getRawValue(const std::string& path, std::string_view& value) const {
  return getRawValue(indexOf(path), 0, value);
}

bool XmlResultSet::getRawValue(int index, std::size_t hit, std::string_view& value) const {
  const XmlResultRecord* r = record(index);
  // With two hits, 0 and 1 succeed, while 2 returns false before `value` is assigned.
  if (r == nullptr || hit >= r->hits.size()) return false;
  value = r->hits[hit].value;
  return true;
}

bool XmlResultSet::getRawValue(const std::string& path, std::size_t hit,
                               std::string_view& value) const {
  return getRawValue(indexOf(path), hit, value);
}

std::vector<std::string_view> XmlResultSet::getRawValues(int index) const {
  std::vector<std::string_view> values;
  if (const XmlResultRecord* r = record(index)) {
    values.reserve(r->hits.size());
    for (const XmlResultRecord::Hit& hit : r->hits) values.push_back(hit.value);
  }
  return values;
}

std::vector<std::string_view> XmlResultSet::getRawValues(const std::string& path) const {
  return getRawValues(indexOf(path));
}

std::string XmlResultSet::getValue(int index) const {
  const XmlResultRecord* r = record(index);
  if (r == nullptr || r->hits.empty()) return {};
  static const std::string kUnnamed;
  return namingFailures<ParseException>(r->name ? *r->name : kUnnamed, [&] {
    std::string value = decodeEntities(r->hits.front().value);
    stripXmlComments(value);
    return value;
  });
}

std::string XmlResultSet::getValue(const std::string& path) const {
  return namingFailures<ParseException>(path, [&] { return getValue(indexOf(path)); });
}

std::vector<std::string> XmlResultSet::getValues(int index) const {
  std::vector<std::string> values;
  if (const XmlResultRecord* r = record(index)) {
    values.reserve(r->hits.size());
    // A single value that fails to decode throws, and the values decoded before it are lost.
    for (const XmlResultRecord::Hit& hit : r->hits) values.push_back(decodeEntities(hit.value));
  }
  return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& path) const {
  return getValues(indexOf(path));
}

std::vector<NamespaceMap> XmlResultSet::getNamespaces(int index) const {
  const XmlResultRecord* r = record(index);
  if (r == nullptr) return {};
  std::vector<NamespaceMap> namespaces(r->namespaces);
  // The stored list ends at the last hit that declares a prefix, so it is padded with empty maps
  // to one per hit. With three hits of which only the second declares any, two maps are stored and
  // three returned.
  namespaces.resize(r->hits.size());
  return namespaces;
}

std::vector<NamespaceMap> XmlResultSet::getNamespaces(const std::string& path) const {
  return getNamespaces(indexOf(path));
}

XmlResultSet XmlResultSet::derived(const Records& records) const {
  XmlResultSet set;
  // This shared_ptr points at the inner vector but shares ownership of the whole tree, so a
  // derived set stays valid after its parent is gone. It also raises the use count, which makes
  // takeResultSets on the parent hand out derived sets.
  if (!records.empty()) set.records_ = std::shared_ptr<const Records>(records_, &records);
  set.transcoder_ = transcoder_;
  set.encodingDeclared_ = encodingDeclared_;
  return set;
}

XmlResultSet XmlResultSet::getResultSet(int index) const {
  const XmlResultRecord* r = record(index);
  // Without a slot the result carries an error code, whereas getResultSets returns an empty
  // vector.
  if (r == nullptr || r->hitSlots.empty()) return XmlResultSet(kNoResults, "No results");
  return derived(r->hitSlots.front());
}

XmlResultSet XmlResultSet::getResultSet(const std::string& path) const {
  return getResultSet(indexOf(path));
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(int index) const {
  std::vector<XmlResultSet> sets;
  if (const XmlResultRecord* r = record(index)) {
    sets.reserve(r->hitSlots.size());
    for (const auto& slot : r->hitSlots) sets.push_back(derived(slot));
  }
  return sets;
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(const std::string& path) const {
  return getResultSets(indexOf(path));
}

std::vector<XmlResultSet> XmlResultSet::takeResultSets(int index) && {
  const XmlResultRecord* r = record(index);
  // Copies of this set and sets derived from it count as owners; moving records out under them
  // would empty what they read.
  if (r == nullptr || records_.use_count() != 1) {
    std::vector<XmlResultSet> sets = getResultSets(index);
    records_.reset();
    return sets;
  }
  // No other set sees these records, and share() made them mutable.
  auto& slots = const_cast<XmlResultRecord*>(r)->hitSlots;
  std::vector<XmlResultSet> sets;
  sets.reserve(slots.size());
  for (Records& slot : slots) {
    XmlResultSet& set = sets.emplace_back();
    // Moves the slot's vector, not its records one by one; an empty slot becomes null.
    set.records_ = share(std::move(slot));
    set.transcoder_ = transcoder_;
    set.encodingDeclared_ = encodingDeclared_;
  }
  // Must follow the loop, since `slots` lives inside these records. It frees what was not moved
  // out.
  records_.reset();
  return sets;
}

}  // namespace vopa::util::xml
