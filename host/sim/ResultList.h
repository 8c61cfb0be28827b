#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/iface/IResultList.h"
#include "host/iface/IResultRecord.h"
#include "host/sim/HostSimApi.h"
#include "util/KeyedHash.h"

namespace vopa::hostsim {

// A result record as plain fields.
class LINDMOOR_HOSTSIM_API ResultRecord final : public vopa::plugin2::iface::IResultRecord {
 public:
  ResultRecord();
  // Copies every field of any record.
  explicit ResultRecord(const vopa::plugin2::iface::IResultRecord& other);
  ResultRecord(const ResultRecord& other);
  ResultRecord& operator=(const ResultRecord& other);
  ~ResultRecord() override;

  void setNutzdatenTicket(const std::string& v) override { nutzdatenTicket_ = v; }
  void setFeld(const std::string& v) override { feld_ = v; }
  void setLetzterIndex(const std::string& v) override { letzterIndex_ = v; }
  void setErsterIndex(const std::string& v) override { ersterIndex_ = v; }
  void setUsb(const std::string& v) override { usb_ = v; }
  void setPrivateKennnummer(const std::string& v) override { privateKennnummer_ = v; }
  void setVordruckZeilennummer(const std::string& v) override { vordruckZeilennummer_ = v; }
  void setContainerIndexWerte(const vopa::plugin2::iface::NameValueList& v) override {
    containerIndexWerte_ = v;
  }
  void setRegelpfad(const std::string& v) override { regelpfad_ = v; }
  void setRegelId(const std::string& v) override { regelId_ = v; }
  void setText(const std::string& v) override { text_ = v; }

  const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
  const std::string& getFeld() const override { return feld_; }
  const std::string& getLetzterIndex() const override { return letzterIndex_; }
  const std::string& getErsterIndex() const override { return ersterIndex_; }
  const std::string& getUsb() const override { return usb_; }
  const std::string& getPrivateKennnummer() const override { return privateKennnummer_; }
  const std::string& getVordruckZeilennummer() const override { return vordruckZeilennummer_; }
  const vopa::plugin2::iface::NameValueList& getContainerIndexWerte() const override {
    return containerIndexWerte_;
  }
  const std::string& getRegelpfad() const override { return regelpfad_; }
  const std::string& getRegelId() const override { return regelId_; }
  const std::string& getText() const override { return text_; }

 private:
  std::string nutzdatenTicket_;
  std::string feld_;
  std::string letzterIndex_;
  std::string ersterIndex_;
  std::string usb_;
  std::string privateKennnummer_;
  std::string vordruckZeilennummer_;
  vopa::plugin2::iface::NameValueList containerIndexWerte_;
  std::string regelpfad_;
  std::string regelId_;
  std::string text_;
};

enum class ResultKind : std::uint8_t { kFehler, kHinweis };

// One kept result.
struct ResultEntry {
  ResultKind kind;
  ResultRecord record;
};

// The host's result list of one process request: keeps the records in arrival order and the
// Ordnungsbegriffe by ticket. A transfer may bring millions of findings, most of them repeating
// their ticket, rule and message: a record keeps each text that records repeat once for all,
// its field in a store of its own, and a message that names its field as what stands before
// and after the field. The records sit in a deque, so that the list grows without moving them.
class LINDMOOR_HOSTSIM_API ResultList final : public vopa::plugin2::iface::IResultList {
 public:
  // The kept records, each rebuilt whole when read.
  class Entries {
   public:
    class Iterator {
     public:
      using value_type = ResultEntry;
      using difference_type = std::ptrdiff_t;
      Iterator(const ResultList* list, std::size_t at) : list_(list), at_(at) {}
      ResultEntry operator*() const { return list_->entry(at_); }
      Iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator==(const Iterator& other) const { return at_ == other.at_; }

     private:
      const ResultList* list_;
      std::size_t at_;
    };
    explicit Entries(const ResultList& list) : list_(&list) {}
    std::size_t size() const { return list_->size(); }
    bool empty() const { return size() == 0; }
    ResultEntry operator[](std::size_t at) const { return list_->entry(at); }
    // Throws std::out_of_range beyond the end.
    ResultEntry at(std::size_t at) const;
    Iterator begin() const { return {list_, 0}; }
    Iterator end() const { return {list_, size()}; }

