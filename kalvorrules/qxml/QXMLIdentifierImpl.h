#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// The identifier the reader hands to the data for one leaf: path and indices, no root index.
class QXMLIdentifierImpl final : public IIdentifier {
 public:
  QXMLIdentifierImpl(std::string pfad, std::vector<int> indizes)
      : pfad_(std::move(pfad)), indizes_(std::move(indizes)) {}
  QXMLIdentifierImpl(const QXMLIdentifierImpl&) = default;
  QXMLIdentifierImpl& operator=(const QXMLIdentifierImpl&) = default;

  const std::string& getName() const override { return pfad_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  // Always -2: a Nutzdaten document has no root occurrence.
  int getRootIndex() const override { return -2; }
  std::unique_ptr<IIdentifier> clone() const override {
    return std::make_unique<QXMLIdentifierImpl>(*this);
  }

 private:
  std::string pfad_;
  std::vector<int> indizes_;
};

// The same identifier over a path and indices that the caller keeps alive and unchanged while
// it is used; for calls that copy what they keep. A clone is a QXMLIdentifierImpl.
class QXMLIdentifierView final : public IIdentifier {
 public:
  QXMLIdentifierView(const std::string& pfad, const std::vector<int>& indizes)
      : pfad_(pfad), indizes_(indizes) {}
  QXMLIdentifierView(const QXMLIdentifierView&) = delete;
  QXMLIdentifierView& operator=(const QXMLIdentifierView&) = delete;

  const std::string& getName() const override { return pfad_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getRootIndex() const override { return -2; }
  std::unique_ptr<IIdentifier> clone() const override {
    return std::make_unique<QXMLIdentifierImpl>(pfad_, indizes_);
  }

 private:
  const std::string& pfad_;
  const std::vector<int>& indizes_;
};

}  // namespace kalvorrules_54_0
