#include "host/sim/Transfer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "util/platform/xmllimits/Markup.h"

namespace vopa::hostsim {
namespace {

void write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The attribute that declares the namespace as the default, its value written so that a parser
// reads it back as it is: white space other than a space stands for itself only as a reference.
std::string defaultDeclaration(std::string_view uri) {
  std::string declaration = " xmlns=\"";
  for (const char c : uri) {
    switch (c) {
      case '&':
        declaration += "&amp;";
        break;
      case '<':
        declaration += "&lt;";
        break;
      case '"':
        declaration += "&quot;";
        break;
      case '\t':
        declaration += "&#9;";
        break;
      case '\n':
        declaration += "&#10;";
        break;
      case '\r':
        declaration += "&#13;";
        break;
      default:
        declaration += c;
    }
  }
  return declaration + "\"";
}

// Writes the blocks with the declaration after the name of each start tag at their top level.
// From a piece of markup that does not end on, the rest is written as it is.
void writeDeclaring(std::ostream& out, std::string_view blocks, std::string_view declaration) {
  using xmllimits::npos;
  std::size_t written = 0;
  std::size_t depth = 0;
  std::size_t at = blocks.find('<');
  while (at != npos && at + 1 < blocks.size()) {
    const char next = blocks[at + 1];
    std::size_t end = npos;
    if (next == '?' || next == '!') {
      end = xmllimits::skipMarkup(blocks, at);
    } else if (next == '/') {
      end = blocks.find('>', at);
      if (end != npos) {
        ++end;
        if (depth > 0) --depth;
      }
    } else {
      end = xmllimits::tagEnd(blocks, at);
      if (end != npos) {
        if (depth == 0) {
          const std::size_t nameEnd = blocks.find_first_of(" \t\r\n/>", at + 1);
          write(out, blocks.substr(written, nameEnd - written));
          write(out, declaration);
          written = nameEnd;
        }
        if (blocks[end - 1] != '/') ++depth;
        ++end;
      }
    }
    if (end == npos) break;
    at = blocks.find('<', end);
  }
  write(out, blocks.substr(written));
}

}  // namespace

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

void Transfer::writeTransformedDocument(std::ostream& out, std::string_view blockNamespace) const {
  if (!hasDatenTeil_) throw std::logic_error("the transfer's data part was never noted");
  const std::string_view document = document_;
  write(out, document.substr(0, datenTeilOffset_));
  if (blockNamespace.empty()) {
    write(out, transformedXml_);
  } else {
    writeDeclaring(out, transformedXml_, defaultDeclaration(blockNamespace));
  }
  write(out, document.substr(datenTeilOffset_ + datenTeilLength_));
}

void Transfer::setTransformedXml(std::string xml) { transformedXml_ = std::move(xml); }

}  // namespace vopa::hostsim