   private:
    const ResultList* list_;
  };

  ResultList();
  ResultList(const ResultList&) = delete;
  ResultList& operator=(const ResultList&) = delete;
  ~ResultList() override;

  std::unique_ptr<vopa::plugin2::iface::IResultRecord> createRecord() const override;
  bool addFehler(const vopa::plugin2::iface::IResultRecord& record) override;
  bool addHinweis(const vopa::plugin2::iface::IResultRecord& record) override;
  bool addEintrag(const std::string& ticket, const std::string& feld,
                  const std::string& letzterIndex, const std::string& ersterIndex,
                  const std::string& usb,
                  const vopa::plugin2::iface::NameValueList& containerIndexWerte,
                  const std::string& privateKennnummer, const std::string& vordruckZeilennummer,
                  const std::string& regelpfad, const std::string& regelId,
                  const std::string& text) override;
  void setOrdnungsbegriff(const std::string& ordnungsbegriff, const std::string& ticket) override;

  Entries entries() const { return Entries(*this); }
  std::size_t size() const { return records_.size(); }
  // The record at that place, rebuilt; at must lie below size().
  ResultEntry entry(std::size_t at) const;
  // Ordnungsbegriff by ticket; a later one for the same ticket replaces the earlier.
  const std::map<std::string, std::string>& ordnungsbegriffe() const { return ordnungsbegriffe_; }

 private:
  // Texts kept once each, by number; a text's number stays as long as the list.
  class TextPool {
   public:
    TextPool();
    // The number of the text, kept first if new; last, the number this slot had before,
    // is tried first, as consecutive records mostly repeat theirs.
    std::uint32_t intern(std::string_view text, std::uint32_t& last);
    const std::string& text(std::uint32_t id) const { return texts_[id]; }

   private:
    std::deque<std::string> texts_;
    // Keyed by texts a transfer chooses; the views point into texts_.
    std::unordered_map<std::string_view, std::uint32_t, vopa::util::KeyedHash> ids_;
  };
  // Texts that records do not repeat, in chunks that never move.
  class TextStore {
   public:
    std::string_view add(std::string_view text);

   private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t left_ = 0;
    char* next_ = nullptr;
  };
  // The numbers are those of texts_ (lists_ for the container index values).
  struct StoredRecord {
    const char* feld;
    std::uint32_t feldLength;
    ResultKind kind;
    // The text is textBefore, the field, textAfter; else textBefore alone.
    bool feldInText;
    std::uint32_t ticket;
    std::uint32_t letzterIndex;
    std::uint32_t ersterIndex;
    std::uint32_t usb;
    std::uint32_t privateKennnummer;
    std::uint32_t vordruckZeilennummer;
    std::uint32_t containerIndexWerte;
    std::uint32_t regelpfad;
    std::uint32_t regelId;
    std::uint32_t textBefore;
    std::uint32_t textAfter;
  };
  static_assert(sizeof(StoredRecord) <= 64);
  // The numbers each slot had in the record before.
  struct LastNumbers {
    std::uint32_t ticket = 0;
    std::uint32_t letzterIndex = 0;
    std::uint32_t ersterIndex = 0;
    std::uint32_t usb = 0;
    std::uint32_t privateKennnummer = 0;
    std::uint32_t vordruckZeilennummer = 0;
    std::uint32_t regelpfad = 0;
    std::uint32_t regelId = 0;
    std::uint32_t textBefore = 0;
    std::uint32_t textAfter = 0;
  };

  void add(ResultKind kind, const vopa::plugin2::iface::IResultRecord& record);
  void add(ResultKind kind, const std::string& ticket, const std::string& feld,
           const std::string& letzterIndex, const std::string& ersterIndex,
           const std::string& usb, const vopa::plugin2::iface::NameValueList& containerIndexWerte,
           const std::string& privateKennnummer, const std::string& vordruckZeilennummer,
           const std::string& regelpfad, const std::string& regelId, const std::string& text);

  TextPool texts_;
  TextStore felder_;
  // Consecutive records mostly share their list; a list equal to the one before is kept once.
  std::deque<vopa::plugin2::iface::NameValueList> lists_;
  LastNumbers last_;
  std::deque<StoredRecord> records_;
  std::map<std::string, std::string> ordnungsbegriffe_;
};

}  // namespace vopa::hostsim
