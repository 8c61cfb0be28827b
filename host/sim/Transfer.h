#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host/iface/ITransfer.h"
#include "host/sim/HostSimApi.h"
#include "host/sim/RequestFlags.h"

namespace vopa::hostsim {

// The host's transfer object over one document held in memory.
class LINDMOOR_HOSTSIM_API Transfer final : public vopa::plugin2::iface::ITransfer {
 public:
  explicit Transfer(std::string document);
  ~Transfer() override;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::string_view getDocument() const override;
  void setDatenTeil(const char* start, std::size_t length) override;
  std::string_view getDatenTeil() const override;
  RequestFlags& getRequestFlags() override { return requestFlags_; }
  const RequestFlags& getRequestFlags() const override { return requestFlags_; }
  vopa::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
  const vopa::plugin2::iface::INutzdaten* getNutzdaten() const override { return nutzdaten_.get(); }
  void setNutzdaten(std::unique_ptr<vopa::plugin2::iface::INutzdaten> nutzdaten) override;
  void setTransformedXml(std::string xml) override;

  // Whether setDatenTeil was called.
  bool hasDatenTeil() const { return hasDatenTeil_; }
  // The transformed XML handed over, "" before.
  const std::string& getTransformedXml() const { return transformedXml_; }
  // Writes the document with its data part replaced by the transformed XML: the transfer the
  // host hands on after a transform. Written in its three parts, as the transformed XML may be
  // many times the document and is held once. The plug-in writes its blocks in the default
  // namespace without declaring it; where that is not the data part's namespace in the document
  // (the envelope on a prefix), `blockNamespace` names the data part's, and each element at the
  // top level of the transformed XML gets it declared as its default. Throws std::logic_error
  // when no data part was noted, before writing anything.
  void writeTransformedDocument(std::ostream& out, std::string_view blockNamespace = {}) const;

 private:
  std::string document_;
  RequestFlags requestFlags_;
  std::size_t datenTeilOffset_ = 0;
  std::size_t datenTeilLength_ = 0;
  bool hasDatenTeil_ = false;
  std::unique_ptr<vopa::plugin2::iface::INutzdaten> nutzdaten_;
  std::string transformedXml_;
};

}  // namespace vopa::hostsim
