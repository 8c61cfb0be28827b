#include "comp/vopaixu2/data/IXUDaten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "host/iface/ILogger.h"
#include "util/KeyedHash.h"
#include "util/exception/VopaException.h"
#include "util/xml/XmlStreamWriter.h"

namespace vopa::ixu2 {

namespace {

// Info elements of a header beyond which no further Info is added.
constexpr std::size_t kMaxZusatzInfos = 10;

// What the merge compares of a value: the rank of its name and root index among the distinct
// ones, so that a name is compared once per distinct name and root and not on every comparison
// (a text may write one name a million times), then its indices; 16 bytes.
struct SortKey {
  const std::vector<int>* indices;
  std::uint32_t rank;
  std::uint32_t position;
};

int compareKeys(const SortKey& x, const SortKey& y) {
  if (x.rank != y.rank) return x.rank < y.rank ? -1 : 1;
  return IXUIdentifier::compareIndices(*x.indices, *y.indices);
}

struct NameAndRoot {
  std::string_view name;
  int root;
  bool operator==(const NameAndRoot&) const = default;
  bool operator<(const NameAndRoot& other) const {
    if (const int c = name.compare(other.name); c != 0) return c < 0;
    return root < other.root;
  }
};

// Keyed: the names are the paths a transfer writes, unknown ones too.
struct NameAndRootHash {
  util::KeyedHash name;
  std::size_t operator()(const NameAndRoot& key) const {
    return name(key.name) ^
           (static_cast<std::size_t>(static_cast<unsigned>(key.root)) * 0x9e3779b97f4a7c15ULL);
  }
};

// The order of the values by key, of equal keys by position, into order; equal[i] tells
// whether the i-th in that order has the key of the next one.
void sortByRank(const IXUDaten::Werte::sequence_type& werte, std::vector<std::size_t>& order,
                std::vector<bool>& equal) {
  std::unordered_map<NameAndRoot, std::uint32_t, NameAndRootHash> ranks;
  std::vector<SortKey> keys(werte.size());
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const IXUIdentifier& identifier = werte[i].first;
    const auto next = static_cast<std::uint32_t>(ranks.size());
    const NameAndRoot key{identifier.getName(), identifier.getRootIndex()};
    keys[i] = {&identifier.getIndizes(), ranks.emplace(key, next).first->second,
               static_cast<std::uint32_t>(i)};
  }
  // Until here a name's number is that of its first value; now it becomes its rank.
  std::vector<std::pair<NameAndRoot, std::uint32_t>> names(ranks.begin(), ranks.end());
  ranks = {};
  std::sort(names.begin(), names.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::uint32_t> rankOf(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) {
    rankOf[names[r].second] = static_cast<std::uint32_t>(r);
  }
  for (SortKey& key : keys) key.rank = rankOf[key.rank];
  // Merged run by run: the values come in document order, where a name's values mostly follow
  // each other with growing indices, so that a text holds few runs; each merge walks its runs
  // once, where a sort would jump between values whose indices lie all over the heap. A stable
  // merge of runs in document order keeps equal keys by position.
  const auto less = [](const SortKey& x, const SortKey& y) { return compareKeys(x, y) < 0; };
  std::vector<std::size_t> runs{0};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (less(keys[i], keys[i - 1])) runs.push_back(i);
  }
  runs.push_back(keys.size());
  std::vector<SortKey> merged(keys.size());
  while (runs.size() > 2) {
    std::size_t kept = 0;
    for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
      const auto at = [](std::vector<SortKey>& v, std::size_t i) {
        return v.begin() + static_cast<std::ptrdiff_t>(i);
      };
      const std::size_t end = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
      std::merge(at(keys, runs[r]), at(keys, runs[r + 1]), at(keys, runs[r + 1]), at(keys, end),
                 at(merged, runs[r]), less);
      runs[kept++] = runs[r];
    }
    runs[kept++] = keys.size();
    runs.resize(kept);
    keys.swap(merged);
  }
  order.resize(keys.size());
  equal.assign(keys.size(), false);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    order[i] = keys[i].position;
    if (i + 1 < keys.size()) equal[i] = compareKeys(keys[i], keys[i + 1]) == 0;
  }
}

}  // namespace

