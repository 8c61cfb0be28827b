/*
 * Stores results compactly and rebuilds them on demand. The add calls all end in the long form of
 * add, which puts the field into felder_, turns the other texts into numbers of texts_, and
 * appends one fixed-size StoredRecord; entry reverses this. The stored pointers and numbers stay
 * valid because neither chunks nor pooled texts are ever moved or removed. A rebuilt entry is a
 * copy, so changing it does not change the list.
 */
#include "host/sim/ResultList.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

ResultRecord::ResultRecord() = default;

// Reads through the interface getters alone, so the source may be any implementation of the
// record.
ResultRecord::ResultRecord(const iface::IResultRecord& other)
    : nutzdatenTicket_(other.getNutzdatenTicket()),
      feld_(other.getFeld()),
      letzterIndex_(other.getLetzterIndex()),
      ersterIndex_(other.getErsterIndex()),
      usb_(other.getUsb()),
      privateKennnummer_(other.getPrivateKennnummer()),
      vordruckZeilennummer_(other.getVordruckZeilennummer()),
      containerIndexWerte_(other.getContainerIndexWerte()),
      regelpfad_(other.getRegelpfad()),
      regelId_(other.getRegelId()),
      text_(other.getText()) {}

ResultRecord::ResultRecord(const ResultRecord& other) = default;
ResultRecord& ResultRecord::operator=(const ResultRecord& other) = default;
ResultRecord::~ResultRecord() = default;

