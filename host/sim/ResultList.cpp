#include "host/sim/ResultList.h"

namespace vopa::hostsim {

namespace iface = vopa::plugin2::iface;

ResultRecord::ResultRecord() = default;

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

ResultList::ResultList() = default;
ResultList::~ResultList() = default;

std::unique_ptr<iface::IResultRecord> ResultList::createRecord() const {
  return std::make_unique<ResultRecord>();
}

bool ResultList::addFehler(const iface::IResultRecord& record) {
  entries_.push_back({ResultKind::kFehler, ResultRecord(record)});
  return true;
}

bool ResultList::addHinweis(const iface::IResultRecord& record) {
  entries_.push_back({ResultKind::kHinweis, ResultRecord(record)});
  return true;
}

bool ResultList::addEintrag(const std::string& ticket, const std::string& feld,
                            const std::string& letzterIndex, const std::string& ersterIndex,
                            const std::string& usb, const iface::NameValueList& containerIndexWerte,
                            const std::string& privateKennnummer,
                            const std::string& vordruckZeilennummer, const std::string& regelpfad,
                            const std::string& regelId, const std::string& text) {
  ResultRecord record;
  record.setNutzdatenTicket(ticket);
  record.setFeld(feld);
  record.setLetzterIndex(letzterIndex);
  record.setErsterIndex(ersterIndex);
  record.setUsb(usb);
  record.setContainerIndexWerte(containerIndexWerte);
  record.setPrivateKennnummer(privateKennnummer);
  record.setVordruckZeilennummer(vordruckZeilennummer);
  record.setRegelpfad(regelpfad);
  record.setRegelId(regelId);
  record.setText(text);
  entries_.push_back({ResultKind::kFehler, std::move(record)});
  return true;
}

void ResultList::setOrdnungsbegriff(const std::string& ordnungsbegriff, const std::string& ticket) {
  ordnungsbegriffe_[ticket] = ordnungsbegriff;
}

}  // namespace vopa::hostsim