IXUDaten::IXUDaten(std::string pfad) : pfad_(std::move(pfad)) {}

IXUDaten::IXUDaten(const IXUDaten& other, WithoutValues)
    : pfad_(other.pfad_),
      nutzdatenTicket_(other.nutzdatenTicket_),
      ndhVersion_(other.ndhVersion_),
      nutzdatenVersion_(other.nutzdatenVersion_),
      art_(other.art_),
      empfaengerId_(other.empfaengerId_),
      empfaenger_(other.empfaenger_),
      produktName_(other.produktName_),
      produktVersion_(other.produktVersion_),
      datenLieferant_(other.datenLieferant_),
      zusatzInfos_(other.zusatzInfos_),
      anhaengeVersion_(other.anhaengeVersion_),
      zusatzDaten_(other.zusatzDaten_),
      th12Text_(other.th12Text_),
      rabeDaten_(other.rabeDaten_) {}

IXUDaten::~IXUDaten() = default;

std::string IXUDaten::getWert(const kalvorrules_54_0::IIdentifier& identifier) const {
  const auto it = werte_.find(IXUIdentifier::requireIndex(identifier));
  return it == werte_.end() ? std::string() : it->second;
}

std::string IXUDaten::getPfad(const kalvorrules_54_0::IIdentifier& identifier) const {
  return pfad_ + formatIndexPfad(identifier);
}

std::unique_ptr<kalvorrules_54_0::IDatenIterator> IXUDaten::createIterator() const {
  return std::make_unique<IXUDatenIterator>(werte_.begin(), werte_.end());
}

void IXUDaten::addWert(const kalvorrules_54_0::IIdentifier& identifier, std::string wert) {
  werte_.insert_or_assign(IXUIdentifier(identifier), std::move(wert));
}

void IXUDaten::addWerte(Werte::sequence_type werte) {
  std::vector<std::size_t> order;
  addWerte(werte, order);
}

void IXUDaten::addWerte(Werte::sequence_type& werte, std::vector<std::size_t>& order) {
  // Sorted through their positions, so that each value moves once; of equal keys the later one
  // comes last and stays. Key and position order the values strictly, so there is one sorted
  // order: an earlier one that every neighbouring pair keeps (and that names each position once,
  // which n increasing positions below n do) is it.
  const auto before = [&werte](std::size_t a, std::size_t b) {
    const IXUIdentifier& x = werte[a].first;
    const IXUIdentifier& y = werte[b].first;
    const int c = IXUIdentifier::compareParts(x.getName(), x.getRootIndex(), x.getIndizes(),
                                              y.getName(), y.getRootIndex(), y.getIndizes());
    return c != 0 ? c < 0 : a < b;
  };
  bool sorted = order.size() == werte.size();
  for (std::size_t i = 0; sorted && i < order.size(); ++i) {
    sorted = order[i] < werte.size() && (i == 0 || before(order[i - 1], order[i]));
  }
  std::vector<bool> gleichWieNaechster;
  if (!sorted) sortByRank(werte, order, gleichWieNaechster);
  if (werte_.empty() && werte.size() > kSortInPlace) {
    // A block of that many values is sorted where it was read and keeps that storage: a copy in
    // order would double the reader's peak.
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i] == i) continue;
      auto moving = std::move(werte[i]);
      std::size_t j = i;
      for (std::size_t k = order[j]; k != i; k = order[j]) {
        werte[j] = std::move(werte[k]);
        order[j] = j;
        j = k;
      }
      werte[j] = std::move(moving);
      order[j] = j;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
      const bool gleich = sorted ? i + 1 < werte.size() && werte[i].first == werte[i + 1].first
                                 : gleichWieNaechster[i];
      if (gleich) continue;
      if (kept != i) werte[kept] = std::move(werte[i]);
      ++kept;
    }
    werte.erase(werte.begin() + static_cast<std::ptrdiff_t>(kept), werte.end());
    werte_.adopt_sequence(boost::container::ordered_unique_range, std::move(werte));
    werte.clear();
    return;
  }
  Werte::sequence_type sortiert;
  sortiert.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool gleich = sorted ? i + 1 < order.size() &&
                                     werte[order[i]].first == werte[order[i + 1]].first
                               : gleichWieNaechster[i];
    if (gleich) continue;
    sortiert.push_back(std::move(werte[order[i]]));
  }
  werte.clear();
  if (werte_.empty()) {
    werte_.adopt_sequence(boost::container::ordered_unique_range, std::move(sortiert));
    return;
  }
  // One merge with the values there, instead of an insert for each that moves every later one;
  // a value under a key there replaces its value, as addWert would.
  Werte::sequence_type dort = werte_.extract_sequence();
  Werte::sequence_type zusammen;
  zusammen.reserve(dort.size() + sortiert.size());
  const IdentifierOrder less;
  auto a = dort.begin();
  auto b = sortiert.begin();
  while (a != dort.end() && b != sortiert.end()) {
    if (less(a->first, b->first)) {
      zusammen.push_back(std::move(*a++));
    } else if (less(b->first, a->first)) {
      zusammen.push_back(std::move(*b++));
    } else {
      a->second = std::move(b->second);
      zusammen.push_back(std::move(*a++));
      ++b;
    }
  }
  zusammen.insert(zusammen.end(), std::make_move_iterator(a), std::make_move_iterator(dort.end()));
  zusammen.insert(zusammen.end(), std::make_move_iterator(b),
                  std::make_move_iterator(sortiert.end()));
  werte_.adopt_sequence(boost::container::ordered_unique_range, std::move(zusammen));
}

