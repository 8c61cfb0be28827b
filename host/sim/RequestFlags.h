/*
 * Holds the settings of one request as public fields and serves them to the plug-in through the
 * interface getters. RequestFlags owns both headers by value, so the references it hands out live
 * exactly as long as it does. Most values flow one way, from the host's fields to the getters; the
 * recipient in the request header and the print flag can also be set through the interface.
 */
#pragma once

#include <string>

#include "host/iface/IRequestFlags.h"
#include "host/iface/IRequestHeader.h"
#include "host/iface/ITransferHeader.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The TransferHeader values as plain fields.
struct TransferHeaderData {
  std::string datenart;
  std::string herstellerId;
  std::string testmerker;
  std::string version;
  std::string sendezeitpunkt;
  std::string hashCode;
  std::string versandart;
  // Needs its initial value: unlike the strings, a bool without one would be indeterminate.
  bool signiert = false;
};

// Read-only through its interface; the host sets the values through the public data member. The
// getters return references to the live fields, so a later change shows through a reference
// obtained earlier.
class LINDMOOR_HOSTSIM_API TransferHeader final : public vopa::plugin2::iface::ITransferHeader {
 public:
  TransferHeader();
  ~TransferHeader() override;

  const std::string& getDatenart() const override { return data.datenart; }
  const std::string& getHerstellerId() const override { return data.herstellerId; }
  const std::string& getTestmerker() const override { return data.testmerker; }
  const std::string& getVersion() const override { return data.version; }
  const std::string& getSendezeitpunkt() const override { return data.sendezeitpunkt; }
  const std::string& getHashCode() const override { return data.hashCode; }
  const std::string& getVersandart() const override { return data.versandart; }
  bool isSigniert() const override { return data.signiert; }

  TransferHeaderData data;
};

// The recipient and its id are set independently; neither setter checks its value or touches the
// other, and both are empty until set.
class LINDMOOR_HOSTSIM_API RequestHeader final : public vopa::plugin2::iface::IRequestHeader {
 public:
  RequestHeader();
  ~RequestHeader() override;

  const std::string& getEmpfaenger() const override { return empfaenger_; }
  void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }
  const std::string& getEmpfaengerId() const override { return empfaengerId_; }
  void setEmpfaengerId(const std::string& id) override { empfaengerId_ = id; }

 private:
  std::string empfaenger_;
  std::string empfaengerId_;
};

// The request flags of one transfer; the host fills the public fields before it calls the
// plug-in. By default errors and hints are wanted and nothing is printed.
class LINDMOOR_HOSTSIM_API RequestFlags final : public vopa::plugin2::iface::IRequestFlags {
 public:
  RequestFlags();
  ~RequestFlags() override;

  // The non-const overload gives access to the owned header itself, so a recipient set through it
  // is what later calls of either overload show.
  RequestHeader& getHeader() override { return header; }
  const RequestHeader& getHeader() const override { return header; }
  const TransferHeader& getTransferHeader() const override { return transferHeader; }
  bool isHinweiseGewuenscht() const override { return hinweiseGewuenscht; }
  bool isFehlerGewuenscht() const override { return fehlerGewuenscht; }
  bool isPdfGewuenscht() const override { return pdfGewuenscht; }
  const std::string& getPdfName() const override { return pdfName; }
  bool isPdfNachTicketBenannt() const override { return pdfNachTicketBenannt; }
  bool isFreigabedatumPruefen() const override { return freigabedatumPruefen; }
  bool isFreigabedatumHerstellerabhaengig() const override {
    return freigabedatumHerstellerabhaengig;
  }
  bool isTestfall() const override { return testfall; }
  bool isDruck() const override { return druck; }
  // Writes the same field the host fills, so the value set last wins, whichever side set it.
  void setDruck(bool value) override { druck = value; }
  bool isVorschau() const override { return vorschau; }
  const std::string& getFusstext() const override { return fusstext; }

  RequestHeader header;
  TransferHeader transferHeader;
  bool hinweiseGewuenscht = true;
  bool fehlerGewuenscht = true;
  bool pdfGewuenscht = false;
  // Independent of pdfGewuenscht: the getter returns the name, empty by default, whether or not a
  // PDF is wanted.
  std::string pdfName;
  bool pdfNachTicketBenannt = false;
  bool freigabedatumPruefen = false;
  bool freigabedatumHerstellerabhaengig = false;
  bool testfall = false;
  bool druck = false;
  bool vorschau = false;
  std::string fusstext;
};

}  // namespace vopa::hostsim
