#include "host/sim/Transfer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace vopa::hostsim {

Transfer::Transfer(std::string document) : document_(std::move(document)) {}

// The block list goes first: its blocks may point into the document.
Transfer::~Transfer() { nutzdaten_.reset(); }

std::string_view Transfer::getDocument() const { return document_; }

void Transfer::setDatenTeil(const char* start, std::size_t length) {
  // Compared as addresses: start may come from anywhere.
  const auto begin = reinterpret_cast<std::uintptr_t>(document_.data());
  const auto at = reinterpret_cast<std::uintptr_t>(start);
  if (at < begin || at - begin > document_.size() || length > document_.size() - (at - begin)) {
    throw std::out_of_range("data part lies outside the transfer document");
  }
  datenTeilOffset_ = at - begin;
  datenTeilLength_ = length;
  hasDatenTeil_ = true;
}

std::string_view Transfer::getDatenTeil() const {
  return std::string_view(document_).substr(datenTeilOffset_, datenTeilLength_);
}

void Transfer::setNutzdaten(std::unique_ptr<vopa::plugin2::iface::INutzdaten> nutzdaten) {
  nutzdaten_ = std::move(nutzdaten);
}

void Transfer::writeTransformedDocument(std::ostream& out) const {
  if (!hasDatenTeil_) throw std::logic_error("the transfer's data part was never noted");
  const std::string_view document = document_;
  const std::string_view before = document.substr(0, datenTeilOffset_);
  const std::string_view after = document.substr(datenTeilOffset_ + datenTeilLength_);
  out.write(before.data(), static_cast<std::streamsize>(before.size()));
  out.write(transformedXml_.data(), static_cast<std::streamsize>(transformedXml_.size()));
  out.write(after.data(), static_cast<std::streamsize>(after.size()));
}

void Transfer::setTransformedXml(std::string xml) { transformedXml_ = std::move(xml); }

}  // namespace vopa::hostsim