void IXUDaten::keepNames(const std::shared_ptr<const IdentifierNames>& names) {
  if (std::find(names_.begin(), names_.end(), names) == names_.end()) names_.push_back(names);
}

std::string IXUDatenCollector::getWert(const kalvorrules_54_0::IIdentifier& identifier) const {
  flush();
  return block_.getWert(identifier);
}

std::unique_ptr<kalvorrules_54_0::IDatenIterator> IXUDatenCollector::createIterator() const {
  flush();
  return block_.createIterator();
}

void IXUDatenCollector::addWert(const kalvorrules_54_0::IIdentifier& identifier,
                                std::string wert) {
  if (!state_->names) {
    state_->werte.emplace_back(IXUIdentifier(identifier), std::move(wert));
    return;
  }
  const std::string& name = identifier.getName();
  const std::vector<int>& indices = identifier.getIndizes();
  const std::size_t position = state_->werte.size();
  std::vector<IXUIdentifier::SharedName>& lastNames = state_->lastNames;
  if (position == lastNames.size()) lastNames.push_back({nullptr, nullptr});
  IXUIdentifier::SharedName& shared = lastNames[position];
  if (shared.name == nullptr || *shared.name != name) {
    // A name written again and again is kept once, not once a value.
    const std::string* before = position > 0 ? lastNames[position - 1].name : nullptr;
    shared.name = before != nullptr && *before == name ? before
                                                       : &state_->names->names.emplace_back(name);
  }
  if (shared.indices == nullptr || *shared.indices != indices) {
    shared.indices = &state_->names->indices.emplace_back(indices);
  }
  state_->werte.emplace_back(IXUIdentifier(shared, identifier.getRootIndex()), std::move(wert));
}

