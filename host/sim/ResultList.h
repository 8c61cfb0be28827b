#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/iface/IResultList.h"
#include "host/iface/IResultRecord.h"
#include "host/sim/HostSimApi.h"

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

enum class ResultKind { kFehler, kHinweis };

// One kept result.
struct ResultEntry {
  ResultKind kind;
  ResultRecord record;
};

// The host's result list of one process request: keeps copies of the records in arrival order
// and the Ordnungsbegriffe by ticket.
class LINDMOOR_HOSTSIM_API ResultList final : public vopa::plugin2::iface::IResultList {
 public:
  ResultList();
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

  const std::vector<ResultEntry>& entries() const { return entries_; }
  // Ordnungsbegriff by ticket; a later one for the same ticket replaces the earlier.
  const std::map<std::string, std::string>& ordnungsbegriffe() const { return ordnungsbegriffe_; }

 private:
  std::vector<ResultEntry> entries_;
  std::map<std::string, std::string> ordnungsbegriffe_;
};

}  // namespace vopa::hostsim