namespace {

// Chunks of this size hold the fields; a longer field gets a chunk of its own.
constexpr std::size_t kChunk = 64 * 1024;

// Throws rather than cut a number short, since a truncated one would point at another record's
// text.
std::uint32_t narrow(std::size_t n) {
  if (n > UINT32_MAX) throw std::length_error("result list beyond 2^32 texts");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

ResultList::TextPool::TextPool() {
  // Number 0 is the empty text, which most slots of most records hold.
  texts_.emplace_back();
  // The key views the pooled string, not a temporary. Number 0 must exist before the first intern
  // call, because the slots of LastNumbers start at 0 and are looked up unchecked.
  ids_.emplace(texts_.back(), 0);
}

// Compares with the slot's previous text first, which spares the hash lookup when a value repeats.
// Each return path updates last, so it always names a text in the pool.
std::uint32_t ResultList::TextPool::intern(std::string_view text, std::uint32_t& last) {
  if (texts_[last] == text) return last;
  if (const auto found = ids_.find(text); found != ids_.end()) return last = found->second;
  const std::uint32_t id = narrow(texts_.size());
  texts_.emplace_back(text);
  // Must view the string just stored: the argument may be gone after the call, while growing a
  // deque at its end leaves its elements in place.
  ids_.emplace(texts_.back(), id);
  return last = id;
}

std::string_view ResultList::TextStore::add(std::string_view text) {
  if (text.empty()) return {};
  // What is left of the old chunk is given up, not reused: with 10 bytes left, a text of 20 starts
  // a new chunk of 65536 and leaves 65516 there.
  if (text.size() > left_) {
    const std::size_t size = std::max(kChunk, text.size());
    chunks_.push_back(std::make_unique<char[]>(size));
    next_ = chunks_.back().get();
    left_ = size;
  }
  char* const at = next_;
  std::memcpy(at, text.data(), text.size());
  next_ += text.size();
  left_ -= text.size();
  // No terminating null is stored, so the length must be kept along with the pointer.
  return {at, text.size()};
}

ResultList::ResultList() = default;
ResultList::~ResultList() = default;

std::unique_ptr<iface::IResultRecord> ResultList::createRecord() const {
  return std::make_unique<ResultRecord>();
}

bool ResultList::addFehler(const iface::IResultRecord& record) {
  add(ResultKind::kFehler, record);
  return true;
}

bool ResultList::addHinweis(const iface::IResultRecord& record) {
  add(ResultKind::kHinweis, record);
  return true;
}

bool ResultList::addEintrag(const std::string& ticket, const std::string& feld,
                            const std::string& letzterIndex, const std::string& ersterIndex,
                            const std::string& usb, const iface::NameValueList& containerIndexWerte,
                            const std::string& privateKennnummer,
                            const std::string& vordruckZeilennummer, const std::string& regelpfad,
                            const std::string& regelId, const std::string& text) {
  // This form carries no kind and is always kept as an error; a hint has to come through
  // addHinweis.
  add(ResultKind::kFehler, ticket, feld, letzterIndex, ersterIndex, usb, containerIndexWerte,
      privateKennnummer, vordruckZeilennummer, regelpfad, regelId, text);
  return true;
}

void ResultList::add(ResultKind kind, const iface::IResultRecord& record) {
  add(kind, record.getNutzdatenTicket(), record.getFeld(), record.getLetzterIndex(),
      record.getErsterIndex(), record.getUsb(), record.getContainerIndexWerte(),
      record.getPrivateKennnummer(), record.getVordruckZeilennummer(), record.getRegelpfad(),
      record.getRegelId(), record.getText());
}

void ResultList::add(ResultKind kind, const std::string& ticket, const std::string& feld,
                     const std::string& letzterIndex, const std::string& ersterIndex,
                     const std::string& usb, const iface::NameValueList& containerIndexWerte,
                     const std::string& privateKennnummer, const std::string& vordruckZeilennummer,
                     const std::string& regelpfad, const std::string& regelId,
                     const std::string& text) {
  StoredRecord stored{};
  stored.kind = kind;
  const std::string_view kept = felder_.add(feld);
  stored.feld = kept.data();
  stored.feldLength = narrow(kept.size());
  stored.ticket = texts_.intern(ticket, last_.ticket);
  stored.letzterIndex = texts_.intern(letzterIndex, last_.letzterIndex);
  stored.ersterIndex = texts_.intern(ersterIndex, last_.ersterIndex);
  stored.usb = texts_.intern(usb, last_.usb);
  stored.privateKennnummer = texts_.intern(privateKennnummer, last_.privateKennnummer);
  stored.vordruckZeilennummer = texts_.intern(vordruckZeilennummer, last_.vordruckZeilennummer);
  stored.regelpfad = texts_.intern(regelpfad, last_.regelpfad);
  stored.regelId = texts_.intern(regelId, last_.regelId);
  if (containerIndexWerte.empty()) {
    stored.containerIndexWerte = 0;
  } else {
    // Only the list before is compared, so a list that returns after a different one is stored
    // again.
    if (lists_.empty() || lists_.back() != containerIndexWerte) {
      lists_.push_back(containerIndexWerte);
    }
    // The size after the append is the index plus one, which leaves 0 free to mean no list.
    stored.containerIndexWerte = narrow(lists_.size());
  }
  const std::string_view whole = text;
  // An empty field is excluded because find would match it at position 0. For field "A1", the text
  // "Feld A1 fehlt" is kept as "Feld " and " fehlt"; only the first occurrence is cut out, a
  // further one stays in textAfter.
  const std::size_t at = feld.empty() ? std::string_view::npos : whole.find(feld);
  stored.feldInText = at != std::string_view::npos;
  if (stored.feldInText) {
    stored.textBefore = texts_.intern(whole.substr(0, at), last_.textBefore);
    stored.textAfter = texts_.intern(whole.substr(at + feld.size()), last_.textAfter);
  } else {
    stored.textBefore = texts_.intern(whole, last_.textBefore);
  }
  // Comes last, so that an exception in the steps above leaves no half-filled record in the list.
  records_.push_back(stored);
}

// The index is not checked here; Entries::at is the checked way in.
ResultEntry ResultList::entry(std::size_t at) const {
  const StoredRecord& stored = records_[at];
  ResultEntry entry{stored.kind, {}};
  ResultRecord& record = entry.record;
  const std::string feld(stored.feld, stored.feldLength);
  record.setNutzdatenTicket(texts_.text(stored.ticket));
  record.setFeld(feld);
  record.setLetzterIndex(texts_.text(stored.letzterIndex));
  record.setErsterIndex(texts_.text(stored.ersterIndex));
  record.setUsb(texts_.text(stored.usb));
  record.setPrivateKennnummer(texts_.text(stored.privateKennnummer));
  record.setVordruckZeilennummer(texts_.text(stored.vordruckZeilennummer));
  if (stored.containerIndexWerte != 0) {
    record.setContainerIndexWerte(lists_[stored.containerIndexWerte - 1]);
  }
  record.setRegelpfad(texts_.text(stored.regelpfad));
  record.setRegelId(texts_.text(stored.regelId));
  // Puts the field back between the two parts, which gives the original message byte for byte.
  record.setText(stored.feldInText
                     ? texts_.text(stored.textBefore) + feld + texts_.text(stored.textAfter)
                     : texts_.text(stored.textBefore));
  return entry;
}

ResultEntry ResultList::Entries::at(std::size_t at) const {
  if (at >= size()) throw std::out_of_range("no result record at that place");
  return list_->entry(at);
}

void ResultList::setOrdnungsbegriff(const std::string& ordnungsbegriff, const std::string& ticket) {
  ordnungsbegriffe_[ticket] = ordnungsbegriff;
}

}  // namespace vopa::hostsim