void IXUDatenCollector::flush() const {
  if (state_->werte.empty()) return;
  if (state_->names) block_.keepNames(state_->names);
  block_.addWerte(state_->werte, state_->order);
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> IXUDaten::createPrintIterator() const {
  return std::make_unique<IXUDatenIterator>(werte_.begin(), werte_.end());
}

void IXUDaten::dump() const {
  if (const auto* logger = getLogger();
      logger != nullptr && !logger->isEnabled(plugin2::iface::kLogProgress)) {
    return;
  }
  writeLog(plugin2::iface::kLogProgress,
           "IXUDaten  Nutzdaten mit " + std::to_string(werte_.size()) + " Feldern.");
  for (const auto& [identifier, wert] : werte_) {
    std::ostringstream line;
    line.imbue(std::locale::classic());
    line << "IXUDaten  " << identifier.getName() << " (";
    const char* separator = "";
    for (const int index : identifier.getIndizes()) {
      line << separator << index;
      separator = ", ";
    }
    line << "), Usb: " << identifier.getRootIndex()
         << ", Index Lieferung: " << identifier.getIndexLieferung();
    writeLog(plugin2::iface::kLogProgress, line.str());
  }
}

const std::string& IXUDaten::getTh12Text() const {
  checkTh12Allowed();
  return th12Text_;
}

void IXUDaten::setTh12Text(const std::string& text) {
  checkTh12Allowed();
  th12Text_ = text;
}

void IXUDaten::checkTh12Allowed() const {
  if (ndhVersion_ == "12") {
    throw exception::VopaException(kVopaGlobalFunktionNichtUnterstuetzt,
                                   "Interner Fehler: Nutzdatenheader-Element ungueltig");
  }
}

bool IXUDaten::insertWert(const kalvorrules_54_0::IIdentifier& identifier,
                          const std::string& wert) {
  return werte_.emplace(IXUIdentifier(identifier), wert).second;
}

bool IXUDaten::hasWert(const kalvorrules_54_0::IIdentifier& identifier) const {
  return werte_.count(IXUIdentifier::requireIndex(identifier)) != 0;
}

bool IXUDaten::hasErsteEbene(const std::string& name) const {
  for (auto it = createIterator(); it->hasNext(); it->next()) {
    if (getErsteEbene(*it->getIdentifier()) == name) return true;
  }
  return false;
}

void IXUDaten::setZusatzDaten(ZusatzDaten& zusatzDaten) {
  zusatzDaten_.clear();
  zusatzDaten_.swap(zusatzDaten);
}

bool IXUDaten::operator==(const IXUDaten& other) const {
  return pfad_ == other.pfad_ && nutzdatenTicket_ == other.nutzdatenTicket_ &&
         ndhVersion_ == other.ndhVersion_ && nutzdatenVersion_ == other.nutzdatenVersion_ &&
         art_ == other.art_ && empfaengerId_ == other.empfaengerId_ &&
         empfaenger_ == other.empfaenger_ && produktName_ == other.produktName_ &&
         produktVersion_ == other.produktVersion_ && datenLieferant_ == other.datenLieferant_ &&
         th12Text_ == other.th12Text_ && werte_ == other.werte_;
}

void IXUDaten::writeNutzdatenHeader(util::xml::XmlStreamWriter& writer,
                                    const std::string& zusatzInfo) const {
  const std::string ns(kTransferNamespace);
  const std::size_t depth = writer.openElementCount();
  writer.writeStartElement(ns, "NutzdatenHeader");
  try {
    writer.writeAttribute("version", ndhVersion_);
    writer.writeTextElement(ns, "NutzdatenTicket", nutzdatenTicket_);
    writer.writeStartElement(ns, "Empfaenger");
    writer.writeAttribute("id", empfaengerId_);
    writer.writeCharacters(empfaenger_);
    writer.writeEndElement();
    if (!produktName_.empty() || !produktVersion_.empty()) {
      writer.writeStartElement(ns, "Hersteller");
      writer.writeOptionalTextElement(ns, "ProduktName", produktName_);
      writer.writeOptionalTextElement(ns, "ProduktVersion", produktVersion_);
      writer.writeEndElement();
    }
    writer.writeOptionalTextElement(ns, "DatenLieferant", datenLieferant_);
    const bool weitereInfo = !zusatzInfo.empty() && zusatzInfos_.size() < kMaxZusatzInfos;
    if (!zusatzInfos_.empty() || weitereInfo) {
      writer.writeStartElement(ns, "Zusatz");
      for (const std::string& info : zusatzInfos_) writer.writeTextElement(ns, "Info", info);
      if (weitereInfo) writer.writeTextElement(ns, "Info", zusatzInfo);
      writer.writeEndElement();
    }
  } catch (...) {
    // Close NutzdatenHeader and whatever was open inside it; the failure stays the original one.
    writer.closeElementsAbove(depth);
    throw;
  }
  writer.writeEndElement();
}

}  // namespace vopa::ixu2
